/*
 * Drives a run from the options: it feeds scripted input, records live input, sets the clock,
 * measures frames, takes screenshots and writes the closing report. prepareSession fills the one
 * global Session and must succeed before sessionHooks, which reads the options from it. The main
 * loop then calls the hooks around each frame, and finishSession prints and writes the results.
 * Input is applied and recorded before a frame, while its timings, its step and its picture are
 * taken after it.
 */
#include "app/run_session.h"

#include <cstdio>
#include <fstream>

#include "app/frame_pacer.h"
#include "app/input_trace.h"
#include "app/report.h"
#include "app/screenshot.h"
#include "app/timedemo.h"
#include "app/window_events.h"
#include "core/controller_state.h"
#include "core/frame_clock.h"
#include "core/frame_timing.h"
#include "core/input.h"
#include "core/keyboard_state.h"
#include "platform/clock.h"
#include "platform/controller.h"
#include "platform/display.h"
#include "platform/file_system.h"
#include "platform/gl.h"
#include "platform/input_latch.h"
#include "platform/keyboard.h"
#include "platform/scripted_input.h"

namespace {

// Kept as a global because the hooks are plain function pointers and carry no state of their own.
struct Session {
  RunOptions options;
  // Not owned; the scene must stay valid until finishSession has printed its result.
  const TimedemoScene* timedemo = nullptr;
  Script script;
  // The first event not yet applied. It only moves forward, so an event listed behind one of a
  // later frame waits for that frame.
  size_t nextEvent = 0;
  int fixedStepMs = 0;  // 0: the real clock
  // Recording: what was last written, so only changes are recorded.
  std::ofstream record;
  // Starts as all keys up, so a key already held at the first frame is recorded as a press.
  unsigned char recordedKeys[256] = {};
  platform::ControllerState recordedPad;
  InputTrace trace;
  uint64_t frameStartUs = 0;
  uint64_t runStartUs = 0;
  bool screenshotFailed = false;  // the run then ends with a failure status
};

Session gSession;

void recordEvent(long frame, const platform::Event& event);

// Scripted mouse input takes the same path as the window's: recorded, then the window procedure.
void deliverEvent(long frame, const platform::Event& event) {
  recordEvent(frame, event);
  handleWindowEvent(event);
}

// Keys, controller and text are handed to the platform layer, while mouse events are delivered at
// once. A Step event changes only the caller's stepMs and so holds for one frame.
void applyScriptEvent(const ScriptEvent& e, int& stepMs) {
  switch (e.kind) {
    case ScriptEventKind::Key: platform::scriptKey(e.code, e.down); break;
    case ScriptEventKind::PadAxis: platform::scriptControllerAxis(e.axis, e.code); break;
    case ScriptEventKind::PadButton: platform::scriptControllerButton(e.code, e.down); break;
    case ScriptEventKind::Step: stepMs = e.code; break;
    case ScriptEventKind::Text: platform::scriptText(e.text); break;
    case ScriptEventKind::MouseMove: {
      platform::Event event;
      event.kind = platform::EventKind::MouseMove;
      event.overlayX = e.x;
      event.overlayY = e.y;
      deliverEvent(e.frame, event);
      break;
    }
    case ScriptEventKind::Button: {
      platform::Event event;
      event.kind = platform::EventKind::MouseButton;
      event.button = e.button;
      event.down = e.down;
      deliverEvent(e.frame, event);
      break;
    }
  }
}

void writeRecorded(const ScriptEvent& e) { gSession.record << formatScriptEvent(e) << '\n'; }

void recordEvent(long frame, const platform::Event& event) {
  // Counted before the check for a recording, because the report needs the presses in runs that
  // record nothing.
  if (event.kind == platform::EventKind::MouseButton && event.down) ++gSession.trace.buttonPresses[int(event.button)];
  if (!gSession.record.is_open()) return;
  ScriptEvent e;
  e.frame = frame;
  if (event.kind == platform::EventKind::MouseMove) {
    e.kind = ScriptEventKind::MouseMove;
    e.x = event.overlayX;
    e.y = event.overlayY;
  } else if (event.kind == platform::EventKind::MouseButton) {
    e.kind = ScriptEventKind::Button;
    e.button = event.button;
    e.down = event.down;
  } else {
    // Other kinds of window event are not part of a recording.
    return;
  }
  writeRecorded(e);
}

// A key's presses since the last poll and its state now, as the downs and ups that give the same.
void recordKey(long frame, int code, int presses, bool down) {
  // Example: a key recorded as up, with two presses since the last poll and up again now, gives
  // down, up, down, up. Without the presses a quick tap between two polls would be lost.
  bool recordedDown = gSession.recordedKeys[code] != 0;
  for (int press = 0; press < presses; ++press) {
    if (recordedDown) writeRecorded(ScriptEvent{frame, ScriptEventKind::Key, code, false});
    writeRecorded(ScriptEvent{frame, ScriptEventKind::Key, code, true});
    recordedDown = true;
  }
  if (recordedDown != down) writeRecorded(ScriptEvent{frame, ScriptEventKind::Key, code, down});
  gSession.recordedKeys[code] = down ? 0x80 : 0;
}

// Keys and the controller are polled by the game once per frame, so their changes (and the key
// presses and text latched since the last poll) are recorded per frame too; what the game reads
// in a replay is then exactly what it read live.
void recordPolledInput(long frame) {
  unsigned char raw[256];
  platform::readKeyboard(raw);
  const unsigned char* presses = platform::pendingKeyPresses();
  for (int code = 0; code < 256; ++code) recordKey(frame, code, presses[code], raw[code] != 0);
  for (const platform::TypedText& text : platform::pendingTypedText()) {
    ScriptEvent e{frame, ScriptEventKind::Text};
    e.text = text.utf8;
    writeRecorded(e);
  }
  platform::ControllerState pad;
  // Without a controller nothing is written and the last recorded state stays, so later changes
  // are measured against it.
  if (!platform::readController(pad)) return;
  for (char axis : {'x', 'y'}) {
    int value = axis == 'x' ? pad.x : pad.y;
    int& last = axis == 'x' ? gSession.recordedPad.x : gSession.recordedPad.y;
    // Only changes are written, which keeps an untouched stick out of the file.
    if (value == last) continue;
    last = value;
    ScriptEvent e{frame, ScriptEventKind::PadAxis, value};
    e.axis = axis;
    writeRecorded(e);
  }
  for (int b = 0; b < platform::ControllerButtonCount; ++b) {
    if ((pad.buttons[b] != 0) == (gSession.recordedPad.buttons[b] != 0)) continue;
    gSession.recordedPad.buttons[b] = pad.buttons[b];
    writeRecorded(ScriptEvent{frame, ScriptEventKind::PadButton, b, pad.buttons[b] != 0});
  }
}

// Frame times run from the start of one frame to the start of the next, so three frames give two
// samples. Frame 0 has no predecessor and gives the start-up time instead.
void beforeFrame(long frame) {
  uint64_t now = platform::wallMicroseconds();
  if (frame > 0) gFrameTiming.frameMs.push_back(double(now - gSession.frameStartUs) / 1000.0);
  else gFrameTiming.startupMs = double(now) / 1000.0;
  if (frame == 1) gFrameTiming.firstFrameMs = double(now) / 1000.0;
  gSession.frameStartUs = now;
  // The simulation and drawing times are summed up anew in each frame; afterFrame stores the sums.
  gFrameTiming.frameSimUs = 0;
  gFrameTiming.frameDrawUs = 0;

  // Each frame starts from the fixed step again, and a Step event of the script may replace it.
  int stepMs = gSession.fixedStepMs;
  const std::vector<ScriptEvent>& events = gSession.script.events;
  // The comparison also takes events of earlier frames, so none can block the queue.
  while (gSession.nextEvent < events.size() && events[gSession.nextEvent].frame <= frame)
    applyScriptEvent(events[gSession.nextEvent++], stepMs);
  // The clock is set so that this frame measures exactly its step.
  if (platform::fixedClock()) platform::setFixedClock(gFrameClock.lastTime + uint32_t(stepMs));

  // Comes after the script's events and before the game runs its frame.
  if (gSession.record.is_open()) recordPolledInput(frame);
}

void afterFrame(long frame) {
  gFrameTiming.simMs.push_back(double(gFrameTiming.frameSimUs) / 1000.0);
  gFrameTiming.drawMs.push_back(double(gFrameTiming.frameDrawUs) / 1000.0);
  gSession.trace.noteKeys(gKeyboard);
  // Written only now because the step is known once the frame has run. A replay still has it in
  // time, since beforeFrame applies all events of a frame before it sets the clock.
  if (gSession.record.is_open()) gSession.record << frame << " step " << gFrameClock.dispatchedStepMs << '\n';
  for (const ScreenshotRequest& shot : gSession.options.screenshots)
    if (shot.frame == frame && !saveScreenshot(shot.file)) gSession.screenshotFailed = true;
  if (gSession.timedemo) glFinish();  // charge each frame with its own drawing
}

// The frame about to run has the number of frames already run: a limit of 3 runs frames 0, 1 and
// 2.
bool finished(long frames) { return gSession.options.frames && frames >= *gSession.options.frames; }

}  // namespace

