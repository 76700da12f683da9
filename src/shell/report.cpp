/*
 * Turns the state at the end of a run into JSON and writes it to a file. The report combines the
 * frame count and input trace it is given with the shared shell, fade, mouse, keyboard, controller
 * and timing state, so it shows those as they are at the moment of the call.
 */
#include "shell/report.h"

#include <fstream>

#include "render/fade.h"
#include "shell/controller_state.h"
#include "shell/frame_timing.h"
#include "shell/input.h"
#include "shell/input_trace.h"
#include "shell/keyboard_state.h"
#include "shell/screens.h"

namespace {

const char* fadeModeName(FadeMode mode) {
  switch (mode) {
    case FadeMode::FadeIn: return "FadeIn";
    case FadeMode::FadeOut: return "FadeOut";
    case FadeMode::DimToQuarter: return "DimToQuarter";
    case FadeMode::RaiseToQuarter: return "RaiseToQuarter";
    case FadeMode::None: break;
  }
  // Reached for None and also for a value outside the enumeration.
  return "None";
}

nlohmann::json summaryJson(const std::vector<double>& samples) {
  TimingSummary s = summarise(samples);
  return {{"min", s.min}, {"median", s.median}, {"max", s.max}, {"mean", s.mean}, {"stddev", s.stddev}};
}

nlohmann::json inputJson(const InputTrace& trace) {
  nlohmann::json keysDown = nlohmann::json::array();
  nlohmann::json keysSeen = nlohmann::json::array();
  for (int code = 0; code < 256; ++code) {
    // A key held now goes into keysDown, one the trace has recorded into keysSeen; a key pressed
    // and released earlier can be in the second alone.
    if (gKeyboard.held(code)) keysDown.push_back(code);
    if (trace.keysSeen.test(size_t(code))) keysSeen.push_back(code);
  }
  // In nlohmann's braces a list made up of pairs that start with a string becomes an object, while
  // the three plain counts become an array.
  return {{"mouse", {{"x", gMouse.x}, {"y", gMouse.y}, {"left", gMouse.leftDown}, {"right", gMouse.rightDown},
                     {"middle", gMouse.middleDown}}},
          {"buttonPresses", {trace.buttonPresses[0], trace.buttonPresses[1], trace.buttonPresses[2]}},
          {"keysDown", keysDown},
          {"keysSeen", keysSeen},
          {"controller", {{"x", gController.x}, {"y", gController.y}}}};
}

}  // namespace

nlohmann::json buildReport(long frames, const InputTrace& trace) {
  return {
      {"frames", frames},
      {"screen", screenName(gShell.screen)},
      {"fade", {{"level", gFade.level}, {"mode", fadeModeName(gFade.mode)}}},
      {"input", inputJson(trace)},
      {"timing",
       {{"frameMs", summaryJson(gFrameTiming.frameMs)},
        {"simMs", summaryJson(gFrameTiming.simMs)},
        {"drawMs", summaryJson(gFrameTiming.drawMs)}}},
  };
}

bool writeReport(const std::string& path, long frames, const InputTrace& trace) {
  std::ofstream out(path);
  out << buildReport(frames, trace).dump(2) << '\n';
  // A path that cannot be opened leaves the stream failed, the output above does nothing, and this
  // returns false.
  return bool(out);
}
