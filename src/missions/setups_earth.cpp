// The Earth campaign: a naval fleet falling back to its home world under Vudariian pressure.
// Groups read: count, class, hit points, shield, expValue, speed value, weaponKind, sightRange,
// team, formation, then mode, role, notes where they differ.
#include "core/current_game.h"
#include "missions/mission_table_rows.h"

namespace {

using GroupNote::Cloaked;

// Level 2: two allied wings flank the player; a Vudariian strike group waits to the north in a
// drifting asteroid field.
constexpr ShipGroup kFirstWave[] = {
    {10, 0, perFactor(100), perFactor(40), 0, 82, 1, 2000, 0, line(-37, -15, 8, 0)},
    {10, 5, perFactor(50), plain(75), 0, 82, 1, 2000, 0, line(-37, 15, 8, 0)},
    {15, 6, perFactor(100), plain(100), 20, 102, 0, 200, 1, grid(0, 260, 5, 10)},
    asteroids(100, perFactor(10), 5, 50, 5, 40, field(0, 0, 60, 22)),
};

// Level 3: five unarmed escorts head south with the player; heavy hunters close in from the
// north through the asteroids on the way out.
constexpr ShipGroup kRetreat[] = {
    {5, 5, perFactor(25), perFactor(25), 0, 82, 1, 2000, 0, line(-21, 10, 10, 0), ShipMode::Escort},
    {5, 6, perFactor(5000), perFactor(1000), 0, 285, 0, 5000, 1, line(-41, 220, 20, 0)},
    asteroids(100, perFactor(10), 5, 70, 5, 40, lane(0, -90, 60, -900, 300)),
};

// Level 4: the courier (slot 0) flies to its rendezvous through a lane of asteroids.
constexpr ShipGroup kSneak[] = {
    {1, 7, plain(350), plain(2800), 0, 120, 3, 1000, 1, at(-50, 50), ShipMode::Escort},
    asteroids(295, perFactor(10), 3, 50, 5, 120, lane(-40, -60, -1760, -1140, 300)),
};

// Level 5: two rings of Vudariian fighters lie east and west of the start.
constexpr ShipGroup kWave2[] = {
    {16, 6, plain(50), perFactor(100), 150, 112, 0, 200, 1, ring(300, 200, 45)},
    {16, 6, plain(50), perFactor(100), 150, 112, 0, 250, 1, ring(-300, -200, 45)},
    asteroids(100, perFactor(10), 3, 50, 5, 40, field(0, 0, 60, 22)),
};

// Level 6: two escort rings around the player; three enemy squadrons guard the supply field.
constexpr ShipGroup kSupplyRun[] = {
    {10, 5, plain(225), perFactor(225), 0, 122, 1, 10000, 0, ring(-1, 0, 25)},
    {10, 0, plain(100), perFactor(100), 0, 135, 1, 10000, 0, ring(-1, 0, 40, 18)},
    {15, 7, perFactor(300), perFactor(100), 100, 102, 2, 1000, 1, grid(380, 260, 5, 10)},
    {15, 6, perFactor(50), perFactor(300), 120, 162, 0, 300, 1, grid(-380, 260, 5, 10)},
    {20, 1, perFactor(800), perFactor(300), 150, 155, 3, 200, 1, grid(0, -420, 5, 12)},
};

constexpr ShipGroup kMakingAName[] = {
    boss(perFactorCapped(16000, 20000), plain(0), 10000, -100, -100),
};

// Level 8: a cloaked Black Faith escort rings the player; hunters come from the north.
constexpr ShipGroup kTowardsSafety[] = {
    {15, 2, perFactor(75), perFactor(100), 600, 210, 4, 2000, 0, ring(-1, 0, 30), ShipMode::Free, ShipRole::Normal,
     Cloaked},
    {10, 6, perFactor(50), perFactor(3000), 1500, 305, 0, 10000, 1, line(-100, 600, 20, 0)},
    {10, 1, perFactor(800), perFactor(3000), 2000, 295, 3, 10000, 1, line(-90, 640, 20, 0)},
};

// Level 9: the defenders hold two rings around the player; the attackers come from every side.
constexpr ShipGroup kAlamo[] = {
    {10, 5, perFactor(225), perFactor(125), 0, 142, 1, 10000, 0, ring(-1, 0, 20)},
    {10, 2, plain(600), plain(400), 0, 190, 4, 500, 0, ring(-1, 0, 35, 18), ShipMode::Free, ShipRole::Normal, Cloaked},
    {20, 6, plain(50), perFactor(100), 150, 182, 0, 10000, 1, ring(-1, 0, 300)},
    {12, 1, plain(300), plain(100), 200, 165, 3, 10000, 1, grid(340, 30, 4, 12)},
    {16, 7, plain(150), plain(100), 80, 142, 2, 10000, 1, grid(-340, 30, 4, 10)},
    {2, 8, plain(5000), perFactor(500), 5000, 190, 4, 100000, 1, line(-60, 420, 120, 0)},
};

// Level 10: the fleet's two lines face the Vudariians to the north and the Lords to the south.
constexpr ShipGroup kOnTheWayHome[] = {
    {15, 5, plain(200), plain(200), 0, 162, 1, 10000, 0, line(-57, -20, 8, 0)},
    {15, 0, perFactor(100), perFactor(100), 0, 175, 1, 10000, 0, line(-57, 20, 8, 0)},
    {10, 6, plain(50), perFactor(300), 50, 188, 0, 10000, 1, grid(0, 300, 5, 10)},
    {8, 1, plain(300), plain(100), 50, 175, 3, 10000, 1, grid(-110, 350, 4, 12)},
    {10, 7, perFactor(300), plain(20), 100, 162, 2, 10000, 1, grid(110, 350, 5, 10)},
    {2, 8, plain(5000), perFactor(500), 5000, 190, 4, 400, 1, line(-60, 460, 120, 0)},
    {20, 4, plain(200), plain(100), 50, 175, 3, 10000, 2, grid(-90, -350, 5, 14)},
    {20, 3, plain(200), plain(200), 50, 185, 4, 10000, 2, grid(90, -350, 5, 10)},
};

// Level 11: interceptors and a carrier give chase from the west.
constexpr ShipGroup kFullSpeed[] = {
    {4, 1, perFactor(800), perFactor(3000), 2000, 295, 3, 10000, 1, line(-420, -30, 0, 20)},
    {1, 8, perFactor(100000), perFactor(500), 5000, 290, 4, 400, 1, at(-620, 0)},
};

// Level 12: Earth's lines hold the centre of a three-way battle.
constexpr ShipGroup kWarZone[] = {
    {13, 5, perFactor(125), perFactor(225), 0, 82, 1, 10000, 0, line(-49, -15, 8, 0)},
    {10, 0, perFactor(100), perFactor(100), 0, 75, 1, 10000, 0, line(-37, 15, 8, 0)},
    {10, 6, plain(50), plain(150), 400, 198, 0, 10000, 1, grid(-70, 300, 5, 10)},
    {8, 1, plain(400), plain(300), 500, 185, 3, 10000, 1, grid(70, 300, 4, 12)},
    {10, 7, plain(150), plain(100), 300, 172, 2, 10000, 1, grid(0, 370, 5, 10)},
    {4, 8, plain(6500), perFactor(500), 5000, 190, 4, 400, 1, line(-150, 460, 100, 0)},
    {15, 4, plain(400), plain(200), 300, 95, 3, 10000, 2, grid(360, 40, 5, 14)},
    {10, 3, plain(150), plain(300), 500, 95, 4, 10000, 2, grid(360, -60, 5, 10)},
    {20, 2, plain(200), plain(50), 500, 110, 4, 1000, 3, ring(-360, 0, 45), ShipMode::Free, ShipRole::Normal, Cloaked},
};

// Level 13: Black Faith hunters behind, fast asteroids across the way west.
constexpr ShipGroup kGodspeed[] = {
    {5, 2, perFactor(800), perFactor(3000), 2000, 325, 4, 10000, 1, line(320, -40, 0, 20)},
    asteroids(180, perFactor(10), 3, 150, 5, 40, lane(-80, 25, -2400, 800, 300)),
};

constexpr ShipGroup kRevenge[] = {
    boss(perFactorCapped(20000, 30000), plain(0), 10000, -700, 200),
};

constexpr Vec3 kHomeOrbit(38, 64, -60);
constexpr Vec3 kLowOrbit(5, -12, -60);
constexpr Vec3 kSpaceport(-40, 5, -120);

constexpr MissionRow kRows[] = {
    tutorial(scenery("earth.jpg", 4, kHomeOrbit, 3.5f)),
    {.objective = DestroyAll,
     .rockCount = 130,
     .schedule = every(42, 160000, types({{6, 2}, {7, 2}}), Waves{10, 2, 0}),
     .scenery = scenery("earth.jpg", 1, kHomeOrbit, 3.5f),
     .ships = kFirstWave},
    {.objective = ReachPoint,
     .rockCount = 370,
     .target = {100, -4900},
     .schedule = every(20, 70000, types({{6, 2}}), Waves{2, 0, 0}),
     .scenery = sceneryAtTarget("earth.jpg", 1, -60, 3),
     .ships = kRetreat},
    {.objective = Tail,
     .rockCount = 400,
     .target = {-1800, -1200},
     .schedule = every(30, 30000, types({{6, 2}})),
     .scenery = scenery("earth.jpg", 1, kLowOrbit, 3),
     .ships = kSneak},
    {.objective = DestroyAll,
     .rockCount = 20,
     .schedule = every(36, 70000, types({{6, 2}, {7, 2}}), Waves{2, 0, 0}),
     .scenery = scenery("earth.jpg", 4, kLowOrbit, 3),
     .ships = kWave2},
    {.objective = Collect,
     .rockCount = 20,
     .itemCount = 30,
     .items = field(0, 0, 60, 45),
     .schedule = every(340, 750000, types({{1, 2}, {6, 2}, {7, 2}}), Waves{60, 0, 20}),
     .scenery = scenery("mm.jpg", 4, Vec3(10, 40, -60), 3),
     .ships = kSupplyRun},
    {.objective = DestroyTarget,
     .schedule = every(400, 8000, types({{7, 2}})),
     .scenery = scenery("mm.jpg", 6, Vec3(-44, -124, -60), 2.5f),
     .ships = kMakingAName,
     .boss = {Vudariian, 1}},
    {.objective = ReachPoint,
     .rockCount = 180,
     .target = {-2000, -7500},
     .schedule = every(20, 40000, types({{1, 2}, {2, 1}, {6, 2}, {7, 2}})),
     .scenery = sceneryAtTarget("spaceport.jpg", 6, -120, 8),
     .ships = kTowardsSafety},
    {.objective = DestroyAll,
     .rockCount = 100,
     .schedule = every(160, 5000, types({{1, 2}, {7, 2}})),
     .scenery = scenery("spaceport.jpg", 6, kSpaceport, 8),
     .ships = kAlamo},
    {.objective = DestroyAll,
     .schedule = every(300, 1000000, types({{1, 2}, {3, 3}, {4, 3}, {5, 1}, {6, 2}, {7, 2}}), Waves{80, 20, 0}),
     .scenery = scenery("spaceport.jpg", 6, kSpaceport, 8),
     .ships = kOnTheWayHome},
    {.objective = ReachPoint,
     .rockCount = 400,
     .target = {5000, -100},
     .schedule = every(20, 40000, types({{6, 2}})),
     .scenery = sceneryAtTarget("moon.jpg", 6, -60, 2.8f),
     .ships = kFullSpeed},
    {.objective = DestroyAll,
     .schedule = every(200, 65000, types({{1, 2}, {2, 4}, {3, 3}, {4, 3}, {5, 1}, {6, 2}, {7, 2}}), Waves{10, 0, 0}),
     .scenery = scenery("earth.jpg", 6, Vec3(550, 90, -60), 3.5f),
     .ships = kWarZone,
     .ammo = {4, 150, 0, true}},
    {.objective = ReachPoint,
     .rockCount = 400,
     .target = {-6000, 2000},
     .schedule = every(20, 40000, types({{2, 2}})),
     .scenery = sceneryAtTarget("moon.jpg", 6, -60, 3.5f),
     .ships = kGodspeed},
    {.objective = DestroyTarget,
     .schedule = every(400, 35000, types({{2, 2}})),
     .scenery = scenery("earth.jpg", 7, Vec3(-800, 200, -60), 3.5f),
     .ships = kRevenge,
     .boss = {kPlayersRace, 2}},
};

static_assert(std::size(kRows) == kLevelsPerSide);

}  // namespace

std::span<const MissionRow> earthRows() { return kRows; }
