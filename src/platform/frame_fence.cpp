#include "platform/frame_fence.h"

#include <SDL.h>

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
};

SyncApi gSync;
GLsync gPending = nullptr;  // behind the frame just presented, not yet waited for
GLsync gWaited = nullptr;   // the fence waited for last, kept until the next wait returns

template <typename Fn>
Fn entryPoint(const char* name) {
  return reinterpret_cast<Fn>(SDL_GL_GetProcAddress(name));
}

bool contextHasSync() { return glVersionAtLeast(3, 2) || glExtension("GL_ARB_sync"); }

const SyncApi& syncApi() {
  if (gSync.probed) return gSync;
  gSync.probed = true;
  if (!contextHasSync()) return gSync;
  gSync.fenceSync = entryPoint<PFNGLFENCESYNCPROC>("glFenceSync");
  gSync.clientWaitSync = entryPoint<PFNGLCLIENTWAITSYNCPROC>("glClientWaitSync");
  gSync.deleteSync = entryPoint<PFNGLDELETESYNCPROC>("glDeleteSync");
  if (!gSync.fenceSync || !gSync.clientWaitSync || !gSync.deleteSync) gSync = SyncApi{true};
  return gSync;
}

void waitFor(const SyncApi& api, GLsync fence) {
  GLenum state;
  do state = api.clientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitSliceNs);
  while (state == GL_TIMEOUT_EXPIRED);
}

void deleteFence(GLsync& fence) {
  if (fence && gSync.deleteSync) gSync.deleteSync(fence);
  fence = nullptr;
}

}  // namespace

// A fence is deleted only after the next one has been waited for. llvmpipe (Mesa 22) reports
// a frame done as soon as the last rasterizer thread has counted it, before that thread has
// woken the fence's waiters and released its lock; a fence whose last reference goes in that
// moment is freed under the thread, which then hangs or writes into the freed block. Once the
// next fence has been seen done, every rasterizer thread has left the older one for good.
void fenceFrame() {
  const SyncApi& api = syncApi();
  if (!api.fenceSync) return;
  if (gPending) {
    waitFor(api, gPending);
    deleteFence(gWaited);
    gWaited = gPending;
  }
  gPending = api.fenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void releaseFrameFence() {
  if (gPending) waitFor(gSync, gPending);
  deleteFence(gWaited);
  deleteFence(gPending);
  gSync = SyncApi{};
}

}  // namespace platform
