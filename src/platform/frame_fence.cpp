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
GLsync gPending = nullptr;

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

void waitAndDelete(const SyncApi& api, GLsync fence) {
  GLenum state;
  do state = api.clientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitSliceNs);
  while (state == GL_TIMEOUT_EXPIRED);
  api.deleteSync(fence);
}

}  // namespace

void fenceFrame() {
  const SyncApi& api = syncApi();
  if (!api.fenceSync) return;
  if (gPending) waitAndDelete(api, gPending);
  gPending = api.fenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void releaseFrameFence() {
  if (gPending && gSync.deleteSync) gSync.deleteSync(gPending);
  gPending = nullptr;
  gSync = SyncApi{};
}

}  // namespace platform
