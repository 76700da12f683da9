/*
 * Owns the process's game record and prepares it for a new campaign or Survival game.
 */
#include "core/current_game.h"

namespace {

// Survival starts with a strong ship and thresholds that are never reached.
constexpr double kSurvivalLevelScore = 1000000.0;
constexpr int kSurvivalShipLevel = 6;
constexpr std::array<float, AttributeCount> kSurvivalAttributes = {1.0f, 4.0f, 4.0f, 8.0f, 8.0f};

constexpr int kFirstNextLevelScore = 50;

}  // namespace

// Built on the first call, so it is ready whatever the start-up order.
CurrentGame& currentGame() {
  static CurrentGame game;
  return game;
}

void startNewGame(CurrentGame& game) {
  game.campaignRace = game.race;
  game.levelIndex = 0;
  game.lastLevelScore = 0.0;
  game.shipLevel = 0;
  game.attributePoints = 0;
  game.attributeLevels.fill(1.0f);
  game.regenerationGained = false;
  game.nextLevelScore = kFirstNextLevelScore;
  // Survival overwrites the campaign defaults set above, so this block must come after them.
  if (game.survival) {
    game.lastLevelScore = kSurvivalLevelScore;
    game.shipLevel = kSurvivalShipLevel;
    game.attributeLevels = kSurvivalAttributes;
    game.nextLevelScore = static_cast<int>(kSurvivalLevelScore);
  }
  game.score = 0;
}

// Has no upper limit: winning mission 13 gives 14, which campaignWon tests for.
void advanceLevel(CurrentGame& game) { ++game.levelIndex; }
