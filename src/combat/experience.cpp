/*
 * Keeps the player's ship in step with the progress stored in the current game. Experience goes
 * into the game first, and checkLevelUp later turns it into a level or an ability. Point changes
 * pass the limits in raiseAttribute or lowerAttribute, then moveAttribute edits the game and
 * applyAttributeLevels copies the result to the ship.
 */
#include "combat/experience.h"

#include "audio/sound_catalogue.h"
#include "audio/sound_playback.h"
#include "combat/world.h"
#include "core/radio_message.h"
#include "core/ship_ladder.h"
#include "render/particles.h"

namespace {

// Returns a reference, so applyAttributeLevels can assign through it. Whatever is not one of the
// four named cases lands on weapon 2.
float& shipAttributeLevel(PlayerShip& player, Attribute attribute) {
  switch (attribute) {
    case EngineAttribute: return player.engineLevel;
    case ArmourAttribute: return player.armorLevel;
    case ShieldAttribute: return player.shieldLevel;
    case Weapon1Attribute: return player.weapon1Level;
    default: return player.weapon2Level;
  }
}

// A spent or refunded point: the game's level moves, the ship follows it.
void moveAttribute(PlayerShip& player, Attribute attribute, int by) {
  CurrentGame& game = currentGame();
  // Level and points move in opposite directions, so their sum stays constant: level 3 with 2
  // points becomes level 4 with 1.
  game.attributeLevels[attribute] += float(by);
  game.attributePoints -= by;
  applyAttributeLevels(player, game);
}

}  // namespace

void gainExperience(int amount, const Vec3& position) {
  addExperience(currentGame(), amount);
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
  switch (climbLadder(currentGame())) {
    case LadderStep::Level: player.levelUp = true; break;
    case LadderStep::Regeneration: showHudMessage("Self Regeneration ability gained!", 1); break;
    case LadderStep::None: break;
  }
}

// Level 1 gives 250 and level 8 gives 600; the shield below runs from 25 to 200.
float maxHullFor(float armourLevel) { return 200.0f + 50.0f * armourLevel; }
float maxShieldFor(float shieldLevel) { return 25.0f * shieldLevel; }

void applyAttributeLevels(PlayerShip& player, const CurrentGame& game) {
  for (int a = 0; a < AttributeCount; ++a)
    shipAttributeLevel(player, Attribute(a)) = game.attributeLevels[std::size_t(a)];
  player.maxHitPoints = maxHullFor(player.armorLevel);
  player.maxShield = maxShieldFor(player.shieldLevel);
  // Current values are cut but not raised. Going from armour 2 to 1 takes a hull of 300 to 250,
  // and buying the level back leaves it at 250.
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
  // No test of the points here, because lowering hands one back.
  if (game.survival || game.attributeLevels[attribute] <= kMinAttributeLevel) return false;
  audio::playPlain(audio::sounds.optionDeselect);
  moveAttribute(player, attribute, -1);
  return true;
}
