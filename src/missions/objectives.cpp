/*
 * Judges the running mission by its objective and records the verdict in the mission's complete
 * and failed flags, which are set here but never cleared. evaluateObjective picks the evaluator
 * and hands it the shared mission, player and ship table; Collect goes to the supply items
 * instead. Escort and Defend find the protected ship by its slot. Defend also lowers a countdown
 * and hurries reinforcements by changing the spawn interval or timer that the reinforcement code
 * reads.
 */
#include "missions/objectives.h"

#include "audio/sound_catalogue.h"
#include "audio/sound_playback.h"
#include "combat/player_ship.h"
#include "combat/world.h"
#include "core/frame_clock.h"
#include "core/gameplay_state.h"
#include "core/radio_message.h"
#include "missions/supply_items.h"

namespace {

constexpr float kArrivalHalfSize = 10.0f;
// Countdown units per unit of frameStep: 100 of frameStep take 1 off.
constexpr float kCountdownRate = 0.01f;
constexpr float kRelievedHitPoints = 1000.0f;

// A radio call of the timed defence: said once, when the countdown falls below its mark.
struct RadioCall {
  float mark;
  const char* text;
  bool hurriesReinforcements;
};

// Must stay in falling order of mark, since the search stops at the first match: a drop from 7500
// to 6990 crosses two marks and only the 7490 call is heard.
constexpr RadioCall kRadioCalls[] = {
    {7490.0f, "This is General Hammond, we lost power, we need help out here!", false},
    {7000.0f, "Our shield is down, destroy those asteroids before they hit us!", false},
    {4000.0f, "Just a little more time...", true},
    {1000.0f, "Almost there...", false},
};
constexpr const char* kDefenceOverText = "We are all set, thanks for your help!";

// Height is ignored and the edges are outside: with the target at x 1400, x 1390 is not there yet
// but 1390.5 is.
bool insideArrivalSquare(const Vec3& point, const Vec3& target) {
  return point.x > target.x - kArrivalHalfSize && point.x < target.x + kArrivalHalfSize &&
         point.y > target.y - kArrivalHalfSize && point.y < target.y + kArrivalHalfSize;
}

// A ship index that names no slot counts as destroyed.
const Ship* shipAt(const ShipTable& table, int slot) {
  if (slot < 0 || slot >= kShipSlots) return nullptr;
  return &table.ships[std::size_t(slot)];
}

bool destroyed(const ShipTable& table, int slot) {
  const Ship* ship = shipAt(table, slot);
  return !ship || ship->hitPoints <= 0;
}

void radio(const char* text) {
  playRadioSound();
  showHudMessage(text, 1);
}

// The countdown of the Lords of Polis defence; only the highest mark crossed this frame speaks.
void runTimedDefence(Mission& mission, ShipTable& table, float before, float after) {
  for (const RadioCall& call : kRadioCalls) {
    // Inclusive above and strict below, so a falling countdown meets each mark once, even when it
    // starts exactly on it.
    if (before >= call.mark && after < call.mark) {
      radio(call.text);
      if (call.hurriesReinforcements) mission.spawnInterval /= 2;
      return;
    }
  }
  if (after > 0.0f) return;
  radio(kDefenceOverText);
  mission.complete = true;
  Ship& relieved = table.ships[0];
  relieved.maxHitPoints = kRelievedHitPoints;
  relieved.hitPoints = kRelievedHitPoints;
  relieved.shield = 0.0f;
  relieved.shieldDelay = 0.0f;
}

// Any team but 0 counts, so asteroids flown as ships (team 20) also keep the field from being
// clear.
bool hostileShipLeft(const ShipTable& table) {
  for (const Ship& ship : table.ships)
    if (ship.hitPoints > 0 && ship.team != 0) return true;
  return false;
}

// The other sides defend by clearing the field of every hostile ship and reinforcement.
void runClearingDefence(Mission& mission, const ShipTable& table) {
  if (hostileShipLeft(table)) return;
  // Equality is enough because the reinforcement timer counts ships one at a time and stops at the
  // limit.
  if (mission.spawnedCount == mission.spawnLimit) mission.complete = true;
  else mission.spawnTimer = mission.spawnInterval;  // the next wave comes at once
}

}  // namespace

void playRadioSound() {
  audio::placeSound(audio::sounds.intercom, gPlayer.position.x, gPlayer.position.y, audio::SoundCurve::Near);
  audio::resumePlaced(audio::sounds.intercom);
}

void evaluateReachPoint(Mission& mission, const Vec3& player) {
  if (insideArrivalSquare(player, mission.target)) mission.complete = true;
}

void evaluateEscort(Mission& mission, const Vec3& player, const ShipTable& table) {
  // Tested before the arrival, which also guarantees a valid slot for the indexing below.
  if (destroyed(table, mission.protectedShip)) {
    mission.failed = true;
    return;
  }
  const Ship& escorted = table.ships[std::size_t(mission.protectedShip)];
  if (insideArrivalSquare(player, mission.target) && insideArrivalSquare(escorted.position, mission.target))
    mission.complete = true;
}

void evaluateDefend(Mission& mission, Race campaignRace, ShipTable& table, double frameStep) {
  if (briefingUp(mission)) return;
  const float before = mission.countdown;
  mission.countdown -= float(kCountdownRate * frameStep);
  switch (campaignRace) {
    case LordsOfPolis: runTimedDefence(mission, table, before, mission.countdown); break;
    case Vudariian:
    case BlackFaith: runClearingDefence(mission, table); break;
    default: return;  // no campaign gives Earth a Defend mission
  }
  // Comes after the timed defence has restored slot 0, so a protected ship in that slot cannot
  // fail the mission on the frame the countdown ends.
  if (destroyed(table, mission.protectedShip)) mission.failed = true;
}

void evaluateObjective() {
  Mission& mission = gMission;
  switch (mission.objective) {
    case Defend: evaluateDefend(mission, currentGame().campaignRace, gShips, gFrameClock.frameStep); break;
    case ReachPoint: evaluateReachPoint(mission, gPlayer.position); break;
    case Escort: evaluateEscort(mission, gPlayer.position, gShips); break;
    case Collect: updateItems(); break;
    default: break;
  }
}
