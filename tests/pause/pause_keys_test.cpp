// The pause menu without a mouse: the keyboard (arrows, Enter, Escape) and the controller
// (D-pad, A, B, Start) reach the items and the page controls.
#include <gtest/gtest.h>

#include "pause_run.h"

namespace {

struct Presses {
  std::string pause, down, choose, back, close;
};

// Five steps down reach item 4 (the first step enters the column at item 0); choosing it opens
// the save page on its first slot; one step down and choose saves into slot 2; back leaves the
// page, and after the dim the menu closes.
std::string savePath(const Presses& p) { return p.pause + p.down + p.choose + p.back + p.close; }

struct Way {
  const char* name;
  Presses presses;
};

// count taps two frames apart from the first frame on.
std::string keyTaps(int first, int count, const std::string& key) {
  std::string s;
  for (int i = 0; i < count; ++i) s += tapKey(first + 2 * i, key);
  return s;
}

std::string padTaps(int first, int count, int button) {
  std::string s;
  for (int i = 0; i < count; ++i) s += tapPad(first + 2 * i, button);
  return s;
}

TEST(PauseKeys, SavingWithoutAMouse) {
  const Way ways[] = {
      {"keyboard",
       {tapKey(60, "ESCAPE"), keyTaps(70, 5, "DOWN") + tapKey(84, "DOWN"), tapKey(80, "RETURN") + tapKey(88, "RETURN"),
        tapKey(92, "ESCAPE"), tapKey(120, "ESCAPE")}},
      {"pad",
       {tapPad(60, 8), padTaps(70, 5, 10) + tapPad(84, 10), tapPad(80, 0) + tapPad(88, 0), tapPad(92, 1),
        tapPad(120, 8)}},
  };
  for (const Way& way : ways) {
    const std::string name = std::string("keys-") + way.name;
    const PauseRunDirs dirs = pauseRunDirs(name);
    const PauseRun run = runPaused(name, tapKey(5, "F1") + savePath(way.presses), 125, dirs);
    ASSERT_EQ(run.game.status, 0) << run.game.output;
    EXPECT_EQ(readText(dirs.save + "sv2.z").substr(0, 4), "0\n2\n") << way.name;
    EXPECT_EQ(readText(dirs.save + "sv1.z").substr(0, 4), "NONE") << way.name;
    EXPECT_FALSE(run.report["pause"]["open"]) << way.name;
    EXPECT_EQ(run.report["fade"]["mode"], "FadeIn") << way.name;
  }
}

// On the sound page Left and Right step a volume; Escape goes back to the items, not out of the
// menu.
TEST(PauseKeys, ArrowsMoveASlider) {
  std::string s = tapKey(5, "F1") + tapKey(60, "ESCAPE") + keyTaps(70, 4, "DOWN") + tapKey(80, "RETURN");
  s += keyTaps(84, 3, "DOWN") + keyTaps(92, 2, "LEFT") + tapKey(98, "ESCAPE");
  const PauseRun run = runPaused("keys-slider", s, 125, pauseRunDirs("keys-slider"));
  ASSERT_EQ(run.game.status, 0) << run.game.output;
  EXPECT_EQ(run.report["settings"]["sound"]["effectsVolume"], 68);
  EXPECT_TRUE(run.report["pause"]["open"]);
  EXPECT_EQ(run.report["pause"]["page"], 3);
  EXPECT_EQ(run.report["pause"]["hovered"], 3);  // back in the column, on Sound Options
}

}  // namespace
