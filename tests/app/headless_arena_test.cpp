// The game binary flying the arena scene headless: a scripted flight whose end the flight model
// predicts, and screenshots of the scene from each side's ship.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "support/picture.h"
#include "support/run_game.h"

namespace {

std::string dataOption() { return std::string("--data '") + std::getenv("VS_DATA_DIR") + "'"; }

struct Position {
  double x, y;
};

// The flight model by hand for keyboard-and-mouse control at engine level 1 and a 10 ms frame
// (40 step units): a held key pushes 0.00027 along its world axis once per frame, the ship moves
// by its velocity x 40, then one damping step of 0.96 runs (the accumulator gains 40 - 10 each
// frame), and the speed stays below the limit of 0.2.
Position predictFlight(int upFrames, int rightFrames) {
  float vx = 0, vy = 0, x = -1, y = 0;
  const float push = (0.002f * 1 + 0.025f) * 0.01f;
  for (int frame = 0; frame < upFrames + rightFrames; ++frame) {
    if (frame < upFrames) vy += push;
    else vx += push;
    x += float(vx * 40.0);
    y += float(vy * 40.0);
    vx *= 0.96f;
    vy *= 0.96f;
  }
  return {x, y};
}

TEST(HeadlessArena, ScriptedFlightEndsWhereTheFlightModelSays) {
  if (!haveGameData()) GTEST_SKIP() << "no data directory";
  const std::string dir = scratchDir("flow-flight");
  const std::string script = dir + "/flight.txt";
  std::ofstream(script) << "0 key down W\n30 key up W\n30 key down D\n";
  const std::string report = dir + "/report.json";
  GameRun run = runGame("--headless --size 160x120 " + dataOption() + " --timedemo arena --frames 60 --script '" +
                        script + "' --report '" + report + "'");
  ASSERT_EQ(run.status, 0) << run.output;
  nlohmann::json json = readJson(report);
  ASSERT_TRUE(json.is_object()) << run.output;
  const Position expected = predictFlight(30, 30);
  EXPECT_NEAR(json["player"]["x"].get<double>(), expected.x, 1e-3);
  EXPECT_NEAR(json["player"]["y"].get<double>(), expected.y, 1e-3);
  EXPECT_GT(expected.x, -1 + 0.1);  // the flight went somewhere
  EXPECT_EQ(json["player"]["heading"].get<double>(), 0.0);
  EXPECT_EQ(json["screen"], "Playing");
  EXPECT_EQ(json["ships"]["live"], 12);
  EXPECT_EQ(json["ships"]["byRole"]["Asteroid"], 1);
  EXPECT_GT(json["particles"].get<int>(), 100);
}

// Distinct colours (to 4 bits a channel) inside a rectangle given in fractions of the picture.
int colourVariety(const Picture& picture, double x0, double y0, double x1, double y1) {
  std::set<int> colours;
  for (int y = int(y0 * picture.height); y < int(y1 * picture.height); ++y)
    for (int x = int(x0 * picture.width); x < int(x1 * picture.width); ++x) {
      const unsigned char* p = &picture.rgb[size_t((y * picture.width + x) * 3)];
      colours.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
    }
  return int(colours.size());
}

TEST(HeadlessArena, EachSideFliesAmongTheShipsOfEveryClass) {
  if (!haveGameData()) GTEST_SKIP() << "no data directory";
  const std::string dir = scratchDir("flow-arena-shots");
  for (const char* scene : {"arena", "arena-vudariian", "arena-blackfaith", "arena-lords"}) {
    const std::string shot = dir + "/" + scene + ".png";
    GameRun run = runGame("--headless --size 512x384 " + dataOption() + " --timedemo " + scene +
                          " --frames 20 --screenshot 19:'" + shot + "'");
    ASSERT_EQ(run.status, 0) << scene << "\n" << run.output;
    Picture picture;
    ASSERT_TRUE(readPicture(shot, picture)) << scene;
    EXPECT_EQ(picture.width, 512);
    // Not blank: sky, stars, planet, ships and glows make a varied picture.
    EXPECT_GT(colourVariety(picture, 0, 0, 1, 1), 200) << scene;
    // The player's ship in the middle of the view, and the ring of ships around it.
    EXPECT_GT(colourVariety(picture, 0.47, 0.45, 0.53, 0.55), 10) << scene;
    for (const auto& [x, y] : {std::pair{0.2, 0.3}, {0.8, 0.3}, {0.5, 0.8}})
      EXPECT_GT(colourVariety(picture, x - 0.06, y - 0.06, x + 0.06, y + 0.06), 10) << scene << " at " << x << "," << y;
  }
}

}  // namespace