bool prepareSession(const RunOptions& options, const TimedemoScene* timedemo) {
  gSession.options = options;
  gSession.timedemo = timedemo;
  std::string error;
  const std::string& scriptFile = options.replayFile.empty() ? options.scriptFile : options.replayFile;
  if (!scriptFile.empty() && !loadScript(scriptFile, gSession.script, error)) {
    std::fprintf(stderr, "void-sentry: script %s\n", error.c_str());
    return false;
  }
  // The scene supplies defaults only: a frame limit given in the options is kept, and a fixed step
  // given there replaces the scene's below.
  if (timedemo) {
    gSession.fixedStepMs = timedemo->stepMs;
    if (!gSession.options.frames) gSession.options.frames = timedemo->frames;
  }
  if (options.fixedStepMs) gSession.fixedStepMs = *options.fixedStepMs;
  // A replay needs the settable clock even with a step of 0, because its steps come from the
  // recording.
  platform::useFixedClock(gSession.fixedStepMs > 0 || !options.replayFile.empty());
  if (!options.recordFile.empty()) {
    gSession.record.open(platform::nativePath(options.recordFile));
    if (!gSession.record) {
      std::fprintf(stderr, "void-sentry: cannot write the recording %s\n", options.recordFile.c_str());
      return false;
    }
    gSession.record << "# void-sentry input recording: replay with --replay\n";
  }
  // Taken last, so loading the script does not count towards the timedemo's seconds.
  gSession.runStartUs = platform::wallMicroseconds();
  return true;
}

FrameHooks sessionHooks() {
  FrameHooks hooks;
  hooks.onEvent = recordEvent;
  hooks.beforeFrame = beforeFrame;
  hooks.afterFrame = afterFrame;
  hooks.finished = finished;
  hooks.maxFps = frameRateCap(gSession.options, platform::refreshRate());
  return hooks;
}

// A failed screenshot, report or recording makes the result false, but the remaining output is
// still written.
bool finishSession(long frames) {
  bool ok = !gSession.screenshotFailed;
  if (gSession.timedemo) {
    double seconds = double(platform::wallMicroseconds() - gSession.runStartUs) / 1e6;
    printTimedemoResult(*gSession.timedemo, frames, seconds);
  }
  if (!gSession.options.reportFile.empty() && !writeReport(gSession.options.reportFile, frames, gSession.trace)) {
    std::fprintf(stderr, "void-sentry: cannot write the report %s\n", gSession.options.reportFile.c_str());
    ok = false;
  }
  if (gSession.record.is_open()) {
    // Closing flushes the buffered lines, so the stream is checked only afterwards, when a failed
    // last write shows.
    gSession.record.close();
    ok = ok && bool(gSession.record);
  }
  return ok;
}
