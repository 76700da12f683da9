#pragma once
// The game's single window and its OpenGL context. With a display this is an SDL window (the
// desktop's full screen by default, or a resizable window); headless it is SDL's offscreen
// driver, a real GL context without any window system. Either way the 1024x768 picture is
// drawn into a 4:3 viewport letterboxed inside the drawable.
#include <string>
#include <vector>

namespace platform {

struct DisplayConfig {
  bool headless = false;
  bool fullscreen = true;
  bool vsync = true;
  int width = 1024;  // window size, or the drawable size of a headless run
  int height = 768;
  std::string title = "VOID SENTRY";
  // Messages may wait for the player in a box; false when no one is there to answer one (a
  // scripted or frame-limited run): they then go to stderr only.
  bool messageBoxes = true;
};

// Which step of opening the display failed; the game words its own messages for each.
enum class DisplayFailure { None, NoDisplay, VideoInit, FullscreenMode, Window, Context, MakeCurrent };

struct DisplayResult {
  DisplayFailure failure = DisplayFailure::None;
  std::string detail;  // the system's explanation, for stderr
};

DisplayResult openDisplay(const DisplayConfig& config);
void closeDisplay();
bool displayOpen();
bool displayHeadless();

void swapBuffers();
// The refresh rate of the window's display in Hz; 0 when unknown (headless, or not reported).
int refreshRate();
void toggleFullscreen();
bool isFullscreen();
void setCursorVisible(bool visible);

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};
// The drawable in pixels, and the letterboxed 4:3 area inside it that the game draws into.
PixelRect drawableRect();
PixelRect gameViewport();

// Maps a window pixel position (origin top-left) to the 1024x768 overlay (origin bottom-left).
void windowToOverlay(int windowX, int windowY, float& overlayX, float& overlayY);

// Reads the back buffer as tightly packed RGB rows, top row first.
bool readBackBuffer(std::vector<unsigned char>& rgb, int& width, int& height);

}  // namespace platform
