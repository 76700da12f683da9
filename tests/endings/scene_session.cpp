/*
 * Drives the real game from a test by wrapping the hooks of its main loop. startGame opens the
 * session and must come first, because it stores the hooks that runFrames then copies and partly
 * replaces. Input helpers only queue actions; nothing reaches the game until a later runFrames
 * call, which takes one queued action before each frame. The stop condition, frame cap and queue
 * are shared through file-level variables, so one run is active at a time and unused input carries
 * over to the next.
 */
#include "scene_session.h"

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <vector>

#include "app/main_loop.h"
#include "app/options.h"
#include "app/run_session.h"
#include "app/screen_entry.h"
#include "app/screenshot.h"
#include "app/window.h"
#include "app/window_events.h"
#include "combat/world.h"
#include "core/input.h"
#include "core/mission.h"
#include "core/random.h"
#include "core/screens.h"
#include "persist/user_dirs.h"
#include "platform/data_files.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/scripted_input.h"

namespace scenes {
namespace {

// Input waiting for the coming frames: each entry is delivered before one frame.
std::deque<std::function<void()>> gPending;
std::function<bool()> gDone;
std::function<void()> gAfterEach;
FrameHooks gSession;
long gCap = 0;
// Number of the current run's first frame, or -1 until that frame begins.
long gFirstFrame = -1;

// The session's own hook runs first, then at most one queued action, so a press and its release
// queued separately land in different frames.
void beforeFrame(long frame) {
  gSession.beforeFrame(frame);
  if (gFirstFrame < 0) gFirstFrame = frame;
  if (gPending.empty()) return;
  gPending.front()();
  gPending.pop_front();
}

void afterFrame(long frame) {
  gSession.afterFrame(frame);
  if (gAfterEach) gAfterEach();
}

bool finished(long frame) {
  // Keeps a run going until one frame has started, even if the condition already holds on entry.
  if (gFirstFrame < 0) return false;
  // The cap counts from the run's first frame: with first frame 40 and cap 3, frame 42 goes on and
  // 43 ends the run.
  return (gDone && gDone()) || frame - gFirstFrame >= gCap;
}

// Carries no position, so the pointer has to be moved before the button is pressed.
void sendButton(bool down) {
  platform::Event event;
  event.kind = platform::EventKind::MouseButton;
  event.button = platform::MouseButton::Left;
  event.down = down;
  handleWindowEvent(event);
}

void movePointer(float x, float y) {
  platform::Event event;
  event.kind = platform::EventKind::MouseMove;
  event.overlayX = x;
  event.overlayY = y;
  handleWindowEvent(event);
}

}  // namespace

void startGame(const SessionConfig& config) {
  const char* dataDir = std::getenv("VS_DATA_DIR");
  std::vector<std::string> words = {"void-sentry",  "--headless",
                                    "--size",       std::to_string(config.width) + "x" + std::to_string(config.height),
                                    "--data",       dataDir ? dataDir : ".",
                                    "--fixed-step", std::to_string(config.stepMs)};
  std::vector<char*> argv;
  // The pointers refer to the strings in words, which must neither grow nor go away until the
  // options are parsed.
  for (std::string& word : words) argv.push_back(word.data());
  RunOptions options;
  if (parseOptions(int(argv.size()), argv.data(), options)) std::abort();
  // Both directories are set before prepareSession, so that start-up loading uses them.
  platform::setDataDirectory(options.dataDir);
  setSaveDirectoryOverride(config.saveDir);
  if (!prepareSession(options, nullptr)) std::abort();
  resetGameRand();
  if (!createWindow(displayConfig(options))) std::abort();
  gSession = sessionHooks();
}

long runFrames(const std::function<bool()>& done, long cap, const std::function<void()>& afterEach) {
  gDone = done;
  gAfterEach = afterEach;
  gCap = cap;
  gFirstFrame = -1;
  FrameHooks hooks = gSession;
  hooks.beforeFrame = beforeFrame;
  hooks.afterFrame = afterFrame;
  // Replaces the session's own finished hook without calling it, unlike the two wrappers above, so
  // only the condition and the cap given here end the run.
  hooks.finished = finished;
  return runMainLoop(hooks);
}

// Also returns when the cap runs out, so callers must check gShell.screen afterwards.
long runFramesUntilScreen(int screen, long cap, const std::function<void()>& afterEach) {
  return runFrames([screen] { return gShell.screen == screen; }, cap, afterEach);
}

void clickAt(float x, float y) {
  gPending.push_back([x, y] {
    movePointer(x, y);
    sendButton(true);
  });
  gPending.push_back([] { sendButton(false); });
}

void movePointerTo(float x, float y) {
  gPending.push_back([x, y] { movePointer(x, y); });
}

void tapKey(int code) {
  gPending.push_back([code] { platform::scriptKey(code, true); });
  gPending.push_back([code] { platform::scriptKey(code, false); });
}

void tapKeyWithinOneFrame(int code, int times) {
  // Every press and release happens in one action, so the game sees them all only if it counts key
  // events rather than reading the key's state once per frame.
  gPending.push_back([code, times] {
    for (int i = 0; i < times; ++i) {
      platform::scriptKey(code, true);
      platform::scriptKey(code, false);
    }
  });
}

void typeText(const std::string& utf8) {
  // The text is copied into the action because it runs after this call has returned.
  gPending.push_back([utf8] { platform::scriptText(utf8); });
}

void winLastMission(Race race) {
  QuickStart start;
  start.side = race;
  start.level = kCampaignLevels;
  start.difficulty = Easy;
  startQuickGame(start);
  // Set after the start, which loads the mission that this flag belongs to.
  gMission.complete = true;
}

std::string sideTestName(const ::testing::TestParamInfo<Race>& info) {
  // Indexed by the Race value and limited to letters, as GoogleTest requires of test names.
  constexpr const char* kNames[] = {"Earth", "Vudariian", "BlackFaith", "LordsOfPolis"};
  return kNames[info.param];
}

std::string reviewDir() {
  const char* root = std::getenv("VS_TEST_TMP");
  const std::filesystem::path dir = std::filesystem::path(root ? root : "/tmp") / "endings-review";
  std::filesystem::create_directories(dir);
  return dir.string();
}

bool screenshot(const std::string& name) { return saveScreenshot(reviewDir() + "/" + name); }

}  // namespace scenes
