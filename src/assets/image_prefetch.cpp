#include "assets/image_prefetch.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "platform/heap.h"

namespace {

// Queued: not started; the loader that wants it first reads it itself (waiting for the worker
// to reach it could wait on pictures that are never taken). Decoding: on the worker now.
enum class EntryState { Queued, Decoding, Ready, Failed, Taken };

struct Entry {
  ImageFile file;
  EntryState state = EntryState::Queued;
  DecodedImage image;
};

struct Prefetch {
  std::mutex lock;
  std::condition_variable changed;
  std::array<Entry, kMaxPrefetchedImages> entries;
  int count = 0;
  std::size_t heldBytes = 0;  // pixels decoded and not yet taken
  std::size_t aheadBytes = 0;
  bool stopping = false;
  bool idle = false;  // the worker has finished, or waits for the budget
  std::thread worker;

  ~Prefetch() { stop(); }

  void stop() {
    {
      std::lock_guard guard(lock);
      stopping = true;
    }
    changed.notify_all();
    if (worker.joinable()) worker.join();
    std::lock_guard guard(lock);
    for (int i = 0; i < count; ++i) entries[std::size_t(i)] = Entry{};
    count = 0;
    heldBytes = 0;
  }
};

Prefetch gPrefetch;

// Claims the next queued picture once the pictures held are within budget; -1 when stopping.
int claimNext(Prefetch& p, int from, std::unique_lock<std::mutex>& guard) {
  p.idle = p.heldBytes >= p.aheadBytes;
  p.changed.notify_all();
  p.changed.wait(guard, [&] { return p.stopping || p.heldBytes < p.aheadBytes; });
  p.idle = false;
  if (p.stopping) return -1;
  for (int i = from; i < p.count; ++i) {
    Entry& entry = p.entries[std::size_t(i)];
    if (entry.state != EntryState::Queued) continue;
    entry.state = EntryState::Decoding;
    return i;
  }
  p.idle = true;
  p.changed.notify_all();
  return -1;
}

void decodeAhead(Prefetch& p) {
  std::unique_lock guard(p.lock);
  for (int index = claimNext(p, 0, guard); index >= 0; index = claimNext(p, index + 1, guard)) {
    const ImageFile file = p.entries[std::size_t(index)].file;
    guard.unlock();
    std::string failure;
    std::optional<DecodedImage> image = readImageFile(file.path, file.format, failure);
    guard.lock();
    Entry& entry = p.entries[std::size_t(index)];
    if (image) {
      p.heldBytes += image->pixels.size();
      entry.image = std::move(*image);
    }
    entry.state = image ? EntryState::Ready : EntryState::Failed;
    p.changed.notify_all();
  }
}

}  // namespace

void prefetchImages(std::span<const ImageFile> files, std::size_t aheadBytes) {
  Prefetch& p = gPrefetch;
  p.stop();
  {
    std::lock_guard guard(p.lock);
    p.stopping = false;
    p.idle = false;
    p.aheadBytes = aheadBytes;
    p.count = int(std::min(files.size(), p.entries.size()));
    for (int i = 0; i < p.count; ++i) p.entries[std::size_t(i)] = Entry{files[std::size_t(i)]};
  }
  p.worker = std::thread([] { decodeAhead(gPrefetch); });
}

std::optional<DecodedImage> takePrefetchedImage(std::string_view path, ImageFormat format) {
  Prefetch& p = gPrefetch;
  std::unique_lock guard(p.lock);
  Entry* found = nullptr;
  for (int i = 0; i < p.count && !found; ++i) {
    Entry& entry = p.entries[std::size_t(i)];
    if (entry.state != EntryState::Taken && entry.file.format == format && entry.file.path == path) found = &entry;
  }
  if (!found) return std::nullopt;
  p.changed.wait(guard, [&] { return found->state != EntryState::Decoding; });
  const EntryState state = std::exchange(found->state, EntryState::Taken);
  if (state != EntryState::Ready) return std::nullopt;
  p.heldBytes -= found->image.pixels.size();
  std::optional<DecodedImage> image = std::move(found->image);
  found->image = DecodedImage{};
  p.changed.notify_all();
  return image;
}

void awaitPrefetchIdle() {
  Prefetch& p = gPrefetch;
  std::unique_lock guard(p.lock);
  p.changed.wait(guard, [&] { return p.idle || !p.worker.joinable(); });
}

void endPrefetch() {
  gPrefetch.stop();
  // The pictures were allocated in the worker's own heap arena, which no other thread reuses:
  // its free pages go back to the system instead of staying resident for the whole game.
  platform::returnFreeMemory();
}
