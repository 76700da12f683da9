// The Survival high-score file: its format, names, the checks made before it is applied, and the
// file shipped with the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "persist/high_scores.h"
#include "persist/save_slots.h"
#include "persist_fixture.h"

namespace persisttest {
namespace {

std::string nameOf(const HighScoreEntry& entry) { return entry.name.data(); }

HighScoreEntry entry(const char* name, int kills, float time, int side) {
  HighScoreEntry made;
  setHighScoreName(made, name);
  made.kills = kills;
  made.time = time;
  made.side = side;
  return made;
}

// Distinct entries everywhere, so a swapped or shifted record shows.
HighScores sampleScores() {
  HighScores scores;
  for (int place = 0; place < kHighScorePlaces; ++place) {
    const std::string number = std::to_string(place);
    scores.killers[std::size_t(place)] = entry(("Killer " + number).c_str(), 100 - place, 60.5f + place, place % 4);
    scores.escapeArtists[std::size_t(place)] =
        entry(("Escape " + number).c_str(), place, 900.25f - place, 3 - place % 4);
  }
  return scores;
}

void expectSameScores(const HighScores& actual, const HighScores& expected) {
  for (int place = 0; place < kHighScorePlaces; ++place) {
    for (const auto list : {&HighScores::killers, &HighScores::escapeArtists}) {
      const HighScoreEntry& a = (actual.*list)[std::size_t(place)];
      const HighScoreEntry& e = (expected.*list)[std::size_t(place)];
      EXPECT_EQ(a.name, e.name) << "place " << place;
      EXPECT_EQ(a.kills, e.kills) << "place " << place;
      EXPECT_FLOAT_EQ(a.time, e.time) << "place " << place;
      EXPECT_EQ(a.side, e.side) << "place " << place;
    }
  }
}

// The sample file with one line (1-based) replaced.
std::string scoresWithLine(int number, const std::string& value) {
  std::string text = formatHighScores(sampleScores());
  std::size_t start = 0;
  for (int line = 1; line < number; ++line) start = text.find('\n', start) + 1;
  return text.replace(start, text.find('\n', start) - start, value);
}

class HighScoreTest : public PersistTest {
 protected:
  void SetUp() override {
    PersistTest::SetUp();
    shipSaveFiles();
  }
};

TEST_F(HighScoreTest, EachPlaceHoldsAKillerAndThenAnEscapeArtist) {
  const std::string text = formatHighScores(sampleScores());
  const std::string start = "Killer 0\n100\n60.500000\n0\nEscape 0\n0\n900.250000\n3\nKiller 1\n99\n61.500000\n1\n";
  EXPECT_EQ(text.substr(0, start.size()), start);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 80);
  HighScores read;
  ASSERT_TRUE(parseHighScores(text, read));
  expectSameScores(read, sampleScores());
}

TEST_F(HighScoreTest, ANameOf29CharactersSurvivesTheFile) {
  const std::string longest = "Commander Of The Outer Ring 9";
  ASSERT_EQ(longest.size(), 29u);
  gHighScores = sampleScores();
  setHighScoreName(gHighScores.escapeArtists[9], longest);
  ASSERT_TRUE(writeHighScores());
  gHighScores = HighScores{};
  ASSERT_TRUE(readHighScores());
  EXPECT_EQ(nameOf(gHighScores.escapeArtists[9]), longest);
  EXPECT_EQ(nameOf(gHighScores.killers[9]), "Killer 9");
}

TEST_F(HighScoreTest, NamesAreStoredWithoutLineBreaksOrControlCharacters) {
  HighScoreEntry named;
  setHighScoreName(named, "Ace\nof\r\tSpades\x1b[2J");
  EXPECT_EQ(nameOf(named), "AceofSpades[2J");
  setHighScoreName(named, "A name that is much longer than the list can hold");
  EXPECT_EQ(nameOf(named).size(), 29u);

  // A name put into the list by other means is cleaned on the way out, so the file stays whole.
  HighScores scores = sampleScores();
  std::strcpy(scores.killers[0].name.data(), "Two\nLines");
  HighScores read;
  ASSERT_TRUE(parseHighScores(formatHighScores(scores), read));
  EXPECT_EQ(nameOf(read.killers[0]), "TwoLines");
  EXPECT_EQ(read.escapeArtists[9].kills, 9);
}

// Issue 35, fault 2: one damaged entry costs that entry only. Every entry that reads well is
// kept, before and after the damaged one; in the damaged entry's list the later entries move up
// one place and a blank one fills the last place.
TEST_F(HighScoreTest, ADamagedEntryCostsThatEntryOnly) {
  struct Case {
    int line;
    std::string value;
    bool killers;  // the damaged entry's list
    int place;
    const char* fault;
  };
  const Case cases[] = {
      {80, "9", false, 9, "lines 77-80 (escape artist 10): side '9' is not 0..3"},
      {1, std::string(30, 'x'), true, 0, "lines 1-4 (killer 1): a name of 30 bytes (at most 29)"},
      {5, "Bad\tName", false, 0, "lines 5-8 (escape artist 1): a control character in the name"},
      {5, "Bad\x07Name", false, 0, "lines 5-8 (escape artist 1): a control character in the name"},
      {42, "-3", true, 5, "lines 41-44 (killer 6): kills '-3' are not a count"},
      {42, "99999999999", true, 5, "lines 41-44 (killer 6): kills '99999999999' are not a count"},
      {7, "-0.5", false, 0, "lines 5-8 (escape artist 1): time '-0.5' is not a time"},
      {7, "nan", false, 0, "lines 5-8 (escape artist 1): time 'nan' is not a time"},
      {4, "4", true, 0, "lines 1-4 (killer 1): side '4' is not 0..3"},
      {30, std::string(80, '7'), false, 3, "lines 29-32 (escape artist 4): line 2 is longer than 79 characters"},
  };
  for (const Case& c : cases) {
    const std::string context = "line " + std::to_string(c.line) + " = " + c.value;
    HighScores read = sampleScores();
    read.killers[3].kills = 555;  // nothing of the lists in memory survives a read
    std::vector<std::string> faults;
    EXPECT_FALSE(parseHighScores(scoresWithLine(c.line, c.value), read, &faults)) << context;
    ASSERT_EQ(faults.size(), 1u) << context;
    EXPECT_EQ(faults[0], c.fault) << context;
    HighScores expected = sampleScores();
    HighScoreList& damaged = c.killers ? expected.killers : expected.escapeArtists;
    for (int place = c.place; place + 1 < kHighScorePlaces; ++place)
      damaged[std::size_t(place)] = damaged[std::size_t(place) + 1];
    damaged[kHighScorePlaces - 1] = HighScoreEntry{};
    expectSameScores(read, expected);
  }

  // A file cut short keeps every entry before the cut.
  std::string text = formatHighScores(sampleScores());
  text.erase(text.rfind('\n', text.size() - 2) + 1);  // 79 lines
  HighScores read;
  std::vector<std::string> faults;
  EXPECT_FALSE(parseHighScores(text, read, &faults));
  EXPECT_EQ(faults, std::vector<std::string>{"lines 77-80 (escape artist 10): missing"});
  EXPECT_EQ(nameOf(read.escapeArtists[8]), "Escape 8");
  EXPECT_EQ(nameOf(read.escapeArtists[9]), "");
  EXPECT_EQ(nameOf(read.killers[9]), "Killer 9");
}

// Issue 35, fault 2 end to end: after a Survival game the file is written back with every entry
// that read well (never blank entries over good ones), and a copy of the damaged file is kept
// beside it first.
TEST_F(HighScoreTest, ADamagedFileIsCopiedAndItsGoodEntriesWrittenBack) {
  const std::string damaged = scoresWithLine(80, "9");
  const std::string path = userSaveDir() + "misc.z";
  writeFile(path, damaged);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(readHighScores());
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("lines 77-80 (escape artist 10): side '9' is not 0..3"), std::string::npos) << said;
  EXPECT_NE(said.find("the 19 entries that read well are kept"), std::string::npos) << said;
  EXPECT_EQ(nameOf(gHighScores.killers[9]), "Killer 9");
  EXPECT_EQ(nameOf(gHighScores.escapeArtists[8]), "Escape 8");

