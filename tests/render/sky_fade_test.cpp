// The sky dims with the rest of the picture at every size. At exactly one texel per pixel
// (1024x768) the sky takes a faster sampling path than at other sizes; in the pause menu's dim,
// which lowers every colour to a quarter, both paths must give the same picture brightness.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/picture.h"
#include "support/run_game.h"

namespace {

// In 20 ms steps: the briefing (which hides the sky behind its own background) is dismissed at
// frame 30, the fade-in is over by 70, the pause menu opens at 75 and its dim has settled by 110.
constexpr const char* kScript =
    "30 key down SPACE\n"
    "31 key up SPACE\n"
    "75 key down P\n"
    "76 key up P\n";
constexpr long kUndimmedFrame = 70;
constexpr long kDimmedFrame = 110;

struct Frames {
  double undimmed = 0, dimmed = 0;
};

// Mean brightness of the undimmed and the dimmed frame of the same mission at one drawable size.
Frames missionFrames(const std::string& size) {
  const std::string dir = scratchDir("sky-fade-" + size);
  std::ofstream(dir + "/pause.txt") << kScript;
  const char* data = std::getenv("VS_DATA_DIR");
  const GameRun run =
      runGame("--headless --size " + size + " --fixed-step 20 --frames " + std::to_string(kDimmedFrame + 1) +
              " --mission earth:1:medium --script '" + dir + "/pause.txt' --screenshot " +
              std::to_string(kUndimmedFrame) + ":'" + dir + "/undimmed.png' --screenshot " +
              std::to_string(kDimmedFrame) + ":'" + dir + "/dimmed.png' --data '" + (data ? data : ".") + "'");
  EXPECT_EQ(run.status, 0) << run.output;
  Picture undimmed, dimmed;
  EXPECT_TRUE(readPicture(dir + "/undimmed.png", undimmed));
  EXPECT_TRUE(readPicture(dir + "/dimmed.png", dimmed));
  return {meanBrightness(undimmed), meanBrightness(dimmed)};
}

TEST(SkyFade, TheSkyDimsAtOneTexelPerPixelAsAtAnyOtherSize) {
  const Frames exact = missionFrames("1024x768");
  const Frames scaled = missionFrames("512x384");
  // Both sizes show the same scene: filtering and scaling move the mean only a little. A sky left
  // at full brightness doubles the mean of the dimmed frame.
  EXPECT_NEAR(exact.undimmed, scaled.undimmed, 0.1 * scaled.undimmed + 1.0);
  EXPECT_NEAR(exact.dimmed, scaled.dimmed, 0.1 * scaled.dimmed + 1.0);
  // The dim takes the picture to a quarter of its brightness, at every size; the pause menu's
  // panels and text are drawn over it at full brightness.
  EXPECT_LT(exact.dimmed, 0.6 * exact.undimmed);
  EXPECT_LT(scaled.dimmed, 0.6 * scaled.undimmed);
}

}  // namespace
