// The press that closes a mission's briefing does not act in the mission: a fire key or button
// held from the briefing fires only after it has been released and pressed again.
#include <gtest/gtest.h>

#include "frontend_run.h"

namespace {

// What the mission looks like after its first frames of play; a shot or missile fired by the
// player changes it.
nlohmann::json playOutcome(const nlohmann::json& report) {
  return {{"ships", report["ships"]},
          {"missiles", report["missiles"]},
          {"player", report["player"]},
          {"briefing", report["mission"]["briefingProgress"]}};
}

FrontEndRun play(const std::string& name, const std::string& mission, const std::string& script) {
  return runFromLaunch(name, script, 160, "--mission " + mission);
}

struct Dismissal {
  const char* name;
  const char* press;  // the briefing is closed at frame 30 and the control held from then on
};

const Dismissal kHeldDismissals[] = {
    {"space", "30 key down SPACE\n"},
    {"mouse", "30 button down left\n"},
    {"pad", "30 pad button 0 down\n"},
};

// F1 closes the briefing without firing: the mission must go on exactly as after it.
void expectHeldPressDoesNotAct(const std::string& mission, const std::string& tag) {
  const FrontEndRun reference = play(tag + "-f1", mission, "30 key down F1\n31 key up F1\n");
  ASSERT_EQ(reference.game.status, 0) << reference.game.output;
  for (const Dismissal& d : kHeldDismissals) {
    const FrontEndRun run = play(tag + "-" + d.name, mission, d.press);
    ASSERT_EQ(run.game.status, 0) << run.game.output;
    EXPECT_EQ(playOutcome(run.report), playOutcome(reference.report)) << d.name;
  }
}

TEST(BriefingDismissal, TheTutorialsOpeningPressDestroysNothing) { expectHeldPressDoesNotAct("earth:1", "tutorial"); }

TEST(BriefingDismissal, LordsOfPolisLevel12OpeningPressLaunchesNoMissiles) {
  expectHeldPressDoesNotAct("lords:12:hard", "lop12");
}

TEST(BriefingDismissal, ANewPressAfterTheReleaseFires) {
  const FrontEndRun run =
      play("lop12-again", "lords:12:hard", "30 key down SPACE\n40 key up SPACE\n45 key down SPACE\n");
  ASSERT_EQ(run.game.status, 0) << run.game.output;
  const FrontEndRun held = play("lop12-held", "lords:12:hard", "30 key down SPACE\n");
  ASSERT_EQ(held.game.status, 0) << held.game.output;
  // The level arms the ship with tracking missiles (bonus weapon 6); a press fires a volley of four.
  const int trackingMissiles = 6;
  ASSERT_EQ(held.report["player"]["selectedBonus"], trackingMissiles);
  const int heldAmmo = held.report["player"]["ammo"][trackingMissiles];
  const int firedAmmo = run.report["player"]["ammo"][trackingMissiles];
  EXPECT_EQ(heldAmmo - firedAmmo, 4) << run.report.dump();
}

}  // namespace