  // The Survival result ranks a run into the lists and writes them on leaving.
  setHighScoreName(gHighScores.killers[0], "Newcomer");
  std::string why = "stale";
  ASSERT_TRUE(writeHighScores(&why));
  EXPECT_EQ(why, "");
  HighScores written;
  ASSERT_TRUE(parseHighScores(readFile(path), written));
  EXPECT_EQ(nameOf(written.killers[0]), "Newcomer");
  for (int place = 1; place < kHighScorePlaces; ++place)
    EXPECT_EQ(nameOf(written.killers[std::size_t(place)]), "Killer " + std::to_string(place));
  for (int place = 0; place < kHighScorePlaces - 1; ++place)
    EXPECT_EQ(nameOf(written.escapeArtists[std::size_t(place)]), "Escape " + std::to_string(place));

  const std::vector<std::string> copies = damagedCopiesOf(userSaveDir(), "misc.z");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(readFile(userSaveDir() + copies[0]), damaged);
  // A whole file is simply replaced, with no further copy.
  ASSERT_TRUE(writeHighScores());
  std::size_t damagedCopies = 0;
  for (const auto& entry : std::filesystem::directory_iterator(userSaveDir()))
    damagedCopies += entry.path().filename().string().find(".damaged-") != std::string::npos;
  EXPECT_EQ(damagedCopies, 1u);
}

