/*
 * Holds one row per campaign level, 56 in all, with the values its mission should have, so that
 * tests can compare them with what the game sets up. Rows run by side and then by level, and each
 * carries its own side and level, so a test can loop over the table and build the matching mission
 * from those two numbers. The briefing test does this with the title and line count. Columns that
 * don't apply to a level hold zeros, and in several places a neighbouring column decides whether
 * such a zero means anything.
 */
#pragma once
// The mission table transcribed row by row from the design, independently of the game's own
// row records: a slip in either shows as a difference. Values at Medium difficulty.
#include <array>

#include "core/mission.h"

// Tells where the backdrop body's position comes from. BodyFixed rows give it in bodyX, bodyY and
// bodyZ. BodyAtTarget rows leave x and y at 0 and give a depth of their own, as the body stands
// over the target: side 0 level 3 has target 100, -4900 and depth -60. BodyAtTargetPoint appears
// in a single row, side 3 level 3, where the depth is 0 as well.
enum ExpectedBody { BodyFixed, BodyAtTarget, BodyAtTargetPoint };

// The reinforcements of a level, nested in its row as an inner brace list, so its fields are
// positional too and can't be reordered without rewriting every row.
struct ExpectedSchedule {
  int limit;  // 0: no reinforcements (the remaining fields are then not compared)
  // The interval at the start of the mission. Play can change it: side 3 level 2 starts at 45000,
  // and the defence countdown halves that to 22500 when it passes 4000.
  int interval;
  // One entry per reinforcement type, in the game's type order. Rows without reinforcements write
  // {}, which fills the array with zeros, and a list shorter than kReinforcementTypes would be
  // zero-filled silently as well.
  std::array<int, kReinforcementTypes> teams;
  // Where this is false, the three wave fields below are 0 in every row.
  bool waves;
  // Size is at least 1 in each row with waves, while growth and gap may be 0. Side 1 level 4, for
  // example, has size 5, growth 2 and gap 1000.
  int waveSize, waveGrowth, waveGap;
};

// Rows are filled by position, so a new field belongs at the end, or all 56 rows must change with
// it. A slip may well compile, since most columns are numbers and whole constants convert to float
// without complaint.
struct ExpectedRow {
  // 0 to 3, converted straight to Race by the tests, so the numbering has to follow that enum.
  int side;
  int level;  // as shown, 1..14
  // The full first line of the briefing, with its "Level n - " prefix. It is compared as text, so
  // spelling and capitals must match the game exactly.
  const char* title;
  // Counts the title and the blank lines as well. The longest briefing is side 1 level 2 with 19
  // lines, so kMaxBriefingLines can't go below that.
  int lineCount;
  // One of the objective constants from core/mission.h, kept as a plain int.
  int objective;
  // Needed by the ReachPoint, Tail and Escort rows, but not by them alone: side 2 level 8 is a
  // DestroyAll mission whose target -50, 0 serves to place the backdrop body.
  float targetX, targetY;
  // A slot in the ship table. 0 is a real slot as well as the filler, so it means something only
  // where the objective guards a ship; side 1 level 7 is the one row with another slot, 4.
  int protectedShip;
  // Set in one row, side 3 level 2. At 0.01 per unit of frame step, its 7500 lasts 750000 units.
  // The other Defend rows hold 0, as they are not won by waiting.
  float countdown;
  // Non-zero in the four Collect rows and 0 in all others.
  int itemCount;
  // The count that dispatchMission returns for the level, such as 370 for side 0 level 3.
  int rocks;
  ExpectedSchedule schedule;
  const char* image;
  int sky;
  ExpectedBody body;
  // x and y count for BodyFixed rows, while the scale is given in every row, whatever places the
  // body.
  float bodyX, bodyY, bodyZ, bodyScale;
  // Read it together with bossNumber: 0 is a valid side, so a 0 here does not by itself mean that
  // there is no boss. Side 0 level 7 is the one boss row that names another side, 1.
  int bossRace;  // -1: the player's side
  // 0 means no boss. The eight rows with 1 or 2 are exactly the DestroyTarget missions, so the two
  // columns have to change together.
  int bossNumber;
  // The slot that gets ammunition, the amount, and the bonus selected at the start. Side 2 level
  // 13 gives slot 6 250 rounds and selects 6. Slot and selection may differ: side 1 level 11 fills
  // slot 4 but has 6 selected. An amount of 0 means the level gives none, and the slot then says
  // nothing.
  int ammoSlot, ammo, select;
  // True in six rows, each with an amount of 150. Since the table is stated for Medium, a
  // comparison at that difficulty can't take their ammunition columns at face value. The four side
  // 2 rows with ammunition are false and hold at Medium too.
  bool ammoOnlyOnHard;
};

