#include "missions/mission_table.h"

#include <algorithm>
#include <string>

#include "assets/texture.h"
#include "combat/boss_state.h"
#include "combat/player_ship.h"
#include "combat/ship.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/random.h"
#include "missions/mission_table_rows.h"
#include "render/backdrop.h"
#include "render/shared_art.h"

namespace {

constexpr int kSurvivalSkies = 6;
constexpr int kCarrierType = 8;

// The set-ups see the difficulty only through its factor (0.5, 1, 2).
bool onHard(DifficultyFactor factor) { return factor >= 2.0f; }
bool onMediumOrHard(DifficultyFactor factor) { return factor >= 1.0f; }

int scaledAmount(const Amount& amount, DifficultyFactor factor) {
  int value = amount.value;
  if (amount.scaling == Scaling::ByFactor) value = int(float(amount.value) * factor);
  if (amount.scaling == Scaling::DoubledOnHard && onHard(factor)) value = amount.value * 2;
  return amount.cap > 0 ? std::min(value, amount.cap) : value;
}

int shipsInGroup(const ShipGroup& group, DifficultyFactor factor) {
  if ((group.notes & GroupNote::NotOnHard) && onHard(factor)) return 0;
  if (group.notes & GroupNote::ByDifficulty) return onHard(factor) ? 3 : onMediumOrHard(factor) ? 2 : 1;
  return group.count;
}

// The objective and its parameters. Parameters a row does not use are
// cleared, so that nothing of an earlier mission (of any side) carries over.
void writeObjective(const MissionRow& row, Mission& mission) {
  mission.complete = false;
  mission.failed = false;
  mission.objective = row.objective;
  mission.protectedShip = row.protectedShip;
  mission.countdown = row.countdown;
  mission.target = Vec3(row.target.x, row.target.y, 0);
  mission.itemCount = row.itemCount;
  for (int i = 0; i < kMaxSupplyItems; ++i) {
    const Vec2 item = i < row.itemCount ? formationPoint(row.items, i, row.itemCount) : Vec2();
    mission.itemX[std::size_t(i)] = item.x;
    mission.itemY[std::size_t(i)] = item.y;
    mission.itemTaken[std::size_t(i)] = false;
  }
  mission.itemsTaken = 0;
  mission.itemSpin = 0;
}

// The whole reinforcement schedule; a row without reinforcements writes an empty one.
void writeSchedule(const Schedule& schedule, DifficultyFactor factor, Mission& mission) {
  mission.spawnLimit = schedule.limit;
  mission.spawnInterval = schedule.interval;
  mission.burstEnabled = schedule.bursts;
  mission.burstSize = schedule.burstSize;
  mission.burstGrowth = schedule.burstGrowth;
  mission.burstInterval = schedule.burstInterval;
  switch (schedule.rule) {
    case ScheduleRule::Plain: break;
    case ScheduleRule::IntervalPerFactor: mission.spawnInterval = int(float(schedule.interval) / factor); break;
    case ScheduleRule::HardLimit:
      if (onHard(factor)) mission.spawnLimit = schedule.alternative;
      break;
    case ScheduleRule::MediumHardInterval:
      if (onMediumOrHard(factor)) mission.spawnInterval = schedule.alternative;
      break;
    case ScheduleRule::WaveSizeByFactor: mission.burstSize = int(0.5f * factor) + 2; break;
  }
  for (int type = 0; type < kReinforcementTypes; ++type) {
    mission.spawnTeam[std::size_t(type)] = schedule.teams[std::size_t(type)];
  }
}

// One slot, with every setter in the ship table's order.
void placeShip(ShipTable& ships, int slot, const ShipGroup& group, Vec2 position, DifficultyFactor factor) {
  setShipClass(ships, slot, group.shipClass);
  setShipRole(ships, slot, group.role);
  setShipMode(ships, slot, group.mode);
  setShipSightRange(ships, slot, group.sightRange);
  setShipHitPoints(ships, slot, scaledAmount(group.hitPoints, factor));
  setShipShield(ships, slot, scaledAmount(group.shield, factor));
  setShipExpValue(ships, slot, group.expValue);
  setShipPosition(ships, slot, position.x, position.y);
  setShipTeam(ships, slot, group.team);
  setShipWeapon(ships, slot, group.weaponKind);
  setShipSpeed(ships, slot, group.speed);
  if (group.notes & GroupNote::Cloaked) startCloaked(ships, slot);
}

// Groups take consecutive slots; a group whose size depends on the difficulty keeps room for
// its largest size, so every other ship has the same slot at every difficulty.
void placeGroups(std::span<const ShipGroup> groups, DifficultyFactor factor, ShipTable& ships) {
  int nextSlot = 0;
  for (const ShipGroup& group : groups) {
    const int first = group.firstSlot >= 0 ? group.firstSlot : nextSlot;
    const int count = shipsInGroup(group, factor);
    for (int k = 0; k < count && first + k < kShipSlots; ++k) {
      placeShip(ships, first + k, group, formationPoint(group.formation, k, count), factor);
    }
    nextSlot = first + group.count;
  }
}

// The ship types that fly for each side (Earth 0 and 5, Vudariian 1, 6 and 7, Black Faith 2,
// Lords of Polis 3 and 4); the carrier, type 8, flies for none.
constexpr bool kOwnTypes[RaceCount][kReinforcementTypes] = {
    {true, false, false, false, false, true, false, false, false},
    {false, true, false, false, false, false, true, true, false},
    {false, false, true, false, false, false, false, false, false},
    {false, false, false, true, true, false, false, false, false},
};

// Survival's enemies are every other side's ships, never the carrier.
std::array<int, kReinforcementTypes> survivalTeams(int race) {
  constexpr int kEnemy = 2;
  std::array<int, kReinforcementTypes> teams{};
  for (int type = 0; type < kCarrierType; ++type) {
    const bool own = race >= 0 && race < RaceCount && kOwnTypes[race][type];
    teams[std::size_t(type)] = own ? 0 : kEnemy;
  }
  return teams;
}

// A row's set-up: briefing, objective, schedule and starting ships (its rock count goes into
// the plan).
void runSetup(const MissionRow& row, std::span<const char* const> briefing, DifficultyFactor factor, ShipTable& ships,
              Mission& mission) {
  mission.briefingProgress = 0;
  mission.lineCount = int(std::min<std::size_t>(briefing.size(), kMaxBriefingLines));
  mission.lines.fill("");
  for (int i = 0; i < mission.lineCount; ++i) mission.lines[std::size_t(i)] = briefing[std::size_t(i)];
  writeObjective(row, mission);
  writeSchedule(row.schedule, factor, mission);
  placeGroups(row.ships, factor, ships);
}

// Boss models by (side, variant). Earth's first boss and the Lords' second are never asked for
// by the table; they fall back to the nearest boss of the same look.
BossModel bossModelFor(int race, int variant) {
  if (variant == 2) {
    if (race == Earth) return EarthBoss2;
    if (race == LordsOfPolis) return LordsBoss1;
    return ArchBoss2;
  }
  return race == BlackFaith || race == LordsOfPolis ? LordsBoss1 : ArchBoss1;
}

Vec3 bodyPositionFor(const Scenery& scenery, const Mission& mission) {
  switch (scenery.anchor) {
    case BodyAnchor::Fixed: return scenery.body;
    case BodyAnchor::AtTarget: return Vec3(mission.target.x, mission.target.y, scenery.body.z);
    case BodyAnchor::TargetPoint: return mission.target;
  }
  return scenery.body;
}

}  // namespace

