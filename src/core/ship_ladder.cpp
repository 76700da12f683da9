/*
 * Turns experience into ship levels and attribute points. addExperience raises the score, then
 * climbLadder compares it with the level floor and takes at most one step per call; the grant
 * functions add up the same table.
 */
#include "core/ship_ladder.h"

#include <array>

#include "core/current_game.h"

namespace {

// Must stay in ascending order: ladderGrantAt stops at the first rung above the floor, and
// climbLadder takes the first one reached.
constexpr std::array<LevelRung, 9> kLadder = {{
    {50, 500, 4},
    {500, 1500, 4},
    {1500, 5000, 4},
    {5000, 15000, 4},
    {15000, 35000, 4},
    {35000, 75000, 4},
    {75000, 100000, 4},
    {100000, 200000, 4},
    {200000, 300000, 3},
}};

bool reached(const CurrentGame& game, int score) { return game.score >= score && game.lastLevelScore < score; }

}  // namespace

std::span<const LevelRung> levelLadder() { return kLadder; }

// A floor of 1500 covers the rungs at 50, 500 and 1500: 3 levels and 12 points.
LadderGrant ladderGrantAt(double levelFloor) {
  LadderGrant grant;
  for (const LevelRung& rung : kLadder) {
    if (rung.score > levelFloor) break;
    ++grant.levels;
    grant.points += rung.points;
  }
  return grant;
}

LadderGrant fullLadder() { return ladderGrantAt(kRegenerationScore); }

int heldAttributePoints(const CurrentGame& game) {
  double spent = 0;
  for (float level : game.attributeLevels) spent += double(level) - kMinAttributeLevel;
  return game.attributePoints + int(spent);
}

void addExperience(CurrentGame& game, int amount) {
  // Summed in 64 bits so that the addition cannot overflow before it is clamped to
  // 0..kMaxExperience.
  const long long total = static_cast<long long>(game.score) + amount;
  game.score = int(total > kMaxExperience ? kMaxExperience : (total < 0 ? 0 : total));
}

LadderStep climbLadder(CurrentGame& game) {
  for (const LevelRung& rung : kLadder) {
    if (!reached(game, rung.score)) continue;
    game.shipLevel += 1;
    game.attributePoints += rung.points;
    // Raising the floor keeps this rung from being granted twice. From floor 0, a score of 600
    // takes rung 50 now and rung 500 on the next call.
    game.lastLevelScore = rung.score;
    game.nextLevelScore = rung.nextScore;
    return LadderStep::Level;
  }
  if (!reached(game, kRegenerationScore)) return LadderStep::None;
  game.lastLevelScore = kRegenerationScore;
  game.regenerationGained = true;
  return LadderStep::Regeneration;
}
