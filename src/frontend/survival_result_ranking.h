#pragma once
// Where a finished Survival run enters the two high-score lists. A run must beat an entry to
// pass it, so a tie never displaces an older entry.
#include <string_view>

#include "persist/high_scores.h"

// The place that means "not on the list".
inline constexpr int kNoPlace = kHighScorePlaces;

struct SurvivalRun {
  int kills = 0;
  float seconds = 0.0f;
  int side = 0;  // Race
};

struct RunPlaces {
  int killer = kNoPlace;  // place on "Best Killers"
  int escape = kNoPlace;  // place on "Best Escape Artists"
  bool onAnyList() const { return killer < kNoPlace || escape < kNoPlace; }
};

// Moves every entry the run beats one place down (the last one falls off), writes the run with
// the given name into the place it takes, and returns the places in both lists.
RunPlaces rankRun(HighScores& scores, const SurvivalRun& run, std::string_view name);
