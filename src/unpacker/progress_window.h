#pragma once
// The small "Ogg Decoding" window: two lines of text and a progress row per file being decoded.
// Closing it does not stop the work; the messages still go to stderr.
#include <cstdint>

#include "unpacker/progress_board.h"
#include "unpacker/sdl_library.h"

namespace unpacker {

struct ProgressWindow {
  SdlLibrary sdl;
  SDL_Window* window;
  SDL_Renderer* renderer;
  TTF_Font* font;
};

// False (and nothing left open) when there is no real display, or SDL, the renderer or the
// font cannot be loaded or set up: the caller then reports progress on stderr.
bool openProgressWindow(ProgressWindow& progress);
void closeProgressWindow(ProgressWindow& progress);

// Draws one progress row: the filled part of the row, the rest white, and the counts.
void showProgress(ProgressWindow& progress, int row, std::uint64_t done, std::uint64_t total);

// Waits briefly for news; prints every message to stderr and shows failures in message boxes;
// redraws the window and handles its events.
void refreshWindow(ProgressWindow& progress, ProgressBoard& board);

}  // namespace unpacker
