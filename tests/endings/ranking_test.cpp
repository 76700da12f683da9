// Where a finished Survival run enters "Best Killers" and "Best Escape Artists".
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "frontend/survival_result_ranking.h"

namespace {

// Ten entries per list, best first: kills 100, 90, .. 10 and times 1000, 900, .. 100 s; each
// entry's side and name tell it apart.
HighScores tenEntries() {
  // Starts from ten default entries and fills every place of both lists, so a case can place a run
  // by comparing it with known numbers.
  HighScores scores;
  for (int place = 0; place < kHighScorePlaces; ++place) {
    const auto p = std::size_t(place);
    scores.killers[p].kills = 100 - 10 * place;
    scores.killers[p].side = place % 4;
    setHighScoreName(scores.killers[p], "killer" + std::to_string(place));
    scores.escapeArtists[p].time = float(1000 - 100 * place);
    scores.escapeArtists[p].side = (place + 1) % 4;
    // The number in the name is the entry's original place, so after a shift "killer5" at place 6
    // shows that the entry moved down by one.
    setHighScoreName(scores.escapeArtists[p], "escaper" + std::to_string(place));
  }
  return scores;
}

// Builds the string from the character data, so the text ends at the first zero character.
std::string nameOf(const HighScoreEntry& entry) { return entry.name.data(); }

// One run and the place it should take in each list, where kNoPlace stands for not entering that
// list.
struct RankingCase {
  const char* what;
  SurvivalRun run;
  int killerPlace;
  int escapePlace;
};

// GoogleTest finds this by argument lookup and prints the case's text on failure; without it the
// struct would appear as raw bytes.
void PrintTo(const RankingCase& c, std::ostream* out) { *out << c.what; }

// The instances register under "Cases/Ranking", which lets the plain tests below use the suite
// name "Ranking" as well.
class Ranking : public ::testing::TestWithParam<RankingCase> {};

TEST_P(Ranking, TakesThePlaceBelowTheFirstEntryItDoesNotBeat) {
  const RankingCase& c = GetParam();
  HighScores scores = tenEntries();
  const RunPlaces places = rankRun(scores, c.run, "PILOT");
  EXPECT_EQ(places.killer, c.killerPlace);
  EXPECT_EQ(places.escape, c.escapePlace);
  EXPECT_EQ(places.onAnyList(), c.killerPlace < kNoPlace || c.escapePlace < kNoPlace);
  // rankRun changes the lists it is given, so the comparison needs a freshly built set.
  const HighScores before = tenEntries();
  // Entries above the run's place are untouched, those below moved down by one.
  auto check = [&](const HighScoreList& list, const HighScoreList& old, int place) {
    for (int k = 0; k < kHighScorePlaces; ++k) {
      const auto at = std::size_t(k);
      if (k < place) {
        EXPECT_EQ(nameOf(list[at]), nameOf(old[at])) << "place " << k;
      } else if (k > place) {
        // Here k is above place, so it is at least 1 and at - 1 cannot wrap. With 55 kills at
        // place 5, place 6 must hold "killer5" and place 9 "killer8".
        EXPECT_EQ(nameOf(list[at]), nameOf(old[at - 1])) << "place " << k;
        EXPECT_EQ(list[at].side, old[at - 1].side) << "place " << k;
      }
    }
    if (place == kNoPlace) return;
    const HighScoreEntry& own = list[std::size_t(place)];
    EXPECT_EQ(nameOf(own), "PILOT");
    // The run's entry carries both its kills and its time in either list, although each list ranks
    // by only one of them.
    EXPECT_EQ(own.kills, c.run.kills);
    EXPECT_FLOAT_EQ(own.time, c.run.seconds);
    EXPECT_EQ(own.side, c.run.side);
  };
  check(scores.killers, before.killers, places.killer);
  check(scores.escapeArtists, before.escapeArtists, places.escape);
}

// Only a strictly better value beats an entry. 55 kills lose to the 60 at place 4 and beat the 50
// at place 5; 450 s lose to the 500 at place 5 and beat the 400 at place 6. Tests are named by
// index because the case texts contain spaces, which GoogleTest does not accept in names.
INSTANTIATE_TEST_SUITE_P(
    Cases, Ranking,
    ::testing::Values(RankingCase{"a tie with place 9 does not enter", {10, 100.0f, 1}, kNoPlace, kNoPlace},
                      RankingCase{"better than all takes place 0", {500, 2000.0f, 2}, 0, 0},
                      RankingCase{"a tie with place 0 comes second", {100, 1000.0f, 3}, 1, 1},
                      RankingCase{"just past place 9", {11, 100.5f, 0}, 9, 9},
                      RankingCase{"only the killers", {55, 5.0f, 1}, 5, kNoPlace},
                      RankingCase{"only the escape artists", {0, 450.0f, 2}, kNoPlace, 6}),
    [](const ::testing::TestParamInfo<RankingCase>& test) { return "Case" + std::to_string(test.index); });

TEST(Ranking, TheFormerLastEntryDropsOffAndMovedEntriesKeepTheirSides) {
  HighScores scores = tenEntries();
  rankRun(scores, {500, 2000.0f, 3}, "ACE");
  for (const HighScoreEntry& entry : scores.killers) EXPECT_NE(nameOf(entry), "killer9");
  for (const HighScoreEntry& entry : scores.escapeArtists) EXPECT_NE(nameOf(entry), "escaper9");
  EXPECT_EQ(nameOf(scores.killers[1]), "killer0");
  EXPECT_EQ(scores.killers[1].side, 0);
  EXPECT_EQ(scores.killers[2].side, 1);
  // The former best escape artist was built with side (0 + 1) % 4 = 1, while the former best
  // killer had side 0.
  EXPECT_EQ(scores.escapeArtists[1].side, 1);
  EXPECT_EQ(scores.killers[0].side, 3);
}

TEST(Ranking, AnEmptyListTakesAnyRunThatBeatsNothing) {
  HighScores scores;  // ten zero entries
  // Zero kills and zero seconds only tie with the empty entries, so the lists stay empty for the
  // next run.
  const RunPlaces zero = rankRun(scores, {0, 0.0f, 0}, "NOBODY");
  EXPECT_FALSE(zero.onAnyList());
  const RunPlaces one = rankRun(scores, {1, 0.5f, 0}, "SOMEONE");
  EXPECT_EQ(one.killer, 0);
  EXPECT_EQ(one.escape, 0);
}

}  // namespace
