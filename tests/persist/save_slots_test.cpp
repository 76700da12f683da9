// Saved-game slots: the file format, the checks made before a slot is applied, the slot summary,
// and loading into the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "audio/sound_catalogue.h"
#include "audio/sound_playback.h"
#include "audio/sound_table.h"
#include "audio/wav_writer.h"
#include "combat/experience.h"
#include "combat/world.h"
#include "core/input.h"
#include "core/ship_ladder.h"
#include "persist/file_problems.h"
#include "persist/save_slots.h"
#include "persist/user_dirs.h"
#include "persist_fixture.h"
#include "render/particles.h"

namespace persisttest {
namespace {

// The sample game as the game writes it: 24 lines, "%d" and "%f".
constexpr const char* kSampleSlot =
    "3\n12\n2\n1\n15000.250000\n5\n3.000000\n"
    "2.000000\n3.000000\n4.000000\n5.000000\n8.000000\n"
    "1\n17170\n35000\n-7\n3\n"
    "35\n0\n0\n0\n1\n1\n0.130000\n";

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    lines.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  return lines;
}

std::string joinLines(const std::vector<std::string>& lines, const char* ending = "\n") {
  std::string text;
  for (const std::string& line : lines) text += line + ending;
  return text;
}

// The sample slot with one line (1-based) replaced.
std::string slotWithLine(int number, const std::string& value) {
  std::vector<std::string> lines = splitLines(kSampleSlot);
  lines[std::size_t(number - 1)] = value;
  return joinLines(lines);
}

class SaveSlotTest : public PersistTest {
 protected:
  void SetUp() override {
    PersistTest::SetUp();
    shipSaveFiles();
  }
  std::string slotPath(int slot) const { return userSaveDir() + slotFileName(slot); }
};

TEST_F(SaveSlotTest, WritesTheTwentyFourLinesInTheirOrder) { EXPECT_EQ(formatSaveSlot(sampleGame()), kSampleSlot); }

TEST_F(SaveSlotTest, EveryFieldSurvivesAWriteAndARead) {
  SavedGame read;
  ASSERT_TRUE(parseSaveSlot(formatSaveSlot(sampleGame()), read));
  expectSameSavedGame(read, sampleGame());
  // The defaults of a new game too (every flag the other way round).
  SavedGame fresh;
  fresh.turnRate = kMinTurnRate;
  ASSERT_TRUE(parseSaveSlot(formatSaveSlot(fresh), read));
  expectSameSavedGame(read, fresh);
}

TEST_F(SaveSlotTest, ReadsWindowsLineEndsAndTakesTheLeadingNumberOfALine) {
  SavedGame read;
  ASSERT_TRUE(parseSaveSlot(joinLines(splitLines(kSampleSlot), "\r\n"), read));
  expectSameSavedGame(read, sampleGame());

  std::vector<std::string> lines = splitLines(kSampleSlot);
  lines[1] = "  12 Level twelve";  // blanks before, text after the number
  lines[5] = "+5";
  lines[13] = "17170.9";  // a real where an integer belongs is truncated
  lines[15] = "";         // no number reads as 0
  lines[23] = "0.13 degrees";
  SavedGame loose;
  ASSERT_TRUE(parseSaveSlot(joinLines(lines), loose));
  SavedGame expected = sampleGame();
  expected.game.reservedCounter = 0;
  expectSameSavedGame(loose, expected);
}

TEST_F(SaveSlotTest, Line17HoldsTheAttributePointsThatCount) {
  SavedGame read;
  ASSERT_TRUE(parseSaveSlot(slotWithLine(7, "6.000000"), read));
  EXPECT_EQ(read.game.attributePoints, 3);
  ASSERT_TRUE(parseSaveSlot(slotWithLine(17, "1"), read));
  EXPECT_EQ(read.game.attributePoints, 1);
}

TEST_F(SaveSlotTest, RefusesAValueOutOfRangeAndKeepsWhatItHad) {
  struct Case {
    int line;
    const char* value;
  };
  const Case cases[] = {
      {1, "4"},         {1, "-1"},           {2, "14"},        {2, "-1"},        {3, "3"},
      {4, "4"},         {5, "-0.5"},         {5, "inf"},       {5, "1e80"},      {6, "-1"},
      {7, "-1.000000"}, {8, "0.000000"},     {9, "8.5"},       {12, "9.000000"}, {10, "nan"},
      {14, "-1"},       {14, "99999999999"}, {15, "-50"},      {17, "-2"},       {18, "101"},
      {19, "-1"},       {24, "0.060000"},    {24, "0.180000"}, {24, "1e400"},
  };
  for (const Case& c : cases) {
    SavedGame saved = sampleGame();
    saved.game.score = 12345;  // a value the refused text does not hold
    EXPECT_FALSE(parseSaveSlot(slotWithLine(c.line, c.value), saved)) << "line " << c.line << " = " << c.value;
    EXPECT_EQ(saved.game.score, 12345) << "line " << c.line;
  }
}

TEST_F(SaveSlotTest, RefusesShortFilesLongLinesAndEmptySlots) {
  const std::vector<std::string> lines = splitLines(kSampleSlot);
  SavedGame saved;
  EXPECT_FALSE(parseSaveSlot(joinLines({lines.begin(), lines.begin() + 10}), saved));
  EXPECT_FALSE(parseSaveSlot(joinLines({lines.begin(), lines.begin() + 23}), saved));
  EXPECT_FALSE(parseSaveSlot("", saved));
  EXPECT_FALSE(parseSaveSlot(slotWithLine(16, std::string(80, '7')), saved));
  EXPECT_FALSE(parseSaveSlot("NONE\n", saved));
  // The last line may lack its line end; lines past the 24th are never read.
  std::string unterminated = kSampleSlot;
  unterminated.pop_back();
  EXPECT_TRUE(parseSaveSlot(unterminated, saved));
  EXPECT_TRUE(parseSaveSlot(std::string(kSampleSlot) + "anything\n", saved));
}

TEST_F(SaveSlotTest, SaveThenLoadRestoresTheGameTheSoundAndTheTurnRate) {
  applySavedGame(sampleGame());
  currentGame().survival = false;
  ASSERT_TRUE(saveGame(4));
  EXPECT_EQ(readFile(slotPath(4)), kSampleSlot);

  applySavedGame(SavedGame{});
  currentGame().survivalSeconds = 42.0f;  // not a saved field: the load keeps it
  ASSERT_TRUE(loadGame(4));
  expectSameSavedGame(captureSavedGame(), sampleGame());
  EXPECT_EQ(currentGame().survivalSeconds, 42.0f);
  EXPECT_EQ(readFile(dataDir() + "/Save/sv5.z"), "NONE\n") << "the data directory is never written";
}

TEST_F(SaveSlotTest, ABadSlotChangesNothing) {
  applySavedGame(sampleGame());
  const std::vector<std::string> lines = splitLines(kSampleSlot);
  const std::string badSlots[] = {
      joinLines({lines.begin(), lines.begin() + 10}),  // ten lines
      slotWithLine(18, "250"),                         // a volume out of range, late in the file
      "NONE\n",
  };
  for (const std::string& bad : badSlots) {
    writeFile(slotPath(1), bad);
    EXPECT_FALSE(loadGame(1)) << bad;
    expectSameSavedGame(captureSavedGame(), sampleGame());
  }
  EXPECT_FALSE(loadGame(-1));
  EXPECT_FALSE(loadGame(kSaveSlots));
  EXPECT_FALSE(saveGame(kSaveSlots));
}

TEST_F(SaveSlotTest, TheSummaryTakesLinesOneToThreeAndNoneMarksAnEmptySlot) {
  struct Case {
    const char* text;
    bool ok;
    bool used;
    int race, levelIndex, difficulty;
  };
  const Case cases[] = {
      {"NONE\n", true, false, 0, 0, 0},         {"NONE", true, false, 0, 0, 0},
      {"NONEsense\n2\n", true, false, 0, 0, 0}, {"NONE 3\n5\n1\n", true, false, 0, 0, 0},
      {"2\n7\n1\n", true, true, 2, 7, 1},       {"1\r\n13\r\n0\r\n", true, true, 1, 13, 0},
      {kSampleSlot, true, true, 3, 12, 2},      {"NON\n", false, false, 0, 0, 0},
      {"2\n7\n", false, false, 0, 0, 0},        {"5\n7\n1\n", false, false, 0, 0, 0},
      {"2\n14\n1\n", false, false, 0, 0, 0},    {"", false, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SlotSummaryEntry entry{true, 3, 3, 2};
    const SlotSummaryEntry before = entry;
    ASSERT_EQ(parseSlotSummary(c.text, entry), c.ok) << c.text;
    if (!c.ok) {
      EXPECT_EQ(entry.race, before.race) << c.text;
      continue;
    }
    EXPECT_EQ(entry.used, c.used) << c.text;
    if (!c.used) continue;
    EXPECT_EQ(entry.race, c.race) << c.text;
    EXPECT_EQ(entry.levelIndex, c.levelIndex) << c.text;
    EXPECT_EQ(entry.difficulty, c.difficulty) << c.text;
  }
}

// Issue 35, fault 1: every slot is read and judged on its own. A damaged slot anywhere in the list
// shows as damaged (never empty, never a game), and every other slot shows what it holds.
TEST_F(SaveSlotTest, EachSlotIsJudgedOnItsOwn) {
  const std::vector<std::string> lines = splitLines(kSampleSlot);
  const struct {
    const char* what;
    std::string text;
  } damages[] = {
      {"an empty file", ""},
      {"ten lines", joinLines({lines.begin(), lines.begin() + 10})},
      {"a volume out of range on line 18", slotWithLine(18, "250")},
      {"a side out of range on line 1", slotWithLine(1, "7")},
      {"binary garbage", std::string("\x7f"
                                     "ELF\x02\x01\x01\0\0\0",
                                     10)},
      {"a line far too long", std::string(4096, '1')},
      {"NON instead of NONE", "NON\n"},
  };
  SavedGame vudariian = sampleGame();
  vudariian.game.race = Vudariian;
  vudariian.game.levelIndex = 7;
  vudariian.game.difficulty = Hard;
  for (const auto& damage : damages) {
    for (int bad : {0, 2, 5}) {
      const std::string context = std::string(damage.what) + " in slot " + std::to_string(bad + 1);
      for (int slot = 0; slot < kSaveSlots; ++slot) writeFile(slotPath(slot), "NONE\n");
      writeFile(slotPath(bad), damage.text);
      const int good = (bad + 1) % kSaveSlots, other = (bad + 3) % kSaveSlots;
      writeFile(slotPath(good), formatSaveSlot(vudariian));
      writeFile(slotPath(other), kSampleSlot);

      SlotSummary summary;
      summary.fill(SlotSummaryEntry{true, 2, 9, 1});  // what an earlier read left
      const bool quiet = checkSaveSlots(summary);
      // A damage is told once per run: the damaged file with its fault, the first time this file
      // shows this fault (two damages may read as the same fault).
      const std::string told = takeNewFileProblems();
      EXPECT_EQ(quiet, told.empty()) << context;
      if (&damage == &damages[0]) {
        EXPECT_FALSE(quiet) << context;
      }
      if (!quiet) {
        EXPECT_EQ(told.rfind(slotPath(bad) + ": ", 0), 0u) << context << ": " << told;
      }
      for (int slot = 0; slot < kSaveSlots; ++slot) {
        const SlotSummaryEntry& entry = summary[std::size_t(slot)];
        if (slot == bad) {
          EXPECT_TRUE(entry.damaged) << context;
          EXPECT_FALSE(entry.used) << context;
        } else if (slot == good) {
          EXPECT_TRUE(entry.used && !entry.damaged) << context;
          EXPECT_EQ(entry.race, Vudariian) << context;
          EXPECT_EQ(entry.levelIndex, 7) << context;
          EXPECT_EQ(entry.difficulty, Hard) << context;
        } else if (slot == other) {
          EXPECT_TRUE(entry.used) << context;
          EXPECT_EQ(entry.race, LordsOfPolis) << context;
        } else {
          EXPECT_FALSE(entry.used || entry.damaged) << context << ", slot " << slot + 1;
        }
      }
      // The good slots load as usual; the damaged one does not, and stays as it was.
      ASSERT_TRUE(loadGame(good)) << context;
      expectSameSavedGame(captureSavedGame(), vudariian);
      EXPECT_FALSE(loadGame(bad)) << context;
      EXPECT_EQ(readFile(slotPath(bad)), damage.text) << context;
    }
  }
}

// A slot the list shows is a slot that loads: lines 1..3 that read well do not make a used slot
// of one whose later lines are bad.
TEST_F(SaveSlotTest, TheListJudgesTheWholeSlot) {
  struct Case {
    std::string text;
    bool used, damaged;
  };
  const Case cases[] = {
      {"NONE\n", false, false},
      {"\xEF\xBB\xBFNONE\n", false, false},
      {kSampleSlot, true, false},
      {"2\n7\n1\n", false, true},            // lines 1..3 alone
      {slotWithLine(9, "12"), false, true},  // an attribute level past 8
      {"hello\n", false, true},
  };
  for (const Case& c : cases) {
    std::string fault = "stale";
    const SlotSummaryEntry entry = judgeSlot(c.text, &fault);
    EXPECT_EQ(entry.used, c.used) << c.text;
    EXPECT_EQ(entry.damaged, c.damaged) << c.text;
    EXPECT_EQ(fault.empty(), !c.damaged) << c.text << ": " << fault;
  }
  std::string fault;
  judgeSlot(slotWithLine(18, "250"), &fault);
  EXPECT_EQ(fault, "line 18: 250 is outside 0..100");
  judgeSlot("3\n12\n", &fault);
  EXPECT_EQ(fault, "line 3: missing");
}

// A missing slot file (none shipped to seed it from) is an empty slot: nothing is there to lose.
TEST_F(SaveSlotTest, AMissingSlotIsEmptyAndHidesNothing) {
  std::filesystem::remove(dataDir() + "/Save/sv4.z");
  applySavedGame(sampleGame());
  ASSERT_TRUE(saveGame(4));
  std::filesystem::remove(slotPath(3));
  SlotSummary summary;
  EXPECT_TRUE(checkSaveSlots(summary));
  EXPECT_FALSE(summary[3].used || summary[3].damaged);
  EXPECT_TRUE(summary[4].used);
  EXPECT_EQ(summary[4].levelIndex, 12);
}

// A damaged slot is reported (on stderr, naming the file and the fault) when it is first found,
// not again at every later read of the list.
TEST_F(SaveSlotTest, ADamagedSlotIsReportedOnceAndKeptAsItIs) {
  writeFile(slotPath(1), slotWithLine(18, "250"));
  SlotSummary summary;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(checkSaveSlots(summary));
  const std::string first = testing::internal::GetCapturedStderr();
  EXPECT_NE(first.find(slotPath(1)), std::string::npos) << first;
  EXPECT_NE(first.find("line 18: 250 is outside 0..100"), std::string::npos) << first;
  testing::internal::CaptureStderr();
  EXPECT_TRUE(checkSaveSlots(summary));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(summary[1].damaged);
  EXPECT_EQ(readFile(slotPath(1)), slotWithLine(18, "250"));
}

// Saving over a damaged slot (the menu asks first) keeps a copy of the damaged file beside it.
TEST_F(SaveSlotTest, SavingOverADamagedSlotKeepsACopyOfIt) {
  const std::string damaged = slotWithLine(3, "9");
  writeFile(slotPath(1), damaged);
  applySavedGame(sampleGame());
  std::string why = "stale";
  ASSERT_TRUE(saveGame(1, &why));
  EXPECT_EQ(why, "");
  EXPECT_EQ(readFile(slotPath(1)), kSampleSlot);
  const std::vector<std::string> copies = damagedCopiesOf(userSaveDir(), "sv2.z");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(readFile(userSaveDir() + copies[0]), damaged);
  // A good slot is simply replaced.
  ASSERT_TRUE(saveGame(1));
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(userSaveDir())) ++files;
  EXPECT_EQ(files, 7u + 1u);  // six slots, the score file and the one copy
}

// Issue 35, fault 9: a save that fails says why, so the game can show "Could not save: <why>".
TEST_F(SaveSlotTest, ASaveThatFailsSaysWhy) {
  std::filesystem::remove(slotPath(2));
  std::filesystem::create_directories(slotPath(2));  // a folder where the slot's file belongs
  std::string why;
  EXPECT_FALSE(saveGame(2, &why));
  EXPECT_NE(why.find("not a regular file but a directory"), std::string::npos) << why;

  const std::string file = root() + "/not-a-folder";
  writeFile(file, "x");
  setSaveDirectoryOverride(file);  // --save-dir naming a file
  testing::internal::CaptureStderr();
  EXPECT_FALSE(saveGame(0, &why));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(why, "no folder for saved games can be used");
  setSaveDirectoryOverride("");
}

// Issue 35, fault 7: every field is checked against what the game can reach. Beyond the plain
// ranges, a slot holds no more ship levels or attribute points than the ladder granted up to its
// level floor, so that the level-ups after loading can never take a value past them.
TEST_F(SaveSlotTest, RefusesWhatTheGameCannotReach) {
  struct Case {
    int line;
    const char* value;
    const char* fault;
  };
  const Case cases[] = {
      {17, "2147483647", "line 17: 2147483647 is outside 0..35"},
      {6, "2147483647", "line 6: 2147483647 is outside 0..9"},
      {6, "10", "line 6: 10 is outside 0..9"},
      {6, "6", "line 6: ship level 6 is more than the 5 reached at the level floor 15000.250000"},
      {17, "4", "line 17: 21 attribute points held (spent and unspent) are more than the 20 granted"},
      {5, "1499", "line 6: ship level 5 is more than the 2 reached at the level floor 1499.000000"},
      {5, "300000.5", "line 5: 300000.500000 is outside 0..300000"},
      {14, "1000000001", "line 14: 1000000001 is outside 0..1000000000"},
      {14, "2147483647", "line 14: 2147483647 is outside 0..1000000000"},
      {15, "300001", "line 15: 300001 is outside 0..300000"},
      {8, "2.500000", "line 8: 2.500000 is not a whole level"},
      {12, "8.000001", "line 12: 8.000001 is outside 1..8"},
  };
  for (const Case& c : cases) {
    SavedGame saved;
    std::string fault;
    EXPECT_FALSE(parseSaveSlot(slotWithLine(c.line, c.value), saved, &fault)) << c.line << " = " << c.value;
    EXPECT_EQ(fault.rfind(c.fault, 0), 0u) << c.line << " = " << c.value << ": " << fault;
  }
}

// Issue 35, fault 7: a game loaded at any of the limits plays on (all the experience there is,
// every level-up that brings, every point spent) and still saves as a slot that loads again, the
// same.
TEST_F(SaveSlotTest, AGameLoadedAtTheLimitsSavesAndLoadsAgainAfterPlay) {
  struct Start {
    const char* what;
    double floor;
    int shipLevel, score, points;
    float attribute;
  };
  const Start starts[] = {
      {"a new game with the most experience", 0, 0, kMaxExperience, 0, 1},
      {"the top of the ladder, every point unspent", kRegenerationScore, 9, kMaxExperience, 35, 1},
      {"the top of the ladder, every point spent", kRegenerationScore, 9, kMaxExperience, 0, 8},
      {"one rung short of the top", 100000, 8, 250000, 32, 1},
      {"a floor between rungs", 2500.5, 3, 2600, 12, 1},
  };
  for (const Start& start : starts) {
    SavedGame saved = sampleGame();
    saved.game.lastLevelScore = start.floor;
    saved.game.shipLevel = start.shipLevel;
    saved.game.score = start.score;
    saved.game.attributePoints = start.points;
    saved.game.attributeLevels.fill(start.attribute);
    writeFile(slotPath(0), formatSaveSlot(saved));
    ASSERT_TRUE(loadGame(0)) << start.what;

    gPlayer = PlayerShip();
    for (int frame = 0; frame < 30; ++frame) {
      gainExperience(kMaxExperience, Vec3());
      checkLevelUp(gPlayer);
    }
    for (int a = 0; a < AttributeCount; ++a) {
      while (raiseAttribute(gPlayer, Attribute(a))) {
      }
    }
    const CurrentGame& played = currentGame();
    EXPECT_LE(played.shipLevel, 9) << start.what;
    EXPECT_LE(played.attributePoints, 35) << start.what;
    EXPECT_EQ(played.score, kMaxExperience) << start.what;

    const SavedGame before = captureSavedGame();
    ASSERT_TRUE(saveGame(0)) << start.what;
    applySavedGame(SavedGame{});
    ASSERT_TRUE(loadGame(0)) << start.what;
    expectSameSavedGame(captureSavedGame(), before);
    EXPECT_EQ(formatSaveSlot(captureSavedGame()), readFile(slotPath(0))) << start.what;
  }
  clearParticles(gParticles);
}

// The case from issue 35: 2147483647 attribute points loaded, levelled up on resume, overflowed,
// and the next save could not be loaded. Now such a slot does not load at all.
TEST_F(SaveSlotTest, ASlotWithPointsThatWouldOverflowDoesNotLoad) {
  applySavedGame(sampleGame());
  writeFile(slotPath(0), slotWithLine(17, "2147483647"));
  EXPECT_FALSE(loadGame(0));
  expectSameSavedGame(captureSavedGame(), sampleGame());
}

// Loading plays or stops the music as the loaded settings say, at the loaded volume.
TEST_F(SaveSlotTest, LoadingStartsOrStopsTheMusic) {
  audiotest::writeWav(dataDir() + "/Sounds/theclimb.wav", 2.0);
  ASSERT_TRUE(audio::initSound(true));
  audio::sounds.musicSlot = audio::createSound("Sounds/theclimb.wav", false);
  ASSERT_NE(audio::sounds.musicSlot, audio::kNoSound);
  audio::playMusic(audio::sounds.musicSlot);
  ASSERT_TRUE(audio::isSoundPlaying(audio::sounds.musicSlot));

  SavedGame quiet = sampleGame();
  quiet.sound.musicOn = false;
  writeFile(slotPath(0), formatSaveSlot(quiet));
  SavedGame loud = sampleGame();
  loud.sound.musicOn = true;
  writeFile(slotPath(1), formatSaveSlot(loud));

  ASSERT_TRUE(loadGame(0));
  EXPECT_FALSE(audio::soundSettings.musicOn);
  EXPECT_FALSE(audio::isSoundPlaying(audio::sounds.musicSlot));
  ASSERT_TRUE(loadGame(1));
  EXPECT_TRUE(audio::soundSettings.musicOn);
  EXPECT_TRUE(audio::isSoundPlaying(audio::sounds.musicSlot));
  audio::releaseSounds();
}

}  // namespace
}  // namespace persisttest
