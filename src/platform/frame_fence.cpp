#include "platform/frame_fence.h"

#include <SDL.h>

#include <utility>
#include <vector>

#include "platform/gl.h"
#include "platform/gl_features.h"

namespace platform {
namespace {

// Sync objects are OpenGL 3.2 (ARB_sync): their entry points are fetched from the driver.
constexpr GLuint64 kWaitSliceNs = 100'000'000;  // a wait that times out is simply repeated

struct SyncApi {
  bool probed = false;
  PFNGLFENCESYNCPROC fenceSync = nullptr;
  PFNGLCLIENTWAITSYNCPROC clientWaitSync = nullptr;
  PFNGLDELETESYNCPROC deleteSync = nullptr;
  bool paceParts = false;  // heavy frames are handed over in parts (a software rasterizer)
};

// llvmpipe (Mesa 22) counts a frame done before the rasterizer thread that finished it has
// woken the fence's waiters and released the fence's lock; the waiter that sees the count and
// drops the last reference frees the fence under that thread, which then hangs on the freed lock
// or writes into the freed block. A successful wait drops the sync object's reference at once,
// so each fence the game waits for has a twin that is never waited for: a "hold", kept until a
// later frame's fence has been seen done, when every rasterizer thread has left the older fences
// for good. Work the driver finishes in the middle of a frame (a picture written in place) gets
// a hold too.
struct FenceState {
  SyncApi api;
  GLsync pending = nullptr;          // behind the frame just presented, waited for after the next
  std::size_t unpacedVertices = 0;   // drawn in this frame since the last pace
  std::vector<GLsync> holdsOfFrame;  // made during the frame being built
  std::vector<GLsync> holdsOfLast;   // made up to the pending fence: freed once the next is done
  std::vector<GLsync> holdsBefore;   // made up to the fence before it: freed once pending is done
};

FenceState gFences;

template <typename Fn>
Fn entryPoint(const char* name) {
  return reinterpret_cast<Fn>(SDL_GL_GetProcAddress(name));
}

bool contextHasSync() { return glVersionAtLeast(3, 2) || glExtension("GL_ARB_sync"); }

const SyncApi& syncApi() {
  SyncApi& api = gFences.api;
  if (api.probed) return api;
  api.probed = true;
  if (!contextHasSync()) return api;
  api.fenceSync = entryPoint<PFNGLFENCESYNCPROC>("glFenceSync");
  api.clientWaitSync = entryPoint<PFNGLCLIENTWAITSYNCPROC>("glClientWaitSync");
  api.deleteSync = entryPoint<PFNGLDELETESYNCPROC>("glDeleteSync");
  if (!api.fenceSync || !api.clientWaitSync || !api.deleteSync) api = SyncApi{true};
  api.paceParts = api.fenceSync != nullptr && softwareRasterizer();
  return api;
}

GLsync newFence(const SyncApi& api) { return api.fenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0); }

void waitFor(const SyncApi& api, GLsync fence) {
  GLenum state;
  do state = api.clientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitSliceNs);
  while (state == GL_TIMEOUT_EXPIRED);
}

void deleteAll(const SyncApi& api, std::vector<GLsync>& fences) {
  for (GLsync fence : fences) api.deleteSync(fence);
  fences.clear();
}

}  // namespace

void fenceFrame() {
  const SyncApi& api = syncApi();
  if (!api.fenceSync) return;
  FenceState& f = gFences;
  if (f.pending) {
    waitFor(api, f.pending);
    api.deleteSync(f.pending);
    deleteAll(api, f.holdsBefore);
  }
  f.unpacedVertices = 0;
  // Swapped rather than moved, so the lists keep their storage and a frame allocates nothing.
  std::swap(f.holdsBefore, f.holdsOfLast);
  f.pending = newFence(api);
  f.holdsOfFrame.push_back(newFence(api));
  std::swap(f.holdsOfLast, f.holdsOfFrame);
}

void holdDriverWork() {
  const SyncApi& api = syncApi();
  if (api.fenceSync) gFences.holdsOfFrame.push_back(newFence(api));
}

void paceDriverWork(std::size_t vertices, std::size_t limit) {
  const SyncApi& api = syncApi();
  if (!api.paceParts) return;
  FenceState& f = gFences;
  f.unpacedVertices += vertices;
  if (f.unpacedVertices < limit) return;
  f.unpacedVertices = 0;
  GLsync handedOver = newFence(api);
  f.holdsOfFrame.push_back(newFence(api));
  waitFor(api, handedOver);
  api.deleteSync(handedOver);
}

void releaseFrameFence() {
  FenceState& f = gFences;
  const SyncApi& api = f.api;
  if (api.fenceSync) {
    if (f.pending) {
      waitFor(api, f.pending);
      api.deleteSync(f.pending);
    }
    for (std::vector<GLsync>* holds : {&f.holdsBefore, &f.holdsOfLast, &f.holdsOfFrame}) deleteAll(api, *holds);
  }
  f = FenceState{};
}

}  // namespace platform
