#pragma once
// What a won mission looks like at the end of a pilot's run: the objective as loaded, no failure
// seen, the next level loaded on the first attempt, still playing.
#include <gtest/gtest.h>

#include "core/screens.h"
#include "pilot.h"

inline void expectWon(const pilot::Outcome& outcome, int objective) {
  EXPECT_EQ(outcome.objective, objective);
  EXPECT_FALSE(outcome.failed) << "after " << outcome.frames << " frames";
  EXPECT_EQ(outcome.endLevel, outcome.startLevel + 1) << "after " << outcome.frames << " frames";
  EXPECT_EQ(outcome.attempt, 1);
  EXPECT_EQ(outcome.screen, Playing);
}
