// Escape steps back one level from any page of the pause menu however it was opened, and a key
// that has just been bound acts only once it is released and pressed again.
#include <gtest/gtest.h>

#include <string>

#include "pause_run.h"

namespace {

// Control Options is item 2, Sound Options item 3.
const std::string kControlsByMouse = clickAt(70, 256, 524);

struct EscapeCase {
  const char* name;
  std::string script;
  int frames;
  bool open;            // the menu is still open at the end
  int page;             // and shows this page
  int selectedBinding;  // -1: no key awaited
};

const EscapeCase kEscapeCases[] = {
    // A capture opened by mouse: Escape cancels it and the page stays.
    {"CaptureByMouse", kControlsByMouse + clickAt(75, 696, 470) + tapKey(85, "ESCAPE"), 100, true, 2, -1},
    // The weapon and pause keys view, by mouse: Escape goes back to the page's main view.
    {"ActionKeysByMouse", kControlsByMouse + clickAt(75, 682, 612) + tapKey(85, "ESCAPE"), 100, true, 2, -1},
    // A page opened by mouse: Escape goes back to the items, a second Escape (once the menu has
    // dimmed the mission) closes the menu.
    {"SoundByMouseOnce", clickAt(70, 256, 455) + tapKey(100, "ESCAPE"), 125, true, 3, -1},
    {"SoundByMouseTwice", clickAt(70, 256, 455) + tapKey(100, "ESCAPE") + tapKey(110, "ESCAPE"), 125, false, 3, -1},
};

TEST(PauseEscape, StepsBackOneLevelHoweverThePageWasOpened) {
  for (const EscapeCase& c : kEscapeCases) {
    const std::string name = std::string("escape-") + c.name;
    const PauseRun run = runPaused(name, pausedAtFrame60() + c.script, c.frames, pauseRunDirs(name));
    ASSERT_EQ(run.game.status, 0) << c.name << run.game.output;
    EXPECT_EQ(run.report["pause"]["open"], c.open) << c.name;
    EXPECT_EQ(run.report["pause"]["page"], c.page) << c.name;
    EXPECT_EQ(run.report["pause"]["selectedBinding"], c.selectedBinding) << c.name;
    EXPECT_EQ(run.report["pause"]["actionKeys"], false) << c.name;
    EXPECT_EQ(run.report["settings"]["movementKeys"]["forward"], 17) << c.name;  // W kept
  }
}

// The pause key rebound to K by the press of K: that press does not close the menu; the next
// press of K does.
TEST(PauseEscape, AFreshlyBoundPauseKeyActsOnlyOnItsNextPress) {
  const std::string rebind = kControlsByMouse + clickAt(75, 682, 612) + clickAt(80, 682, 372) + tapKey(90, "K");
  const struct {
    const char* name;
    std::string script;
    bool open;
  } cases[] = {
      {"bound", rebind, true},
      {"pressed-again", rebind + tapKey(110, "K"), false},
  };
  for (const auto& c : cases) {
    const std::string name = std::string("rebind-pause-") + c.name;
    const PauseRun run = runPaused(name, pausedAtFrame60() + c.script, 125, pauseRunDirs(name));
    ASSERT_EQ(run.game.status, 0) << c.name << run.game.output;
    EXPECT_EQ(run.report["settings"]["actionKeys"]["pause"], 37) << c.name;  // K
    EXPECT_EQ(run.report["pause"]["open"], c.open) << c.name;
  }
}

}  // namespace
