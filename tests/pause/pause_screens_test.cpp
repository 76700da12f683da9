// One headless walk through every page of the pause menu at 1024 x 768, with a screenshot of
// each kept in the scratch folder for review.
#include <gtest/gtest.h>

#include <iostream>

#include "pause_run.h"

namespace {

struct Shot {
  int frame;
  const char* file;
};

// These frames and those in kShots belong together: the click begun at 112 lands on 113, its shot
// is at 116 and the pointer moves on at 118. Shift a step and its shot has to shift too.
std::string walk() {
  std::string s = tapKey(5, "F1") + tapKey(60, "P");
  s += clickAt(112, 256, 524) + clickAt(118, 682, 552) + clickAt(124, 696, 470);  // controls, type, Forward
  s += clickAt(130, 682, 612);                                                    // the weapon and pause keys
  // The bare mouse lines only hover, so no volume changes and slot 2 is not saved over before the
  // load page is shot.
  s += clickAt(136, 256, 455) + "140 mouse 566 488\n";                            // sound, an arrow hovered
  s += clickAt(142, 256, 385) + "146 mouse 682 425\n";                            // save, slot 2 hovered
  s += clickAt(148, 256, 315) + clickAt(154, 256, 245) + clickAt(160, 256, 176);  // load, abilities, restart
  s += clickAt(166, 256, 106) + clickAt(172, 682, 325);                           // exit, YES
  return s;
}

// The first shot waits for frame 110 because the menu dims until about 107.
const Shot kShots[] = {{110, "briefing.png"},
                       {116, "controls_mouse.png"},
                       {122, "controls_keyboard.png"},
                       {128, "controls_waiting.png"},
                       {134, "action_keys.png"},
                       {141, "sound.png"},
                       {147, "save.png"},
                       {152, "load.png"},
                       {158, "abilities.png"},
                       {164, "restart.png"},
                       {170, "exit.png"},
                       {176, "exiting.png"}};

TEST(PauseScreens, EveryPageIsDrawnAt1024x768) {
  const std::string dir = scratchDir("pause-screens-shots");
  std::string args = "--size 1024x768";
  // The --size already in args keeps runPaused from adding its 320x240.
  for (const Shot& shot : kShots) args += " --screenshot " + std::to_string(shot.frame) + ":" + dir + "/" + shot.file;
  const PauseRunDirs dirs = pauseRunDirs("screens");
  // The two slots differ in side, level and difficulty, so swapped rows would show in the
  // pictures. They have to be on disk before the run starts.
  SlotContents slot;
  slot.race = 2;
  slot.level = 6;
  slot.difficulty = 2;
  writeText(dirs.save + "sv2.z", slotText(slot));
  slot.race = 1;
  slot.level = 3;
  slot.difficulty = 0;
  writeText(dirs.save + "sv5.z", slotText(slot));
  const PauseRun run = runPaused("screens", walk(), 178, dirs, "--mission earth:3", args);
  ASSERT_EQ(run.game.status, 0) << run.game.output;
  // YES is clicked on frame 173 and the run ends after 178 frames, while the game is still
  // leaving, so the report still gives the exit page.
  EXPECT_EQ(run.report["pause"]["page"], 8);
  for (const Shot& shot : kShots) {
    // Only the size is checked, not what is drawn; the path printed at the end is for looking at
    // the pictures.
    int width = 0, height = 0;
    EXPECT_TRUE(pngSize(dir + "/" + shot.file, width, height)) << shot.file;
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, 768);
  }
  std::cout << "pause menu screenshots in " << dir << "\n";
}

}  // namespace
