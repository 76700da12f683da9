// Saved-game slots: the file format, the checks made before a slot is applied, the slot summary,
// and loading into the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "audio/sound_catalogue.h"
#include "audio/sound_playback.h"
#include "audio/sound_table.h"
#include "audio/wav_writer.h"
#include "core/input.h"
#include "persist/save_slots.h"
#include "persist/user_dirs.h"
#include "persist_fixture.h"

namespace persisttest {
namespace {

// The sample game as the game writes it: 24 lines, "%d" and "%f".
constexpr const char* kSampleSlot =
    "3\n12\n2\n1\n2500.250000\n4\n3.000000\n"
    "2.000000\n3.000000\n4.000000\n5.000000\n8.000000\n"
    "1\n3170\n4000\n-7\n3\n"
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
std::string sampleWithLine(int number, const std::string& value) {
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
  lines[5] = "+4";
  lines[13] = "3170.9";  // a real where an integer belongs is truncated
  lines[15] = "";        // no number reads as 0
  lines[23] = "0.13 degrees";
  SavedGame loose;
  ASSERT_TRUE(parseSaveSlot(joinLines(lines), loose));
  SavedGame expected = sampleGame();
  expected.game.reservedCounter = 0;
  expectSameSavedGame(loose, expected);
}

TEST_F(SaveSlotTest, Line17HoldsTheAttributePointsThatCount) {
  SavedGame read;
  ASSERT_TRUE(parseSaveSlot(sampleWithLine(7, "6.000000"), read));
  EXPECT_EQ(read.game.attributePoints, 3);
  ASSERT_TRUE(parseSaveSlot(sampleWithLine(17, "5"), read));
  EXPECT_EQ(read.game.attributePoints, 5);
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
    EXPECT_FALSE(parseSaveSlot(sampleWithLine(c.line, c.value), saved)) << "line " << c.line << " = " << c.value;
    EXPECT_EQ(saved.game.score, 12345) << "line " << c.line;
  }
}

TEST_F(SaveSlotTest, RefusesShortFilesLongLinesAndEmptySlots) {
  const std::vector<std::string> lines = splitLines(kSampleSlot);
  SavedGame saved;
  EXPECT_FALSE(parseSaveSlot(joinLines({lines.begin(), lines.begin() + 10}), saved));
  EXPECT_FALSE(parseSaveSlot(joinLines({lines.begin(), lines.begin() + 23}), saved));
  EXPECT_FALSE(parseSaveSlot("", saved));
  EXPECT_FALSE(parseSaveSlot(sampleWithLine(16, std::string(80, '7')), saved));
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
      sampleWithLine(18, "250"),                       // a volume out of range, late in the file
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

TEST_F(SaveSlotTest, AMissingSlotFourStopsTheSummaryThere) {
  std::filesystem::remove(dataDir() + "/Save/sv4.z");  // nothing to seed it from either
  applySavedGame(sampleGame());
  ASSERT_TRUE(saveGame(0));
  std::filesystem::remove(slotPath(3));
  writeFile(slotPath(2), "1\n5\n0\n");

  const SlotSummaryEntry previous{true, 2, 9, 1};
  SlotSummary summary;
  summary.fill(previous);
  EXPECT_FALSE(checkSaveSlots(summary));
  EXPECT_TRUE(summary[0].used);
  EXPECT_EQ(summary[0].race, LordsOfPolis);
  EXPECT_EQ(summary[0].levelIndex, 12);
  EXPECT_FALSE(summary[1].used);
  EXPECT_EQ(summary[2].race, 1);
  EXPECT_EQ(summary[2].levelIndex, 5);
  for (std::size_t slot : {3u, 4u, 5u}) {
    EXPECT_TRUE(summary[slot].used) << slot;
    EXPECT_EQ(summary[slot].levelIndex, previous.levelIndex) << slot;
  }
  // Once the slot is written again, every slot reads.
  ASSERT_TRUE(saveGame(3));
  EXPECT_TRUE(checkSaveSlots(summary));
  EXPECT_FALSE(summary[5].used);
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
