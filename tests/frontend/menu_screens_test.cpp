// One headless walk through every page of the front end at 1024 x 768, with a screenshot of
// each kept in the scratch folder for review, and the menu's frame times in the report.
#include <gtest/gtest.h>

#include <iostream>
#include <vector>

#include "frontend_run.h"

namespace {

struct Shot {
  int frame;
  const char* file;
};

// Pointer moves and clicks visiting the pages, and the frames to take each picture on.
constexpr const char* kWalk =
    "5 mouse 512 325\n"
    "75 click left\n80 mouse 512 225\n"                                       // difficulty, Medium hovered
    "95 click right\n100 mouse 512 175\n105 click left\n110 mouse 512 387\n"  // load list, slot 1 hovered
    "125 click right\n130 mouse 512 225\n135 click left\n"                    // story page 0
    "175 click left\n235 click left\n295 click left\n"                        // on to story page 3
    "355 click right\n360 mouse 512 125\n365 click left\n"                    // credits
    "385 click right\n390 mouse 512 325\n395 click left\n400 mouse 512 275\n405 click left\n"
    "480 mouse 300 400\n";  // the selection, Black Faith hovered

const Shot kShots[] = {{70, "main.png"},     {90, "difficulty.png"}, {120, "load_list.png"}, {170, "story_0.png"},
                       {350, "story_3.png"}, {380, "credits.png"},   {560, "selection.png"}};

TEST(MenuScreens, EveryPageIsDrawnAt1024x768) {
  const std::string dir = scratchDir("frontend-screens");
  std::string args = "--size 1024x768";
  for (const Shot& shot : kShots) args += " --screenshot " + std::to_string(shot.frame) + ":" + dir + "/" + shot.file;
  const std::string save = scratchDir("frontend-screens-save") + "/";
  writeTextFile(save + "sv1.z", savedSlotText(2, 4, 1));
  writeTextFile(save + "sv2.z", savedSlotText(0, 11, 2));
  writeTextFile(save + "sv4.z", savedSlotText(1, 2, 0));
  writeTextFile(save + "sv5.z", savedSlotText(3, 8, 1));
  const FrontEndRun run = runFromLaunch("screens-walk", kWalk, 565, args + " --save-dir " + save);
  ASSERT_EQ(run.game.status, 0) << run.game.output;
  EXPECT_EQ(run.report["screen"], "RaceSelect");
  EXPECT_EQ(run.report["game"]["race"], 2);
  for (const Shot& shot : kShots) {
    int width = 0, height = 0;
    EXPECT_TRUE(pngSize(dir + "/" + shot.file, width, height)) << shot.file;
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, 768);
  }
  // The figures for the record: start-up to the first menu frame and the frame times.
  std::cout << "start-up " << run.report["timing"]["startupMs"] << " ms; frame times (ms) "
            << run.report["timing"]["frameMs"].dump() << "; screenshots in " << dir << "\n";
}

}  // namespace
