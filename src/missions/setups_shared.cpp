// The Survival row and the lookup of a campaign row by side and level.
#include "core/current_game.h"
#include "missions/mission_table_rows.h"

namespace {

// Survival: endless single ships, their types set by the player's side at set-up; the interval
// is recomputed every frame by the Survival clock.
constexpr MissionRow makeSurvivalRow() {
  MissionRow row;
  row.objective = DestroyAll;
  row.schedule = every(5000000, 800, {}, ScheduleRule::IntervalPerFactor);
  row.schedule.burstSize = 1;
  row.schedule.burstInterval = 500;
  row.schedule.burstGrowth = 1;
  row.scenery = scenery("vudariia.jpg", 1, Vec3(28, 44, -60), 3.5f);
  return row;
}

constexpr MissionRow kSurvivalRow = makeSurvivalRow();

}  // namespace

const MissionRow& survivalRow() { return kSurvivalRow; }

const MissionRow& campaignRow(int side, int level) {
  std::span<const MissionRow> rows = earthRows();
  if (side == Vudariian) rows = vudariianRows();
  if (side == BlackFaith) rows = blackFaithRows();
  if (side == LordsOfPolis) rows = lordsOfPolisRows();
  const int last = int(rows.size()) - 1;
  return rows[std::size_t(level < 0 ? 0 : level > last ? last : level)];
}
