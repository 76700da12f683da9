#pragma once
// The game being played, beyond a single mission: side, difficulty, campaign or Survival, the
// current campaign mission, and the score and ship progression carried from mission to mission.
#include <array>

enum Race : int { Earth = 0, Vudariian = 1, BlackFaith = 2, LordsOfPolis = 3, RaceCount = 4 };

enum Difficulty : int { Easy = 0, Medium = 1, Hard = 2 };

// Index into CurrentGame::attributeLevels.
enum Attribute : int {
  EngineAttribute,
  ArmourAttribute,
  ShieldAttribute,
  Weapon1Attribute,
  Weapon2Attribute,
  AttributeCount
};

inline constexpr int kCampaignLevels = 14;
inline constexpr int kLastCampaignLevel = kCampaignLevels - 1;

struct CurrentGame {
  Race race = BlackFaith;  // outside a game it follows the race-selection pointer
  int levelIndex = 0;      // campaign mission 0..13; Survival games keep 0
  int difficulty = Easy;
  Race campaignRace = Earth;    // the side whose missions the level loader runs
  double lastLevelScore = 0.0;  // score threshold of the ship level reached last
  int shipLevel = 0;
  std::array<float, AttributeCount> attributeLevels = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  bool regenerationGained = false;
  int score = 0;  // campaign: experience earned; Survival: kills
  int nextLevelScore = 50;
  int reservedCounter = 0;  // saved and loaded, not otherwise used
  int attributePoints = 0;  // unspent
  bool survival = false;    // not saved: saved games are campaign games
  float survivalSeconds = 0.0f;
};

// The last mission has been won: the level index has moved past it.
inline bool campaignWon(const CurrentGame& game) { return game.levelIndex > kLastCampaignLevel; }

// The one record of the process.
CurrentGame& currentGame();

// Resets the progression for a new campaign or Survival game on the chosen side; race,
// difficulty and the Survival flag were set on the menus and are kept.
void startNewGame(CurrentGame& game);

// A won mission moves the campaign on by one.
void advanceLevel(CurrentGame& game);
