// The Vudariian campaign: patrols of the home world, the raids of the Lords of Polis and the
// last battles at the spaceport. Groups read: count, class, hit points, shield, expValue, speed
// value, weaponKind, sightRange, team, formation, then mode, role, notes where they differ.
#include "core/current_game.h"
#include "missions/mission_table_rows.h"

namespace {

using GroupNote::ByDifficulty;
using GroupNote::Cloaked;
using GroupNote::NotOnHard;
using ShipRole::Stationary;

// Level 2: the patrol leader (slot 0) beside the player; Earth raiders close in from the north.
constexpr ShipGroup kOnPatrol[] = {
    {1, 1, plain(500), perFactor(200), 1000, 105, 3, 500, 0, at(8, 8)},
    {10, 5, perFactor(125), plain(75), 10, 85.5f, 1, 1200, 1, grid(200, 260, 5, 10)},
    {10, 0, perFactor(75), plain(75), 10, 82.5f, 1, 1200, 1, grid(-200, 260, 5, 10)},
};

// Level 3: a ring of wasps lies in wait around the patrol.
constexpr ShipGroup kOnPatrol2[] = {
    {1, 1, plain(500), perFactor(200), 1000, 105, 3, 1000, 0, at(8, 8)},
    {8, 3, perFactor(100), plain(100), 20, 81, 4, 300, 1, ring(0, 0, 230, 22)},
};

// Level 4: a small strike group around the player; the den lies to the east.
constexpr ShipGroup kLionsDen[] = {
    {2, 1, perFactor(500), plain(100), 0, 95, 3, 1500, 0, line(-15, -10, 28, 0)},
    {1, 7, plain(300), plain(100), 0, 79.5f, 2, 1500, 0, at(-20, 12)},
    {1, 7, perFactor(300), plain(100), 0, 79.5f, 2, 1500, 0, at(18, 12)},
    {1, 8, plain(3500), plain(200), 0, 76.5f, 4, 1400, 0, at(-1, -32)},
    {4, 3, perFactor(300), plain(100), 25, 95, 4, 1000, 1, grid(260, 40, 2, 12)},
    {4, 4, perFactor(200), plain(75), 50, 80, 3, 1000, 1, grid(290, -40, 2, 16)},
};

constexpr ShipGroup kEndOfTheRoad[] = {
    boss(perFactorCapped(18000, 20000), plain(0), 10000, 100, 100),
};

// Level 7: the rendezvous ship (slot 4) and its fixed guns; the Lords attack from two sides.
constexpr ShipGroup kRondevous[] = {
    {3, 1, plain(200), perFactor(100), 0, 105, 3, 1500, 0, ring(-70, -110, 28, 60), ShipMode::Free, Stationary},
    {1, 8, plain(3500), perFactor(200), 0, 92, 4, 1400, 0, at(-70, -110), ShipMode::Free, Stationary, 0, 4},
    {2, 7, plain(150), plain(100), 0, 78, 2, 1500, 0, line(-100, -75, 60, 0), ShipMode::Free, Stationary, NotOnHard},
    {21, 3, perFactor(100), plain(100), 135, 95, 4, 10000, 1, grid(260, 220, 7, 10)},
    {25, 4, plain(200), plain(100), 150, 86, 3, 10000, 1, grid(-260, 260, 5, 14)},
};

// Level 8: the Vudariian battle line faces the Lords' fleet to the north.
constexpr ShipGroup kBringItOn[] = {
    {8, 1, perFactor(2000), perFactor(200), 0, 145, 3, 1500, 0, line(-36, -15, 10, 0)},
    {10, 7, plain(150), perFactor(100), 100, 112, 2, 1500, 0, line(-46, -30, 10, 0)},
    {4, 8, plain(7000), plain(300), 0, 162, 4, 1500, 0, line(-60, -62, 40, 0)},
    {30, 3, plain(150), plain(200), 250, 125, 4, 1500, 1, grid(0, 400, 10, 10)},
    {30, 4, plain(100), plain(200), 500, 110, 3, 1500, 1, grid(0, 460, 10, 14)},
};

// Level 9: the pursuers start behind the player, to the east.
constexpr ShipGroup kRaceHome[] = {
    {20, 3, perFactor(600), plain(1000), 10, 162, 4, 1400, 1, grid(360, 20, 4, 12)},
};

// Level 10: six elite wasps come down from the north-west.
constexpr ShipGroup kNeverSurrender[] = {
    {6, 3, perFactor(1500), plain(1500), 1000, 194, 4, 5000, 1, line(-380, 330, 15, 15)},
};

// Level 11: the Vudariian fleet between the Lords to the east and the Earth and Black Faith
// alliance to the north and west; more carriers join on harder difficulties.
constexpr ShipGroup kBattleAtTheMoon[] = {
    {5, 1, plain(300), plain(100), 0, 165, 3, 1500, 0, line(-21, -12, 10, 0)},
    {10, 6, plain(50), perFactor(120), 800, 178, 0, 10000, 0, line(-46, -25, 10, 0)},
    {10, 7, perFactor(100), plain(100), 100, 152, 2, 1500, 0, line(-46, -38, 10, 0)},
    {3, 8, perFactor(2500), perFactor(200), 0, 172, 4, 1500, 0, line(-50, -70, 50, 0), ShipMode::Free, ShipRole::Normal,
     ByDifficulty},
    {10, 3, plain(150), plain(100), 400, 175, 4, 1500, 1, grid(360, 40, 5, 10)},
    {10, 4, plain(90), plain(100), 500, 160, 3, 1500, 1, grid(360, -40, 5, 14)},
    {20, 5, plain(65), plain(125), 400, 142, 1, 10000, 3, grid(-60, 380, 10, 10)},
    {30, 0, plain(50), plain(100), 500, 155, 1, 10000, 3, grid(-60, 420, 10, 10)},
    {20, 2, plain(100), plain(100), 500, 140, 4, 10000, 3, ring(-400, 0, 60), ShipMode::Free, ShipRole::Normal,
     Cloaked},
};

// Level 12: the fleet advances east on the spaceport and its defenders.
constexpr ShipGroup kSpaceport[] = {
    {7, 1, perFactor(125), plain(75), 0, 175, 3, 2500, 0, line(-31, -12, 10, 0)},
    {10, 6, plain(50), perFactor(100), 800, 188, 0, 10000, 0, line(-46, -25, 10, 0)},
    {10, 7, perFactor(100), plain(50), 100, 172, 2, 2500, 0, line(-46, -38, 10, 0)},
    {2, 8, plain(2500), plain(200), 0, 192, 4, 2500, 0, line(-40, -70, 80, 0)},
    {50, 3, plain(50), plain(100), 500, 185, 4, 10000, 1, grid(460, 60, 10, 10)},
    {30, 4, plain(75), plain(100), 500, 170, 3, 10000, 1, grid(560, -20, 6, 14)},
};

// Level 13: the whole fleet against the Lords' last armada.
constexpr ShipGroup kFinalBattle[] = {
    {20, 1, plain(400), plain(100), 0, 185, 3, 10000, 0, grid(-1, -20, 10, 10)},
    {20, 6, perFactor(100), perFactor(200), 800, 198, 0, 10000, 0, grid(-1, -45, 10, 10)},
    {5, 8, perFactor(3000), plain(200), 0, 192, 4, 10000, 0, line(-100, -90, 50, 0)},
    {50, 3, plain(100), plain(75), 500, 185, 4, 10000, 1, grid(0, 400, 10, 10)},
    {40, 4, plain(100), plain(100), 1000, 170, 3, 10000, 1, grid(0, 470, 10, 14)},
};

constexpr ShipGroup kLastGuardian[] = {
    boss(plain(10000), plain(800), 40000, 100, 100),
};

constexpr Vec3 kHomeOrbit(38, 64, -60);
constexpr AmmoGift kIonCannonOnHard{4, 150, 6, true};
constexpr auto kLordsTypes = types({{3, 2}, {4, 2}});

constexpr MissionRow kRows[] = {
    tutorial(scenery("vudariia.jpg", 3, kHomeOrbit, 3.5f)),
    {.objective = Defend,
     .rockCount = 40,
     .protectedShip = 0,
     .schedule = every(8, 35000, types({{6, 1}, {7, 1}})),
     .scenery = scenery("vudariia.jpg", 1, kHomeOrbit, 3.5f),
     .ships = kOnPatrol},
    {.objective = Defend,
     .rockCount = 60,
     .protectedShip = 0,
     .schedule = every(14, 25000, types({{3, 2}})),
     .scenery = scenery("vudariia.jpg", 4, kHomeOrbit, 3),
     .ships = kOnPatrol2},
    {.objective = DestroyAll,
     .rockCount = 100,
     .schedule = every(32, 500000, kLordsTypes, Waves{5, 2, 1000}),
     .scenery = scenery("mm.jpg", 1, Vec3(90, 24, -60), 2.2f),
     .ships = kLionsDen},
    {.objective = Collect,
     .rockCount = 250,
     .itemCount = 24,
     .items = field(90, 94, 40, 45),
     .schedule = every(400, 21000, kLordsTypes, Waves{2, 0, 4000}, ScheduleRule::IntervalPerFactor),
     .scenery = scenery("moon.jpg", 6, Vec3(90, 94, -60), 2.5f)},
    {.objective = DestroyTarget,
     .schedule = every(140, 60000, kLordsTypes, Waves{2, 0, 0}),
     .scenery = scenery("moon.jpg", 2, Vec3(-90, -174, -60), 2.2f),
     .ships = kEndOfTheRoad,
     .boss = {kPlayersRace, 1}},
    {.objective = Defend,
     .rockCount = 20,
     .protectedShip = 4,
     .schedule = every(64, 12000, kLordsTypes),
     .scenery = scenery("mm.jpg", 3, kHomeOrbit, 2.2f),
     .ships = kRondevous},
    // No target is written here, so the body stands at (0, 0) below the start.
    {.objective = DestroyAll, .scenery = sceneryAtTarget("mm.jpg", 3, -60, 3.5f), .ships = kBringItOn},
    {.objective = ReachPoint,
     .rockCount = 400,
     .target = {-5900, 10},
     .schedule = every(30, 30000, kLordsTypes),
     .scenery = sceneryAtTarget("vudariia.jpg", 6, -60, 2.5f),
     .ships = kRaceHome},
    {.objective = ReachPoint,
     .rockCount = 400,
     .target = {3500, -3500},
     .schedule = every(42, 10000, kLordsTypes),
     .scenery = sceneryAtTarget("moon.jpg", 6, -60, 2.5f),
     .ships = kNeverSurrender},
    {.objective = DestroyAll,
     .schedule = every(100, 8000, types({{0, 4}, {2, 4}, {3, 2}, {4, 2}, {5, 4}, {6, 1}, {7, 1}})),
     .scenery = scenery("spaceport2.jpg", 4, Vec3(-400, 5, -120), 8),
     .ships = kBattleAtTheMoon,
     .ammo = kIonCannonOnHard},
    {.objective = DestroyAll,
     .schedule = every(70, 900000, kLordsTypes, Waves{10, 2, 0}, ScheduleRule::HardLimit, 90),
     .scenery = scenery("spaceport.jpg", 6, Vec3(1400, -20, -120), 8),
     .ships = kSpaceport,
     .ammo = kIonCannonOnHard},
    {.objective = DestroyAll,
     .schedule = every(90, 900000, kLordsTypes, Waves{10, 2, 0}),
     .scenery = scenery("spaceport.jpg", 6, Vec3(300, -20, -120), 8),
     .ships = kFinalBattle,
     .ammo = kIonCannonOnHard},
    {.objective = DestroyTarget,
     .schedule = every(400, 75000, kLordsTypes, Waves{2, 0, 0}),
     .scenery = scenery("spaceport.jpg", 2, Vec3(5, 120, -120), 8),
     .ships = kLastGuardian,
     .boss = {kPlayersRace, 2}},
};

static_assert(std::size(kRows) == kLevelsPerSide);

}  // namespace

std::span<const MissionRow> vudariianRows() { return kRows; }