DifficultyFactor difficultyFactor(int difficulty) {
  DifficultyFactor factor = 1.0f;
  if (difficulty == Hard) factor *= 2.0f;
  if (difficulty == Easy) factor *= 0.5f;
  return factor;
}

LevelPlan setupLevel(const CurrentGame& game, ShipTable& ships, Mission& mission) {
  const DifficultyFactor factor = difficultyFactor(game.difficulty);
  const MissionRow& row = game.survival ? survivalRow() : campaignRow(game.campaignRace, game.levelIndex);
  LevelPlan plan;
  plan.backdropImage = row.scenery.image;
  plan.sky = game.survival ? 1 + gameRand() % kSurvivalSkies : row.scenery.sky;
  plan.rockCount = row.rockCount;

  runSetup(row, game.survival ? survivalBriefing() : campaignBriefing(game.campaignRace, game.levelIndex), factor,
           ships, mission);
  if (game.survival) {
    const std::array<int, kReinforcementTypes> teams = survivalTeams(game.race);
    std::copy(teams.begin(), teams.end(), mission.spawnTeam.begin());
  }

  plan.bodyPosition = bodyPositionFor(row.scenery, mission);
  plan.bodyScale = row.scenery.scale;
  if (row.boss.variant > 0) {
    plan.bossRace = row.boss.race == kPlayersRace ? game.race : row.boss.race;
    plan.bossNumber = row.boss.variant;
    plan.bossModel = bossModelFor(plan.bossRace, plan.bossNumber);
  }
  if (row.ammo.slot > 0 && (!row.ammo.onlyOnHard || game.difficulty == Hard)) {
    plan.ammoSlot = row.ammo.slot;
    plan.ammo = row.ammo.amount;
    plan.selectedBonus = row.ammo.select;
  }
  return plan;
}

void applyLevelPlan(const LevelPlan& plan, PlayerShip& player, BackdropBody& body) {
  body.position = plan.bodyPosition;
  body.scale = plan.bodyScale;
  startBoss(plan.bossRace, plan.bossNumber);
  if (plan.ammoSlot > 0) player.ammo[std::size_t(plan.ammoSlot)] = plan.ammo;
  if (plan.selectedBonus > 0) player.selectedBonus = plan.selectedBonus;
}

int dispatchMission() {
  const LevelPlan plan = setupLevel(currentGame(), gShips, gMission);
  loadJpegTexture(gArt.backdrop, std::string("Pics/") + plan.backdropImage);
  loadSky(plan.sky);
  if (plan.bossNumber > 0) buildBossList(BossModel(plan.bossModel));
  if (plan.rockCount > 0) loadRockArt();
  applyLevelPlan(plan, gPlayer, gBackdropBody);
  return plan.rockCount;
}
