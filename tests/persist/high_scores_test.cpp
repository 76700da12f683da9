// The Survival high-score file: its format, names, the checks made before it is applied, and the
// file shipped with the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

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
std::string sampleWithLine(int number, const std::string& value) {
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

TEST_F(HighScoreTest, RefusesABadFileAndKeepsTheLists) {
  struct Case {
    int line;
    std::string value;
  };
  const Case cases[] = {
      {1, std::string(30, 'x')},  // a name longer than an entry holds
      {5, "Bad\x07Name"},        {2, "-1"}, {7, "-0.5"}, {7, "nan"}, {4, "4"}, {80, "-1"}, {42, "99999999999"},
  };
  for (const Case& c : cases) {
    HighScores kept = sampleScores();
    kept.killers[3].kills = 555;
    EXPECT_FALSE(parseHighScores(sampleWithLine(c.line, c.value), kept)) << "line " << c.line;
    EXPECT_EQ(kept.killers[3].kills, 555) << "line " << c.line;
  }
  std::string text = formatHighScores(sampleScores());
  text.erase(text.rfind('\n', text.size() - 2) + 1);  // 79 lines
  HighScores kept = sampleScores();
  EXPECT_FALSE(parseHighScores(text, kept));

  writeFile(userSaveDir() + "misc.z", text);
  gHighScores = sampleScores();
  EXPECT_FALSE(readHighScores());
  expectSameScores(gHighScores, sampleScores());
}

TEST_F(HighScoreTest, ReadsWindowsLineEndsAndAnEmptyName) {
  std::string text = sampleWithLine(1, "");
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
