#pragma once
// The campaign and Survival mission set-ups and the reinforcements that keep a mission going.
#include <string_view>

#include "core/mission.h"
#include "core/vec.h"

struct CurrentGame;
struct ShipTable;
struct PlayerShip;
struct BackdropBody;

// How hard the placed ships are: a set-up multiplies their hit points and shields by it and
// divides some spawn intervals by it. Easy 0.5, Medium 1, Hard 2.
using DifficultyFactor = float;
DifficultyFactor difficultyFactor(int difficulty);

// Everything a level's row decides besides the Mission record and the ShipTable: the art to
// load, where the backdrop body stands, the boss and the player's starting ammunition.
struct LevelPlan {
  int rockCount = 0;                    // rocks the level loader scatters (0..400)
  const char* backdropImage = nullptr;  // under "Pics/"
  int sky = 1;                          // "Pics/B<sky>.jpg"
  Vec3 bodyPosition;
  float bodyScale = 1.0f;
  int bossRace = 0;  // the boss build (side, boss number); boss number 0: no boss
  int bossNumber = 0;
  int bossModel = 0;  // BossModel of flow/shared_art.h, when there is a boss
  int ammoSlot = 0;   // bonus-weapon slot given ammunition, 0 when none
  int ammo = 0;
  int selectedBonus = 0;  // bonus weapon selected at the start, 0 to keep the loader's choice
};

// The set-up of the current row without any art loading: Survival draws its random sky first,
// then the row's set-up fills the mission record and places the starting ships. The loader's
// reset of the mission (reinforcement fields) and of the ship table comes before this.
LevelPlan setupLevel(const CurrentGame& game, ShipTable& ships, Mission& mission);

// The plan's state outside the mission: backdrop body, ammunition, and the boss's starting
// phase and height (startBoss; none without a boss).
void applyLevelPlan(const LevelPlan& plan, PlayerShip& player, BackdropBody& body);

// For the current side and level: setupLevel on the game's records, the backdrop image, the sky
// (loadSky), the boss model, and applyLevelPlan. Returns the number of rocks the level loader
// scatters.
int dispatchMission();

// Once per running gameplay frame, after the particle update: waves of further ships while the
// mission runs (not during the briefing).
void updateReinforcements();

// One step of the reinforcement timer on explicit records: advances the timer by frameStep and
// spawns at most one ship into the table, with the warp-in effect and sound (warpInEffect).
// Returns the slot of the new ship, or -1 when none came (too early, the schedule is used up,
// no type is scheduled, or the table is full).
int runReinforcementTimer(Mission& mission, ShipTable& ships, double frameStep, int levelIndex);

// The type of the next reinforcement for a random start 0..8: the first type from the start on
// (wrapping after 8) that the schedule sends; -1 when it sends none.
int reinforcementType(const Mission& mission, int start);

// The title of a side's campaign mission 0..13 as its briefing's first line gives it ("Unknown"
// from "Level 7 - Unknown"); empty for a level outside 0..13. The level-name files hold the same
// titles; these stand in when such a file cannot be read.
std::string_view missionTitle(int side, int level);
