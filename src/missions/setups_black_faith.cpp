// The Black Faith campaign: stealth raids, the war with the Lords of Polis and the hunt for the
// source of the Vudariian machines. Groups read: count, class, hit points, shield, expValue,
// speed value, weaponKind, sightRange, team, formation, then mode, role, notes where they differ.
#include "core/current_game.h"
#include "missions/mission_table_rows.h"

namespace {

using GroupNote::Cloaked;
constexpr int kFree = ShipMode::Free;
constexpr int kNormal = ShipRole::Normal;

// Level 2: a corridor of short-sighted sentries between the start and the station.
constexpr ShipGroup kCloaking101[] = {
    {330, 6, perFactor(450), perFactor(600), 100, 148, 0, 40, 1, lane(80, 0, 1250, 0, 360)},
};

// Level 3: two patrols on the road to the border.
constexpr ShipGroup kToTheBorder[] = {
    {9, 6, plain(50), perFactor(100), 150, 108, 0, 1000, 1, grid(1000, 950, 3, 12)},
    {4, 6, plain(50), perFactor(100), 150, 108, 0, 2000, 1, ring(1900, 1950, 20)},
};

// Level 4: a Vudariian giant hunts the player from behind.
constexpr ShipGroup kOnTheJob[] = {
    {1, 8, perFactor(200000), plain(200), 200, 345, 4, 100000, 1, at(-600, 300)},
};

// Level 5: a ring of wasps around the unguarded supplies.
constexpr ShipGroup kTakingCandy[] = {
    {16, 3, perFactor(300), plain(300), 100, 165, 4, 700, 1, ring(80, -20, 200)},
};

// Level 6: the Lords' picket line and a Vudariian swarm clash across the way west.
constexpr ShipGroup kStartOfTheWar[] = {
    {40, 3, perFactor(300), plain(300), 500, 225, 4, 1000, 1, line(-1200, -195, 0, 10)},
    {100, 6, perFactor(450), perFactor(600), 1000, 168, 0, 500, 2, grid(-1500, 70, 10, 15)},
};

constexpr ShipGroup kUnknown[] = {
    boss(plain(8000), plain(0), 5000, 0, 300),
};

// Level 8: the Earth envoy (slot 0) flies to the station at the target under a cloaked escort;
// raiders come from the east.
constexpr ShipGroup kEscort[] = {
    {1, 0, perFactor(800), perFactor(800), 0, 133, 1, 10000, 0, at(140, -30), ShipMode::Escort},
    {14, 2, perFactor(200), perFactor(100), 600, 165, 4, 9000, 0, ring(140, -30, 24), kFree, kNormal, Cloaked},
    {19, 6, plain(50), perFactor(200), 100, 162, 0, 10000, 1, grid(420, 80, 5, 10)},
    {25, 7, plain(100), perFactor(100), 50, 145, 2, 10000, 1, grid(420, -80, 5, 10)},
};

// Level 9: a cloaked wing with the player, a cloaked ring around the Lords' camp.
constexpr ShipGroup kSurroundAndConquer[] = {
    {5, 2, perFactor(200), perFactor(200), 600, 160, 4, 1000, 0, line(-21, -14, 10, 0), kFree, kNormal, Cloaked},
    {15, 2, perFactor(400), perFactor(200), 600, 160, 4, 1000, 0, ring(0, 340, 150), kFree, kNormal, Cloaked},
    {15, 4, plain(400), plain(200), 350, 140, 3, 2000, 4, grid(0, 360, 5, 16)},
    {15, 3, perFactor(200), plain(100), 250, 165, 4, 2000, 4, ring(0, 340, 60)},
};

// Level 10: Earth's fleet and a cloaked wing beside the player; Vudariians at the moon to the
// north-east, the Lords to the west.
constexpr ShipGroup kBattleAtTheMoon[] = {
    {20, 5, plain(100), plain(0), 0, 172, 1, 10000, 0, grid(-1, -20, 10, 10)},
    {30, 0, plain(100), plain(0), 0, 175, 1, 10000, 0, grid(-1, -45, 10, 10)},
    {10, 2, perFactor(50), plain(50), 0, 170, 4, 10000, 0, line(-46, 20, 10, 0), kFree, kNormal, Cloaked},
    {5, 1, plain(300), plain(100), 400, 175, 3, 1500, 1, grid(300, 400, 5, 12)},
    {10, 6, plain(50), perFactor(100), 300, 188, 0, 10000, 1, grid(240, 340, 5, 10)},
    {10, 7, perFactor(100), plain(100), 200, 162, 2, 1500, 1, grid(360, 340, 5, 10)},
    {2, 8, plain(5000), plain(500), 5000, 192, 4, 1500, 1, line(250, 470, 100, 0)},
    {10, 3, perFactor(100), plain(100), 300, 185, 4, 1500, 2, grid(-360, 100, 5, 10)},
    {10, 4, plain(400), plain(100), 300, 160, 3, 1500, 2, grid(-360, 20, 5, 16)},
};

// Level 11: a cloaked ring around the player amid three enemy fleets.
constexpr ShipGroup kEarthRebuked[] = {
    {20, 2, perFactor(100), perFactor(100), 0, 180, 4, 1000, 0, ring(-1, 0, 35), kFree, kNormal, Cloaked},
    {10, 6, plain(50), perFactor(100), 300, 198, 0, 10000, 1, grid(-320, 260, 5, 10)},
    {8, 1, plain(300), plain(100), 400, 185, 3, 10000, 1, grid(-380, 320, 4, 12)},
    {10, 7, perFactor(100), plain(100), 200, 172, 2, 10000, 1, grid(-260, 320, 5, 10)},
    {2, 8, plain(5000), plain(500), 10000, 190, 4, 400, 1, line(-370, 420, 100, 0)},
    {13, 5, plain(100), perFactor(125), 100, 172, 1, 10000, 4, grid(340, 300, 5, 10)},
    {10, 0, plain(100), perFactor(100), 100, 175, 1, 10000, 4, grid(340, 350, 5, 10)},
    {15, 4, plain(400), plain(100), 400, 165, 3, 10000, 2, grid(0, -350, 5, 16)},
    {10, 3, perFactor(100), plain(100), 400, 185, 4, 10000, 2, grid(0, -420, 5, 10)},
};

// Level 12: a giant behind, interceptors across the way home, asteroids along it.
constexpr ShipGroup kTroubleAtHome[] = {
    {1, 8, perFactor(200000), plain(200), 200, 365, 4, 100000, 1, at(700, -100)},
    {10, 1, plain(800), plain(300), 400, 355, 3, 800, 1, line(-1500, 110, 0, 25)},
    asteroids(100, perFactor(10), 3, 170, 5, 40, lane(-100, 15, -2400, 360, 300)),
};

// Level 13: the station is surrounded.
constexpr ShipGroup kFinalDefense[] = {
    {200, 7, plain(100), plain(100), 200, 172, 2, 5000, 1, ring(-10, -25, 320)},
    {5, 8, plain(5000), plain(500), 5000, 192, 4, 5000, 1, ring(-10, -25, 420, 36)},
};

constexpr ShipGroup kTheSource[] = {
    boss(perFactorCapped(20000, 30000), plain(800), 40000, 100, 100),
};

constexpr AmmoGift trackingMissiles(int amount) { return {6, amount, 6, false}; }

constexpr MissionRow kRows[] = {
    tutorial(scenery("spaceport.jpg", 1, Vec3(38, 64, -120), 8)),
    {.objective = ReachPoint,
     .target = {1400, 0},
     .scenery = sceneryAtTarget("spaceport.jpg", 1, -120, 8),
     .ships = kCloaking101},
    {.objective = ReachPoint,
     .rockCount = 300,
     .target = {2800, 2800},
     .schedule = every(50, 25000, types({{7, 2}})),
     .scenery = sceneryAtTarget("moon.jpg", 1, -60, 3),
     .ships = kToTheBorder},
    {.objective = ReachPoint,
     .rockCount = 400,
     .target = {3000, -800},
     .schedule = every(140, 80000, types({{7, 2}}), Waves{4, 0, 0}),
     .scenery = sceneryAtTarget("mm.jpg", 6, -60, 2.2f),
     .ships = kOnTheJob},
    {.objective = Collect,
     .rockCount = 400,
     .itemCount = 36,
     .items = field(80, -20, 30, 40),
     .schedule = every(60, 80000, types({{4, 2}}), Waves{1, 1, 0}),
     .scenery = scenery("mm.jpg", 6, Vec3(80, -20, -60), 2.2f),
     .ships = kTakingCandy},
    {.objective = ReachPoint,
     .rockCount = 300,
     .target = {-3800, 0},
     .scenery = sceneryAtTarget("moon.jpg", 6, -60, 2.5f),
     .ships = kStartOfTheWar},
    {.objective = DestroyTarget,
     .schedule = every(400, 45000, types({{6, 2}})),
     .scenery = scenery("spaceport.jpg", 6, Vec3(28, 64, -120), 8),
     .ships = kUnknown,
     .boss = {kPlayersRace, 1}},
    {.objective = DestroyAll,
     .rockCount = 20,
     .target = {-50, 0},
     .schedule = every(108, 500000, types({{1, 2}, {6, 2}, {7, 2}}), Waves{10, 2, 0}),
     .scenery = sceneryAtTarget("spaceport.jpg", 4, -120, 8),
     .ships = kEscort},
    {.objective = DestroyAll,
     .rockCount = 50,
     .schedule = every(105, 120000, types({{3, 2}, {4, 2}}), Waves{12, 1, 0}),
     .scenery = scenery("earth.jpg", 3, Vec3(38, 64, -60), 3),
     .ships = kSurroundAndConquer,
     .ammo = trackingMissiles(50)},
    {.objective = DestroyAll,
     .schedule = every(150, 1000000, types({{1, 2}, {3, 3}, {4, 3}, {6, 2}, {7, 2}}), Waves{40, 10, 0}),
     .scenery = scenery("moon.jpg", 3, Vec3(400, 500, -60), 2.5f),
     .ships = kBattleAtTheMoon,
     .ammo = trackingMissiles(50)},
    {.objective = DestroyAll,
     .schedule = every(180, 75000, types({{0, 5}, {1, 2}, {3, 3}, {4, 3}, {5, 5}, {6, 2}, {7, 2}}), Waves{10, 2, 0}),
     .scenery = scenery("earth.jpg", 3, Vec3(450, 450, -60), 3.5f),
     .ships = kEarthRebuked,
     .ammo = trackingMissiles(100)},
    {.objective = ReachPoint,
     .rockCount = 400,
     .target = {-4000, 600},
     .schedule = every(140, 100000, types({{6, 2}})),
     .scenery = sceneryAtTarget("spaceport.jpg", 3, -120, 8),
     .ships = kTroubleAtHome},
    {.objective = DestroyAll,
     .schedule = every(144, 6000, types({{2, 1}}), Waves{4, 0, 0}),
     .scenery = scenery("spaceport.jpg", 4, Vec3(-10, -25, -120), 8),
     .ships = kFinalDefense,
     .ammo = trackingMissiles(250)},
    {.objective = DestroyTarget,
     .schedule =
         every(400, 85000, types({{2, 1}, {7, 2}, {8, 2}}), Waves{2, 0, 0}, ScheduleRule::MediumHardInterval, 70000),
     .scenery = scenery("mm.jpg", 4, Vec3(28, 64, -120), 2.3f),
     .ships = kTheSource,
     .boss = {kPlayersRace, 2}},
};

static_assert(std::size(kRows) == kLevelsPerSide);

}  // namespace

std::span<const MissionRow> blackFaithRows() { return kRows; }
