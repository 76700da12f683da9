/*
 * Opens and closes the display around the game's start-up and teardown, maps the 3D view onto the
 * drawable area and keeps the quit request. Opening runs in a fixed order: display, projection,
 * then start-up loading, because the projection calls need a current OpenGL context. A failure at
 * either end of that chain shows a message box and returns false.
 */
#include "app/window.h"

#include <cstdio>
#include <string>

#include "app/startup.h"
#include "app/teardown.h"
#include "platform/gl.h"
#include "platform/message_box.h"

namespace {

// Set once and never cleared, so a quit request holds for the rest of the run.
bool gQuitPosted = false;

// The player-facing message for each step of opening the display that can fail.
const char* failureMessage(platform::DisplayFailure failure) {
  switch (failure) {
    case platform::DisplayFailure::NoDisplay:
      return "No display found: set DISPLAY to run in a window, or start with --headless.";
    case platform::DisplayFailure::VideoInit: return "Failed To Register The Window Class.";
    case platform::DisplayFailure::FullscreenMode:
      return "The Requested Fullscreen Mode Is Not Supported By\nYour Video Card. Use Windowed Mode Instead?";
    case platform::DisplayFailure::Window: return "Window Creation Error.";
    case platform::DisplayFailure::Context: return "Can't Create A GL Rendering Context.";
    case platform::DisplayFailure::MakeCurrent: return "Can't Activate The GL Rendering Context.";
    case platform::DisplayFailure::None: break;
  }
  return "";
}

const char* failureCaption(platform::DisplayFailure failure) {
  return failure == platform::DisplayFailure::FullscreenMode ? "Error" : "ERROR";
}

}  // namespace

bool createWindow(const platform::DisplayConfig& config) {
  platform::DisplayResult result = platform::openDisplay(config);
  if (result.failure != platform::DisplayFailure::None) {
    // The technical detail goes to stderr, while the box shows only the fixed text for the failed
    // step.
    std::fprintf(stderr, "void-sentry: %s\n", result.detail.c_str());
    platform::showMessage(failureCaption(result.failure), failureMessage(result.failure),
                          platform::MessageIcon::Warning);
    return false;
  }
  platform::PixelRect drawable = platform::drawableRect();
  resize(drawable.width, drawable.height);
  if (!startUp()) {
    platform::showMessage("ERROR", "Initialization Failed.", platform::MessageIcon::Warning);
    // Start-up may have stopped part-way, so the teardown this runs has to cope with partly loaded
    // state.
    destroyWindow();
    return false;
  }
  platform::setCursorVisible(false);  // the game draws its own pointer
  return true;
}

void destroyWindow() {
  platform::setCursorVisible(true);
  // Teardown comes before the display closes, since releasing OpenGL objects needs the context.
  exitTeardown();
  platform::closeDisplay();
}

void resize(int width, int height) {
  // Keeps the aspect division below from dividing by zero when the window size is used.
  if (height == 0) height = 1;
  platform::PixelRect view = platform::gameViewport();
  // The arguments matter only when the platform reports an empty viewport: 800 x 0 then becomes a
  // view of 800 x 1.
  if (view.width <= 0 || view.height <= 0) view = {0, 0, width, height};
  // The bars beside the 4:3 area show the clear colour, which every screen keeps dark.
  glViewport(view.x, view.y, view.width, view.height);
  // gluPerspective multiplies onto the current matrix, hence the identity first. Modelview mode is
  // restored so that later transforms leave the projection alone.
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45.0, double(view.width) / double(view.height), double(0.1f), 350.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void postQuitMessage() { gQuitPosted = true; }
bool quitMessagePosted() { return gQuitPosted; }

platform::DisplayConfig displayConfig(const RunOptions& options) {
  platform::DisplayConfig config;
  config.headless = options.headless;
  config.fullscreen = options.fullscreen;
  config.vsync = options.vsync;
  config.width = options.width;
  config.height = options.height;
  // Nobody answers a box in a run driven by a script or a replay, or ended after a frame count.
  config.messageBoxes = options.scriptFile.empty() && options.replayFile.empty() && !options.frames;
  return config;
}
