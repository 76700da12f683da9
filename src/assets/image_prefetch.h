#pragma once
// Reads and decodes pictures on a worker thread ahead of the code that loads them. Start-up
// names the pictures it will load, in the order it loads them, before it opens the display: the
// worker decodes while the main thread links and starts the GL driver, and the texture loads
// then find their pixels ready. Only the decoding moves; uploads stay on the thread that owns
// the context, and a picture that is not prefetched is read where it is loaded, as before.
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "assets/image_file.h"

// Starts decoding the pictures in order (at most kMaxPrefetchedImages); a prefetch still running
// is ended first. The worker starts no picture while the pixels decoded and not yet taken reach
// aheadBytes.
inline constexpr int kMaxPrefetchedImages = 64;
inline constexpr std::size_t kPrefetchAheadBytes = std::size_t(24) << 20;
void prefetchImages(std::span<const ImageFile> files, std::size_t aheadBytes = kPrefetchAheadBytes);

// The pixels of a prefetched picture, waiting while the worker is still on it. Nothing when the
// picture was not asked for, was taken already, or could not be read or decoded: the caller
// then reads it itself, which names the fault.
std::optional<DecodedImage> takePrefetchedImage(std::string_view path, ImageFormat format);

// Waits until the worker has nothing it may start: every picture decoded, or the budget reached.
void awaitPrefetchIdle();

// Stops the worker after the picture it is on and drops every picture not taken.
void endPrefetch();
