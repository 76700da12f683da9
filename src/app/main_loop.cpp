#include "app/main_loop.h"

#include "app/frame_pacer.h"
#include "app/screen_machine.h"
#include "app/startup.h"
#include "app/window.h"
#include "app/window_events.h"
#include "core/input.h"
#include "core/screens.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/gl.h"

long runMainLoop(const FrameHooks& hooks) {
  long frames = 0;
  FramePacer pacer = makeFramePacer(hooks.maxFps);
  for (;;) {
    platform::Event event;
    while (platform::pollEvent(event)) {
      if (hooks.onEvent) hooks.onEvent(frames, event);
      handleWindowEvent(event);
      if (quitMessagePosted()) return frames;
    }
    if (hooks.finished && hooks.finished(frames)) return frames;
    if (hooks.beforeFrame) hooks.beforeFrame(frames);
    // The rest of the shared art, once the title shows; timed as part of the second frame.
    if (frames == 1) finishStartUp();
    if (quitMessagePosted()) return frames;
    // A minimised window runs no frame, but still flushes and swaps.
    if (gShell.windowActive) runFrame();
    ++frames;
    if (hooks.afterFrame) hooks.afterFrame(frames - 1);
    if (gShell.quitRequested) return frames;
    glFlush();
    platform::swapBuffers();
    paceFrame(pacer);
  }
}
