#include "combat/experience.h"

#include "audio/sound_catalogue.h"
#include "audio/sound_playback.h"
#include "combat/world.h"
#include "core/radio_message.h"
#include "render/particles.h"

namespace {

// One rung of the ship-level ladder: reaching `score` (while the last level passed lies below
// it) raises the ship level and grants the points.
struct LevelRung {
  int score;
  int nextScore;
  int points;
};

constexpr LevelRung kLadder[] = {
    {50, 500, 4},      {500, 1500, 4},     {1500, 5000, 4},     {5000, 15000, 4},    {15000, 35000, 4},
    {35000, 75000, 4}, {75000, 100000, 4}, {100000, 200000, 4}, {200000, 300000, 3},
};
// The top of the ladder gives no level, only the self-regeneration ability.
constexpr int kRegenerationScore = 300000;

constexpr int kMaxAttributeLevel = 8;
constexpr int kMinAttributeLevel = 1;

float& shipAttributeLevel(PlayerShip& player, Attribute attribute) {
  switch (attribute) {
    case EngineAttribute: return player.engineLevel;
    case ArmourAttribute: return player.armorLevel;
    case ShieldAttribute: return player.shieldLevel;
    case Weapon1Attribute: return player.weapon1Level;
    default: return player.weapon2Level;
  }
}

bool reached(const CurrentGame& game, int score) { return game.score >= score && game.lastLevelScore < score; }

// A spent or refunded point: the game's level moves, the ship follows it.
void moveAttribute(PlayerShip& player, Attribute attribute, int by) {
  CurrentGame& game = currentGame();
  game.attributeLevels[attribute] += float(by);
  game.attributePoints -= by;
  applyAttributeLevels(player, game);
}

}  // namespace

void gainExperience(int amount, const Vec3& position) {
  currentGame().score += amount;
  emitText(gParticles, {.position = position,
                        .velocity = Vec3(0, 0.14f, 0),
                        .size0 = 10,
                        .size1 = 10,
                        .life = 60,
                        .type = NumberText,
                        .parameter = float(amount),
                        .text = "+%d"});
}

void checkLevelUp(PlayerShip& player) {
  CurrentGame& game = currentGame();
  for (const LevelRung& rung : kLadder) {
    if (!reached(game, rung.score)) continue;
    player.levelUp = true;
    game.shipLevel += 1;
    game.attributePoints += rung.points;
    game.lastLevelScore = rung.score;
    game.nextLevelScore = rung.nextScore;
    return;
  }
  if (!reached(game, kRegenerationScore)) return;
  game.lastLevelScore = kRegenerationScore;
  game.regenerationGained = true;
  showHudMessage("Self Regeneration ability gained!", 1);
}

float maxHullFor(float armourLevel) { return 200.0f + 50.0f * armourLevel; }
float maxShieldFor(float shieldLevel) { return 25.0f * shieldLevel; }

void applyAttributeLevels(PlayerShip& player, const CurrentGame& game) {
  for (int a = 0; a < AttributeCount; ++a)
    shipAttributeLevel(player, Attribute(a)) = game.attributeLevels[std::size_t(a)];
  player.maxHitPoints = maxHullFor(player.armorLevel);
  player.maxShield = maxShieldFor(player.shieldLevel);
  if (player.hitPoints > player.maxHitPoints) player.hitPoints = player.maxHitPoints;
  if (player.shield > player.maxShield) player.shield = player.maxShield;
}

bool raiseAttribute(PlayerShip& player, Attribute attribute) {
  const CurrentGame& game = currentGame();
  if (game.survival || game.attributeLevels[attribute] >= kMaxAttributeLevel || game.attributePoints <= 0) return false;
  audio::playPlain(audio::sounds.optionSelect);
  moveAttribute(player, attribute, 1);
  return true;
}

bool lowerAttribute(PlayerShip& player, Attribute attribute) {
  const CurrentGame& game = currentGame();
  if (game.survival || game.attributeLevels[attribute] <= kMinAttributeLevel) return false;
  audio::playPlain(audio::sounds.optionDeselect);
  moveAttribute(player, attribute, -1);
  return true;
}
