// The pictures that cover the screen at 1024x768, where they are laid one texel per pixel and take
// the renderer's cheapest paths: what reaches the screen must be the picture itself, texel for
// texel, whatever was drawn beneath it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "assets/jpeg_decoder.h"
#include "support/picture.h"
#include "support/run_game.h"

namespace {

std::string dataDir() {
  const char* data = std::getenv("VS_DATA_DIR");
  return data ? data : ".";
}

std::optional<DecodedImage> decodedDataJpeg(const std::string& name) {
  std::ifstream file(dataDir() + "/" + name, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
  return decodeJpeg(bytes);
}

// A frame of a mission's first seconds at 1024x768, in 50 ms steps.
Picture missionFrame(const std::string& name, long frame, const std::string& script) {
  const std::string dir = scratchDir(name);
  std::ofstream(dir + "/script.txt") << script;
  const GameRun run = runGame("--headless --size 1024x768 --fixed-step 50 --frames " + std::to_string(frame + 1) +
                              " --mission lords:3:medium --script '" + dir + "/script.txt' --screenshot " +
                              std::to_string(frame) + ":'" + dir + "/frame.png' --data '" + dataDir() + "'");
  EXPECT_EQ(run.status, 0) << run.output;
  Picture picture;
  EXPECT_TRUE(readPicture(dir + "/frame.png", picture));
  return picture;
}

// The briefing covers the HUD (drawn beneath it every frame) and the dimmed mission with its
// background; where no text lies, the screen shows the background's own pixels. The picture's
// first row lies at the bottom of the overlay, so screen row k (top first) shows picture row 767 - k.
TEST(OpaquePictures, TheBriefingShowsItsBackgroundTexelForTexelOverTheHud) {
  const std::optional<DecodedImage> background = decodedDataJpeg("Pics/map_bck.jpg");
  ASSERT_TRUE(background && background->width == 1024 && background->height == 768);
  const Picture shot = missionFrame("briefing-background", 8, "");
  ASSERT_EQ(shot.width, 1024);
  ASSERT_EQ(shot.height, 768);
  // Left of the briefing's text, over the HUD's left panel, which must not show through.
  int differing = 0;
  for (int k = 150; k < 550; ++k)
    for (int x = 0; x < 48; ++x)
      for (int c = 0; c < 3; ++c) {
        const unsigned char onScreen = shot.rgb[(std::size_t(k) * 1024 + std::size_t(x)) * 3 + std::size_t(c)];
        const unsigned char inPicture =
            background->pixels[(std::size_t(767 - k) * 1024 + std::size_t(x)) * 3 + std::size_t(c)];
        differing += onScreen != inPicture;
      }
  EXPECT_EQ(differing, 0);
}

}  // namespace
