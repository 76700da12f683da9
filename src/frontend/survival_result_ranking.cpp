#include "frontend/survival_result_ranking.h"

namespace {

using Beats = bool (*)(const SurvivalRun& run, const HighScoreEntry& held);

bool moreKills(const SurvivalRun& run, const HighScoreEntry& held) { return run.kills > held.kills; }
bool longerTime(const SurvivalRun& run, const HighScoreEntry& held) { return run.seconds > held.time; }

// From the bottom up, every entry the run beats moves one place down; the run takes the place
// below the first entry it does not beat.
int makeRoom(HighScoreList& list, const SurvivalRun& run, Beats beats) {
  for (int place = kHighScorePlaces - 1; place >= 0; --place) {
    const auto held = std::size_t(place);
    if (!beats(run, list[held])) return place + 1;
    if (place + 1 < kHighScorePlaces) list[held + 1] = list[held];
  }
  return 0;
}

int enterList(HighScoreList& list, const SurvivalRun& run, std::string_view name, Beats beats) {
  const int place = makeRoom(list, run, beats);
  if (place == kNoPlace) return place;
  HighScoreEntry& entry = list[std::size_t(place)];
  entry.kills = run.kills;
  entry.time = run.seconds;
  entry.side = run.side;
  setHighScoreName(entry, name);
  return place;
}

}  // namespace

RunPlaces rankRun(HighScores& scores, const SurvivalRun& run, std::string_view name) {
  RunPlaces places;
  places.escape = enterList(scores.escapeArtists, run, name, longerTime);
  places.killer = enterList(scores.killers, run, name, moreKills);
  return places;
}
