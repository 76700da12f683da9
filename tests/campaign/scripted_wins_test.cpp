// Missions won by scripted play from the quick start, each ending with the next level loaded.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "campaign_support.h"

namespace {

using campaign::kStepMs;
using campaign::kStepUnits;
constexpr int kBriefingFrame = 5;  // Space dismisses the briefing here

// Space dismisses the briefing, then pressed again and held it fires while the pointer circles
// the ship, so it shoots all round.
std::string circlingFire(int lastFrame) {
  std::string script = std::to_string(kBriefingFrame) + " key down SPACE\n" + std::to_string(kBriefingFrame + 1) +
                       " key up SPACE\n" + std::to_string(kBriefingFrame + 3) + " key down SPACE\n";
  for (int frame = 10; frame < lastFrame; frame += 8) {
    const double angle = frame * 0.05;
    script += std::to_string(frame) + " mouse " + std::to_string(int(std::lround(496 + 300 * std::cos(angle)))) + " " +
              std::to_string(int(std::lround(368 + 300 * std::sin(angle)))) + "\n";
  }
  return script;
}

TEST(ScriptedWin, DestroyAllOnTheTutorial) {
  if (!haveGameData()) GTEST_SKIP() << "no data directory";
  constexpr long kFrames = 1200;
  const campaign::MissionRun mission =
      campaign::playMission("win-destroy-all", "--mission earth:1", circlingFire(kFrames), kFrames, kStepMs);
  campaign::expectCleanRun(mission);
  if (HasFatalFailure()) return;
  const nlohmann::json& report = mission.report;
  // Twenty tutorial ships of 8 experience each, then "Level 2 - First Wave" is set up.
  EXPECT_EQ(report["game"]["score"], 160);
  EXPECT_EQ(report["game"]["levelIndex"], 1);
  EXPECT_EQ(report["mission"]["attempt"], 1);
  EXPECT_EQ(report["mission"]["lineCount"], 8);
  EXPECT_EQ(report["mission"]["briefingProgress"], 0);
  EXPECT_EQ(report["screen"], "Playing");
}

// Keyboard-and-mouse flight: a held direction key (W, S, A, D) pushes 0.00027 along its world
// axis once per frame, the ship moves by its velocity x the step, then one damping step of 0.96
// runs.
struct KeyHold {
  char key;
  int from, to;  // held during frames [from, to)
};

struct Flight {
  float x = -1, y = 0;
  int arrival = -1;  // first frame strictly inside the 20 x 20 square around the target
};

Flight fly(const std::vector<KeyHold>& holds, int frames, float targetX, float targetY) {
  constexpr float kPush = (0.002f + 0.025f) * 0.01f;
  Flight flight;
  float vx = 0, vy = 0;
  for (int frame = kBriefingFrame; frame < frames; ++frame) {
    for (const KeyHold& hold : holds) {
      if (frame < hold.from || frame >= hold.to) continue;
      if (hold.key == 'D') vx += kPush;
      if (hold.key == 'A') vx -= kPush;
      if (hold.key == 'W') vy += kPush;
      if (hold.key == 'S') vy -= kPush;
    }
    flight.x += float(vx * kStepUnits);
    flight.y += float(vy * kStepUnits);
    vx *= 0.96f;
    vy *= 0.96f;
    if (flight.arrival < 0 && std::fabs(flight.x - targetX) < 10 && std::fabs(flight.y - targetY) < 10)
      flight.arrival = frame;
  }
  return flight;
}

// A tap of Space to dismiss the briefing (no fire after it), then the holds.
std::string flightScript(const std::vector<KeyHold>& holds) {
  std::string script =
      std::to_string(kBriefingFrame) + " key down SPACE\n" + std::to_string(kBriefingFrame + 2) + " key up SPACE\n";
  for (const KeyHold& hold : holds) {
    script += std::to_string(hold.from) + " key down " + hold.key + "\n";
    script += std::to_string(hold.to) + " key up " + hold.key + "\n";
  }
  return script;
}

// "Cloaking 101": the station at (1400, 0) lies beyond a corridor of sentries that see 40 units
// around them and fill y -180..180. The ship climbs out of their sight, runs along the corridor,
// coasts to a stop at x 1400 and drops onto the station from above.
TEST(ScriptedWin, ReachPointAroundTheSentries) {
  const std::vector<KeyHold> holds = {{'W', 5, 220}, {'D', 100, 1138}, {'S', 1288, 1518}};
  constexpr long kFrames = 1600;
  const Flight flight = fly(holds, kFrames, 1400, 0);
  ASSERT_GT(flight.arrival, 1400);
  ASSERT_LT(flight.arrival, kFrames - 40);  // time to fade out and load the next level

  if (!haveGameData()) GTEST_SKIP() << "no data directory";
  const campaign::MissionRun mission =
      campaign::playMission("win-reach-point", "--mission blackfaith:2", flightScript(holds), kFrames, kStepMs);
  campaign::expectCleanRun(mission);
  if (HasFatalFailure()) return;
  const nlohmann::json& report = mission.report;
  EXPECT_EQ(report["game"]["levelIndex"], 2);  // "Level 3 - To the border" is set up
  EXPECT_EQ(report["mission"]["attempt"], 1);
  EXPECT_EQ(report["mission"]["objective"], "ReachPoint");
  EXPECT_EQ(report["mission"]["lineCount"], 11);
  EXPECT_EQ(report["screen"], "Playing");
}

}  // namespace