// clang-format off
inline constexpr ExpectedRow kExpectedRows[] = {
    {0, 1, "Level 1 - Welcome to Void Sentry", 13, DestroyAll, 0, 0, 0, 0, 0, 0, {0, 0, {}, false, 0, 0, 0}, "earth.jpg", 4, BodyFixed, 38, 64, -60, 3.5f, 0, 0, 0, 0, 0, false},
    {0, 2, "Level 2 - First Wave", 8, DestroyAll, 0, 0, 0, 0, 0, 130, {42, 160000, {0, 0, 0, 0, 0, 0, 2, 2, 0}, true, 10, 2, 0}, "earth.jpg", 1, BodyFixed, 38, 64, -60, 3.5f, 0, 0, 0, 0, 0, false},
    {0, 3, "Level 3 - Retreat", 9, ReachPoint, 100, -4900, 0, 0, 0, 370, {20, 70000, {0, 0, 0, 0, 0, 0, 2, 0, 0}, true, 2, 0, 0}, "earth.jpg", 1, BodyAtTarget, 0, 0, -60, 3.0f, 0, 0, 0, 0, 0, false},
    {0, 4, "Level 4 - The Sneak", 11, Tail, -1800, -1200, 0, 0, 0, 400, {30, 30000, {0, 0, 0, 0, 0, 0, 2, 0, 0}, false, 0, 0, 0}, "earth.jpg", 1, BodyFixed, 5, -12, -60, 3.0f, 0, 0, 0, 0, 0, false},
    {0, 5, "Level 5 - Wave 2", 13, DestroyAll, 0, 0, 0, 0, 0, 20, {36, 70000, {0, 0, 0, 0, 0, 0, 2, 2, 0}, true, 2, 0, 0}, "earth.jpg", 4, BodyFixed, 5, -12, -60, 3.0f, 0, 0, 0, 0, 0, false},
    {0, 6, "Level 6 - Supply Run", 8, Collect, 0, 0, 0, 0, 30, 20, {340, 750000, {0, 2, 0, 0, 0, 0, 2, 2, 0}, true, 60, 0, 20}, "mm.jpg", 4, BodyFixed, 10, 40, -60, 3.0f, 0, 0, 0, 0, 0, false},
    {0, 7, "Level 7 - Making a Name", 13, DestroyTarget, 0, 0, 0, 0, 0, 0, {400, 8000, {0, 0, 0, 0, 0, 0, 0, 2, 0}, false, 0, 0, 0}, "mm.jpg", 6, BodyFixed, -44, -124, -60, 2.5f, 1, 1, 0, 0, 0, false},
    {0, 8, "Level 8 - Towards Safety", 12, ReachPoint, -2000, -7500, 0, 0, 0, 180, {20, 40000, {0, 2, 1, 0, 0, 0, 2, 2, 0}, false, 0, 0, 0}, "spaceport.jpg", 6, BodyAtTarget, 0, 0, -120, 8.0f, 0, 0, 0, 0, 0, false},
    {0, 9, "Level 9 - The Alamo", 6, DestroyAll, 0, 0, 0, 0, 0, 100, {160, 5000, {0, 2, 0, 0, 0, 0, 0, 2, 0}, false, 0, 0, 0}, "spaceport.jpg", 6, BodyFixed, -40, 5, -120, 8.0f, 0, 0, 0, 0, 0, false},
    {0, 10, "Level 10 - On the Way Home", 10, DestroyAll, 0, 0, 0, 0, 0, 0, {300, 1000000, {0, 2, 0, 3, 3, 1, 2, 2, 0}, true, 80, 20, 0}, "spaceport.jpg", 6, BodyFixed, -40, 5, -120, 8.0f, 0, 0, 0, 0, 0, false},
    {0, 11, "Level 11 - Full Speed", 8, ReachPoint, 5000, -100, 0, 0, 0, 400, {20, 40000, {0, 0, 0, 0, 0, 0, 2, 0, 0}, false, 0, 0, 0}, "moon.jpg", 6, BodyAtTarget, 0, 0, -60, 2.8f, 0, 0, 0, 0, 0, false},
    {0, 12, "Level 12 - War Zone", 11, DestroyAll, 0, 0, 0, 0, 0, 0, {200, 65000, {0, 2, 4, 3, 3, 1, 2, 2, 0}, true, 10, 0, 0}, "earth.jpg", 6, BodyFixed, 550, 90, -60, 3.5f, 0, 0, 4, 150, 0, true},
    {0, 13, "Level 13 - Godspeed", 12, ReachPoint, -6000, 2000, 0, 0, 0, 400, {20, 40000, {0, 0, 2, 0, 0, 0, 0, 0, 0}, false, 0, 0, 0}, "moon.jpg", 6, BodyAtTarget, 0, 0, -60, 3.5f, 0, 0, 0, 0, 0, false},
    {0, 14, "Level 14 - Revenge", 2, DestroyTarget, 0, 0, 0, 0, 0, 0, {400, 35000, {0, 0, 2, 0, 0, 0, 0, 0, 0}, false, 0, 0, 0}, "earth.jpg", 7, BodyFixed, -800, 200, -60, 3.5f, -1, 2, 0, 0, 0, false},
    {1, 1, "Level 1 - Welcome to Void Sentry", 13, DestroyAll, 0, 0, 0, 0, 0, 0, {0, 0, {}, false, 0, 0, 0}, "vudariia.jpg", 3, BodyFixed, 38, 64, -60, 3.5f, 0, 0, 0, 0, 0, false},
    {1, 2, "Level 2 - On Patrol", 19, Defend, 0, 0, 0, 0, 0, 40, {8, 35000, {0, 0, 0, 0, 0, 0, 1, 1, 0}, false, 0, 0, 0}, "vudariia.jpg", 1, BodyFixed, 38, 64, -60, 3.5f, 0, 0, 0, 0, 0, false},
    {1, 3, "Level 3 - On Patrol Part 2", 14, Defend, 0, 0, 0, 0, 0, 60, {14, 25000, {0, 0, 0, 2, 0, 0, 0, 0, 0}, false, 0, 0, 0}, "vudariia.jpg", 4, BodyFixed, 38, 64, -60, 3.0f, 0, 0, 0, 0, 0, false},
    {1, 4, "Level 4 - Into the Lions Den", 12, DestroyAll, 0, 0, 0, 0, 0, 100, {32, 500000, {0, 0, 0, 2, 2, 0, 0, 0, 0}, true, 5, 2, 1000}, "mm.jpg", 1, BodyFixed, 90, 24, -60, 2.2f, 0, 0, 0, 0, 0, false},
    {1, 5, "Level 5 - Lords of Polis Raid", 12, Collect, 0, 0, 0, 0, 24, 250, {400, 21000, {0, 0, 0, 2, 2, 0, 0, 0, 0}, true, 2, 0, 4000}, "moon.jpg", 6, BodyFixed, 90, 94, -60, 2.5f, 0, 0, 0, 0, 0, false},
    {1, 6, "Level 6 - End of the Road", 11, DestroyTarget, 0, 0, 0, 0, 0, 0, {140, 60000, {0, 0, 0, 2, 2, 0, 0, 0, 0}, true, 2, 0, 0}, "moon.jpg", 2, BodyFixed, -90, -174, -60, 2.2f, -1, 1, 0, 0, 0, false},
    {1, 7, "Level 7 - Rondevous", 12, Defend, 0, 0, 4, 0, 0, 20, {64, 12000, {0, 0, 0, 2, 2, 0, 0, 0, 0}, false, 0, 0, 0}, "mm.jpg", 3, BodyFixed, 38, 64, -60, 2.2f, 0, 0, 0, 0, 0, false},
    {1, 8, "Level 8 - Bring it on", 10, DestroyAll, 0, 0, 0, 0, 0, 0, {0, 0, {}, false, 0, 0, 0}, "mm.jpg", 3, BodyAtTarget, 0, 0, -60, 3.5f, 0, 0, 0, 0, 0, false},
    {1, 9, "Level 9 - Race Home", 9, ReachPoint, -5900, 10, 0, 0, 0, 400, {30, 30000, {0, 0, 0, 2, 2, 0, 0, 0, 0}, false, 0, 0, 0}, "vudariia.jpg", 6, BodyAtTarget, 0, 0, -60, 2.5f, 0, 0, 0, 0, 0, false},
    {1, 10, "Level 10 - Never Surrender", 11, ReachPoint, 3500, -3500, 0, 0, 0, 400, {42, 10000, {0, 0, 0, 2, 2, 0, 0, 0, 0}, false, 0, 0, 0}, "moon.jpg", 6, BodyAtTarget, 0, 0, -60, 2.5f, 0, 0, 0, 0, 0, false},
    {1, 11, "Level 11 - Battle at the Moon", 15, DestroyAll, 0, 0, 0, 0, 0, 0, {100, 8000, {4, 0, 4, 2, 2, 4, 1, 1, 0}, false, 0, 0, 0}, "spaceport2.jpg", 4, BodyFixed, -400, 5, -120, 8.0f, 0, 0, 4, 150, 6, true},
    {1, 12, "Level 12 - The Spaceport", 3, DestroyAll, 0, 0, 0, 0, 0, 0, {70, 900000, {0, 0, 0, 2, 2, 0, 0, 0, 0}, true, 10, 2, 0}, "spaceport.jpg", 6, BodyFixed, 1400, -20, -120, 8.0f, 0, 0, 4, 150, 6, true},
    {1, 13, "Level 13 - The Final Battle", 4, DestroyAll, 0, 0, 0, 0, 0, 0, {90, 900000, {0, 0, 0, 2, 2, 0, 0, 0, 0}, true, 10, 2, 0}, "spaceport.jpg", 6, BodyFixed, 300, -20, -120, 8.0f, 0, 0, 4, 150, 6, true},
    {1, 14, "Level 14 - The Last Guardian", 7, DestroyTarget, 0, 0, 0, 0, 0, 0, {400, 75000, {0, 0, 0, 2, 2, 0, 0, 0, 0}, true, 2, 0, 0}, "spaceport.jpg", 2, BodyFixed, 5, 120, -120, 8.0f, -1, 2, 0, 0, 0, false},
    {2, 1, "Level 1 - Welcome to Void Sentry", 13, DestroyAll, 0, 0, 0, 0, 0, 0, {0, 0, {}, false, 0, 0, 0}, "spaceport.jpg", 1, BodyFixed, 38, 64, -120, 8.0f, 0, 0, 0, 0, 0, false},
    {2, 2, "Level 2 - Cloaking 101", 11, ReachPoint, 1400, 0, 0, 0, 0, 0, {0, 0, {}, false, 0, 0, 0}, "spaceport.jpg", 1, BodyAtTarget, 0, 0, -120, 8.0f, 0, 0, 0, 0, 0, false},
    {2, 3, "Level 3 - To the border", 11, ReachPoint, 2800, 2800, 0, 0, 0, 300, {50, 25000, {0, 0, 0, 0, 0, 0, 0, 2, 0}, false, 0, 0, 0}, "moon.jpg", 1, BodyAtTarget, 0, 0, -60, 3.0f, 0, 0, 0, 0, 0, false},
    {2, 4, "Level 4 - On the Job", 6, ReachPoint, 3000, -800, 0, 0, 0, 400, {140, 80000, {0, 0, 0, 0, 0, 0, 0, 2, 0}, true, 4, 0, 0}, "mm.jpg", 6, BodyAtTarget, 0, 0, -60, 2.2f, 0, 0, 0, 0, 0, false},
    {2, 5, "Level 5 - Taking Candy from a baby", 2, Collect, 0, 0, 0, 0, 36, 400, {60, 80000, {0, 0, 0, 0, 2, 0, 0, 0, 0}, true, 1, 1, 0}, "mm.jpg", 6, BodyFixed, 80, -20, -60, 2.2f, 0, 0, 0, 0, 0, false},
    {2, 6, "Level 6 - Starting of the War", 5, ReachPoint, -3800, 0, 0, 0, 0, 300, {0, 0, {}, false, 0, 0, 0}, "moon.jpg", 6, BodyAtTarget, 0, 0, -60, 2.5f, 0, 0, 0, 0, 0, false},
    {2, 7, "Level 7 - Unknown", 3, DestroyTarget, 0, 0, 0, 0, 0, 0, {400, 45000, {0, 0, 0, 0, 0, 0, 2, 0, 0}, false, 0, 0, 0}, "spaceport.jpg", 6, BodyFixed, 28, 64, -120, 8.0f, -1, 1, 0, 0, 0, false},
    {2, 8, "Level 8 - Escort", 9, DestroyAll, -50, 0, 0, 0, 0, 20, {108, 500000, {0, 2, 0, 0, 0, 0, 2, 2, 0}, true, 10, 2, 0}, "spaceport.jpg", 4, BodyAtTarget, 0, 0, -120, 8.0f, 0, 0, 0, 0, 0, false},
    {2, 9, "Level 9 - Surround and Conquer", 10, DestroyAll, 0, 0, 0, 0, 0, 50, {105, 120000, {0, 0, 0, 2, 2, 0, 0, 0, 0}, true, 12, 1, 0}, "earth.jpg", 3, BodyFixed, 38, 64, -60, 3.0f, 0, 0, 6, 50, 6, false},
    {2, 10, "Level 10 - Battle at the Moon", 11, DestroyAll, 0, 0, 0, 0, 0, 0, {150, 1000000, {0, 2, 0, 3, 3, 0, 2, 2, 0}, true, 40, 10, 0}, "moon.jpg", 3, BodyFixed, 400, 500, -60, 2.5f, 0, 0, 6, 50, 6, false},
    {2, 11, "Level 11 - Earth Rebuked", 14, DestroyAll, 0, 0, 0, 0, 0, 0, {180, 75000, {5, 2, 0, 3, 3, 5, 2, 2, 0}, true, 10, 2, 0}, "earth.jpg", 3, BodyFixed, 450, 450, -60, 3.5f, 0, 0, 6, 100, 6, false},
    {2, 12, "Level 12 - Trouble at Home", 8, ReachPoint, -4000, 600, 0, 0, 0, 400, {140, 100000, {0, 0, 0, 0, 0, 0, 2, 0, 0}, false, 0, 0, 0}, "spaceport.jpg", 3, BodyAtTarget, 0, 0, -120, 8.0f, 0, 0, 0, 0, 0, false},
    {2, 13, "Level 13 - Final Defense", 8, DestroyAll, 0, 0, 0, 0, 0, 0, {144, 6000, {0, 0, 1, 0, 0, 0, 0, 0, 0}, true, 4, 0, 0}, "spaceport.jpg", 4, BodyFixed, -10, -25, -120, 8.0f, 0, 0, 6, 250, 6, false},
    {2, 14, "Level 14 - The Source", 11, DestroyTarget, 0, 0, 0, 0, 0, 0, {400, 70000, {0, 0, 1, 0, 0, 0, 0, 2, 2}, true, 2, 0, 0}, "mm.jpg", 4, BodyFixed, 28, 64, -120, 2.3f, -1, 2, 0, 0, 0, false},
    {3, 1, "Level 1 - Welcome to Void Sentry", 13, DestroyAll, 0, 0, 0, 0, 0, 0, {0, 0, {}, false, 0, 0, 0}, "vudariia.jpg", 5, BodyFixed, 38, 64, -60, 3.5f, 0, 0, 0, 0, 0, false},
    {3, 2, "Level 2 - A Power Failure", 10, Defend, 0, 0, 0, 7500, 0, 400, {30, 45000, {0, 0, 0, 0, 0, 0, 2, 2, 0}, false, 0, 0, 0}, "mm.jpg", 2, BodyFixed, 38, 64, -60, 3.5f, 0, 0, 0, 0, 0, false},
    {3, 3, "Level 3 - The Chase", 10, Tail, 500, 2600, 0, 0, 0, 400, {14, 40000, {0, 0, 0, 0, 0, 0, 0, 2, 0}, false, 0, 0, 0}, "spaceport.jpg", 3, BodyAtTargetPoint, 0, 0, 0, 3.0f, 0, 0, 0, 0, 0, false},
    {3, 4, "Level 4 - The Delivery", 6, ReachPoint, -3000, 0, 0, 0, 0, 400, {100, 40000, {0, 0, 0, 0, 0, 0, 2, 2, 0}, true, 3, 0, 0}, "spaceport2.jpg", 3, BodyAtTarget, 0, 0, -120, 5.0f, 0, 0, 0, 0, 0, false},
    {3, 5, "Level 5 - Protect The General", 9, Escort, 1350, 200, 0, 0, 0, 40, {200, 60000, {0, 0, 0, 0, 0, 0, 2, 2, 0}, true, 5, 0, 0}, "moon.jpg", 4, BodyAtTarget, 0, 0, -60, 2.5f, 0, 0, 0, 0, 0, false},
    {3, 6, "Level 6 - On the Run", 13, ReachPoint, 4000, 4000, 0, 0, 0, 400, {200, 60000, {0, 0, 0, 0, 0, 0, 2, 2, 0}, true, 1, 0, 0}, "spaceport2.jpg", 4, BodyAtTarget, 0, 0, -60, 3.0f, 0, 0, 0, 0, 0, false},
    {3, 7, "Level 7 - Unknown Origin", 8, DestroyTarget, 0, 0, 0, 0, 0, 0, {400, 25000, {0, 0, 2, 0, 0, 0, 0, 0, 0}, false, 0, 0, 0}, "mm.jpg", 5, BodyFixed, 89, 14, -60, 3.0f, -1, 1, 0, 0, 0, false},
    {3, 8, "Level 8 - Supply Run", 13, Collect, 0, 0, 0, 0, 31, 30, {400, 15000, {0, 2, 0, 0, 0, 0, 2, 2, 0}, true, 2, 0, 2000}, "earth.jpg", 6, BodyFixed, 38, 64, -60, 3.0f, 0, 0, 0, 0, 0, false},
    {3, 9, "Level 9 - David and Goliath", 11, DestroyAll, 0, 0, 0, 0, 0, 50, {98, 54000, {0, 2, 0, 0, 0, 0, 0, 2, 0}, true, 8, 2, 500}, "earth.jpg", 6, BodyFixed, 38, 64, -60, 3.0f, 0, 0, 0, 0, 0, false},
    {3, 10, "Level 10 - Some old friends", 13, DestroyAll, 0, 0, 0, 0, 0, 50, {98, 50000, {0, 0, 2, 0, 0, 0, 0, 0, 0}, true, 8, 2, 0}, "moon.jpg", 6, BodyFixed, -24, 124, -60, 2.5f, 0, 0, 0, 0, 0, false},
    {3, 11, "Level 11 - Crossing enemy Lines", 9, DestroyAll, 0, 0, 0, 0, 0, 0, {80, 8000, {0, 2, 3, 0, 0, 0, 2, 2, 0}, false, 0, 0, 0}, "mm.jpg", 7, BodyFixed, -8, 124, -60, 2.2f, 0, 0, 0, 0, 0, false},
    {3, 12, "Level 12 - The Slaughter", 7, DestroyAll, 0, 0, 0, 0, 0, 0, {180, 800000, {0, 2, 0, 0, 0, 0, 2, 2, 0}, true, 80, 20, 0}, "mm.jpg", 7, BodyFixed, -1000, -250, -60, 2.2f, 0, 0, 6, 150, 6, true},
    {3, 13, "Level 13 - No Survivors", 3, DestroyAll, 0, 0, 0, 0, 0, 0, {130, 6000, {0, 2, 0, 0, 0, 0, 2, 2, 0}, false, 0, 0, 0}, "Vudariia.jpg", 7, BodyFixed, -1000, -250, -60, 3.5f, 0, 0, 6, 150, 6, true},
    {3, 14, "Level 14 - The Trip Home", 18, DestroyTarget, 0, 0, 0, 0, 0, 0, {400, 18000, {0, 0, 2, 0, 0, 0, 0, 0, 0}, true, 2, 0, 0}, "mm.jpg", 7, BodyFixed, 100, -25, -60, 2.2f, -1, 1, 0, 0, 0, false},
};
// clang-format on
