// A scripted firefight played by the game itself, its mix written through SDL's disk driver: with
// shots, hits and explosions piling up, not one sample of the output may reach full scale, while
// the fight is still plainly audible.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/run_game.h"

namespace {

// Whatever greets the game dismissed, then the primary weapon held while the ship flies and turns
// through the enemy wave and back.
constexpr const char* kFightScript =
    "2 key down SPACE\n"
    "3 key up SPACE\n"
    "6 key down SPACE\n"
    "6 key down W\n"
    "120 key up W\n"
    "120 key down A\n"
    "220 key up A\n"
    "220 key down D\n"
    "420 key up D\n";

std::vector<std::int16_t> readRawMix(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> samples(bytes.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = std::int16_t(std::uint8_t(bytes[2 * i]) | std::uint8_t(bytes[2 * i + 1]) << 8);
  return samples;
}

TEST(FirefightMix, NoSampleOfTheMixReachesFullScale) {
  const std::string dir = scratchDir("firefight-mix");
  std::ofstream(dir + "/fight.txt") << kFightScript;
  const char* data = std::getenv("VS_DATA_DIR");
  ASSERT_NE(data, nullptr);
  // A hard Survival game of the Lords of Polis: the flame-thrower and the first waves' explosions
  // pile up enough to clip a mix without headroom. --max-fps keeps game time near sound time.
  const GameRun run = runGame(
      "--headless --size 320x240 --fixed-step 10 --max-fps 100 --frames 600 --survival "
      "lords:hard --script '" +
          dir + "/fight.txt' --data '" + data + "'",
      "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + dir + "/mix.raw'");
  ASSERT_EQ(run.status, 0) << run.output;

  const std::vector<std::int16_t> mix = readRawMix(dir + "/mix.raw");
  ASSERT_GT(mix.size(), 2u * 22050);  // more than a second of stereo sound
  long fullScale = 0;
  double sumOfSquares = 0;
  for (std::int16_t s : mix) {
    if (std::abs(int(s)) >= 32767) ++fullScale;
    sumOfSquares += double(s) * double(s);
  }
  EXPECT_EQ(fullScale, 0);
  // Shots, music and explosions: a loud mix, well above a quiet one (-30 dB of full scale).
  const double rms = std::sqrt(sumOfSquares / double(mix.size()));
  EXPECT_GT(rms, 32767 * 0.03);
}

}  // namespace