// A score file that cannot be read at all is never replaced (its entries may be good), and the
// write says why.
TEST_F(HighScoreTest, AnUnreadableFileIsNotReplaced) {
  const std::string path = userSaveDir() + "misc.z";
  std::filesystem::remove(path);
  std::filesystem::create_directories(path);
  gHighScores = sampleScores();
  std::string why;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(readHighScores());
  EXPECT_FALSE(writeHighScores(&why));
  testing::internal::GetCapturedStderr();
  EXPECT_NE(why.find("cannot be read to keep a copy of it (not a regular file but a directory)"), std::string::npos)
      << why;
  expectSameScores(gHighScores, sampleScores());
}

TEST_F(HighScoreTest, ReadsWindowsLineEndsAndAnEmptyName) {
  std::string text = scoresWithLine(1, "");
  std::string windows;
  for (char c : text) windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
  HighScores read;
  ASSERT_TRUE(parseHighScores(windows, read));
  EXPECT_EQ(nameOf(read.killers[0]), "");
  EXPECT_EQ(nameOf(read.killers[1]), "Killer 1");
}

// The files the content generator ships read back as the game reads them.
TEST(ShippedSaveFiles, ReadBackAsTheGameReadsThem) {
  const char* data = std::getenv("VS_DATA_DIR");
  ASSERT_NE(data, nullptr);
  HighScores shipped;
  ASSERT_TRUE(parseHighScores(readFile(std::string(data) + "/Save/misc.z"), shipped));
  EXPECT_GT(shipped.killers[0].kills, shipped.killers[9].kills);
  EXPECT_GT(shipped.escapeArtists[0].time, shipped.escapeArtists[9].time);
  for (int slot = 0; slot < kSaveSlots; ++slot) {
    SlotSummaryEntry entry{true};
    ASSERT_TRUE(parseSlotSummary(readFile(std::string(data) + "/Save/" + slotFileName(slot)), entry)) << slot;
    EXPECT_FALSE(entry.used) << slot;
  }
}

}  // namespace
}  // namespace persisttest
