// The Lords of Polis campaign: the empire's power failure, its hunts and its slaughters, and
// the trip home. Groups read: count, class, hit points, shield, expValue, speed value,
// weaponKind, sightRange, team, formation, then mode, role, notes where they differ.
#include "core/current_game.h"
#include "missions/mission_table_rows.h"

namespace {

using GroupNote::Cloaked;
constexpr int kFree = ShipMode::Free;
constexpr int kNormal = ShipRole::Normal;
constexpr int kPowerless = 3;  // an idle mode: the ship neither moves nor fires

// Level 2: General Hammond's powerless ship (slot 0) beside the start.
constexpr ShipGroup kPowerFailure[] = {
    {1, 4, plain(300), plain(0), 0, 0, 0, 500, 0, at(-52, 52), kPowerless},
};

// Level 3: the fugitive (slot 0) flies north through a lane of asteroids.
constexpr ShipGroup kTheChase[] = {
    {1, 6, plain(350), plain(2800), 0, 130, 3, 1000, 1, at(0, 60), ShipMode::Escort},
    asteroids(295, perFactor(10), 3, 50, 5, 120, lane(10, 100, 490, 2500, 300)),
};

// Level 4: one patrol halfway along an asteroid lane.
constexpr ShipGroup kTheDelivery[] = {
    {1, 6, perFactor(350), plain(600), 100, 98, 0, 200, 1, at(-1500, 60)},
    asteroids(225, perFactor(10), 3, 50, 5, 120, lane(-60, 0, -2900, 0, 350)),
};

// Level 5: the general (slot 0) flies to the target; an ambusher waits halfway.
constexpr ShipGroup kProtectTheGeneral[] = {
    {1, 4, perFactor(400), perFactor(400), 300, 50, 3, 500, 0, at(2, 8), ShipMode::Escort},
    {1, 6, perFactor(350), plain(600), 300, 118, 0, 150, 1, at(700, 120)},
};

// Level 6: a friendly ship at the start, the giant right behind, guards along the diagonal.
constexpr Vec2 kFirstGuard[] = {{80, 80}};
constexpr Vec2 kDiagonalGuards[] = {{400, 400},   {900, 900},   {1400, 1400}, {1900, 1900},
                                    {2400, 2400}, {2900, 2900}, {3300, 3300}};
constexpr Vec2 kRearGuards[] = {{-80, -80}, {0, 100}, {100, 0}};
constexpr ShipGroup kOnTheRun[] = {
    {1, 4, plain(40), plain(0), 0, 37, 3, 500, 0, at(3, 3)},
    {1, 8, perFactor(200000), plain(200), 200, 295, 4, 100000, 1, at(60, 60)},
    {1, 7, perFactor(300), plain(100), 100, 92, 2, 10000, 1, points(kFirstGuard)},
    {7, 7, perFactor(300), plain(100), 100, 92, 2, 1000, 1, points(kDiagonalGuards)},
    {3, 7, perFactor(300), plain(100), 100, 92, 2, 10000, 1, points(kRearGuards)},
};

constexpr ShipGroup kUnknownOrigin[] = {
    boss(plain(5000), plain(0), 15000, 110, 34),
};

// Level 8: a small escort with the player; guard posts among the supplies.
constexpr ShipGroup kSupplyRun[] = {
    {2, 4, perFactor(100), plain(100), 0, 80, 3, 2000, 0, line(-16, -12, 30, 0)},
    {1, 3, perFactor(150), plain(100), 0, 95, 4, 2000, 0, at(-1, -24)},
    {4, 6, perFactor(50), perFactor(200), 200, 108, 0, 400, 1, ring(170, 160, 30)},
    {8, 6, perFactor(50), perFactor(200), 200, 108, 0, 500, 1, ring(-170, 200, 40)},
    {4, 7, perFactor(100), perFactor(200), 200, 92, 2, 500, 1, ring(210, -160, 30)},
    {8, 1, perFactor(600), perFactor(600), 300, 185, 3, 400, 1, ring(-210, -190, 40)},
};

// Level 9: four heavy ships against the giant and its screen to the north.
constexpr ShipGroup kDavidAndGoliath[] = {
    {2, 4, perFactor(800), perFactor(600), 0, 80, 3, 2000, 0, line(-16, -12, 30, 0)},
    {2, 3, perFactor(800), perFactor(600), 0, 95, 4, 2000, 0, line(-11, 12, 20, 0)},
    {10, 6, plain(50), perFactor(200), 300, 108, 0, 1000, 1, ring(0, 360, 40)},
    {1, 8, perFactor(10000), perFactor(500), 5000, 190, 4, 100000, 1, at(0, 360)},
};

// Level 10: two cloaked Black Faith rings close around the squadron.
constexpr ShipGroup kSomeOldFriends[] = {
    {4, 4, perFactor(400), plain(100), 0, 80, 3, 2000, 0, line(-46, -15, 30, 0)},
    {4, 3, plain(100), plain(100), 0, 95, 4, 2000, 0, line(-31, 15, 20, 0)},
    {10, 2, perFactor(100), plain(300), 200, 110, 4, 1000, 1, ring(-1, 0, 180), kFree, kNormal, Cloaked},
    {10, 2, perFactor(100), plain(300), 200, 110, 1, 1000, 1, ring(-1, 0, 230, 18), kFree, kNormal, Cloaked},
};

// Level 11: a belt of asteroids between the squadron and the enemy lines to the north.
constexpr ShipGroup kCrossingEnemyLines[] = {
    {4, 4, perFactor(400), perFactor(400), 0, 80, 3, 2000, 0, line(-46, -15, 30, 0)},
    {2, 3, perFactor(400), perFactor(200), 0, 95, 4, 2000, 0, line(-11, 15, 20, 0)},
    {8, 6, plain(50), perFactor(300), 1000, 108, 0, 10000, 1, line(-70, 320, 20, 0)},
    {6, 1, perFactor(500), plain(200), 1750, 105, 3, 10000, 1, line(-50, 360, 20, 0)},
    {1, 8, perFactor(20000), plain(500), 5000, 192, 4, 10000, 1, at(-100, 440)},
    {1, 8, perFactor(20000), plain(500), 5000, 192, 4, 100000, 1, at(100, 440)},
    {4, 2, perFactor(300), plain(200), 1000, 110, 4, 2000, 2, ring(320, 0, 25), kFree, kNormal, Cloaked},
    asteroids(294, perFactor(10), 3, 30, 5, 120, lane(-300, 180, 600, 0, 160)),
};

// Level 12: the Lords' line between three Vudariian camps.
constexpr ShipGroup kTheSlaughter[] = {
    {10, 4, perFactor(400), doubledOnHard(350), 0, 180, 3, 10000, 0, line(-73, -15, 16, 0)},
    {10, 3, perFactor(400), doubledOnHard(300), 0, 180, 4, 10000, 0, line(-46, 15, 10, 0)},
    {20, 6, plain(50), perFactor(300), 500, 188, 0, 300, 1, grid(-360, 160, 5, 10)},
    {20, 7, perFactor(300), plain(100), 500, 162, 2, 300, 1, grid(360, 160, 5, 10)},
    {20, 1, perFactor(500), plain(200), 750, 175, 1, 300, 1, grid(0, -380, 5, 12)},
};

// Level 13: the armada against the last Vudariian fleet to the west.
constexpr ShipGroup kNoSurvivors[] = {
    {17, 4, perFactor(400), perFactor(100), 0, 180, 3, 10000, 0, grid(-1, -20, 9, 16)},
    {13, 3, perFactor(200), perFactor(100), 0, 195, 4, 10000, 0, grid(-1, 30, 7, 10)},
    {4, 8, plain(10000), plain(500), 10000, 192, 4, 2400, 1, line(-700, -330, 0, 50)},
    {24, 6, plain(50), perFactor(300), 1000, 198, 0, 2400, 1, grid(-600, -150, 6, 10)},
    {8, 7, perFactor(300), plain(100), 1000, 182, 2, 2400, 1, grid(-600, -210, 4, 10)},
    {8, 1, perFactor(600), plain(200), 1750, 195, 3, 2400, 1, grid(-600, -250, 4, 12)},
};

constexpr ShipGroup kTheTripHome[] = {
    boss(plain(20000), plain(0), 10000, 110, -64),
};

constexpr Vec3 kHomeOrbit(38, 64, -60);
constexpr Vec3 kFarOrbit(-1000, -250, -60);
constexpr AmmoGift kTrackingMissilesOnHard{6, 150, 6, true};
constexpr auto kVudariianTypes = types({{6, 2}, {7, 2}});
constexpr auto kVudariianFleetTypes = types({{1, 2}, {6, 2}, {7, 2}});

constexpr MissionRow kRows[] = {
    tutorial(scenery("vudariia.jpg", 5, kHomeOrbit, 3.5f)),
    {.objective = Defend,
     .rockCount = 400,
     .protectedShip = 0,
     .countdown = 7500,
     .schedule = every(30, 45000, kVudariianTypes),
     .scenery = scenery("mm.jpg", 2, kHomeOrbit, 3.5f),
     .ships = kPowerFailure},
    {.objective = Tail,
     .rockCount = 400,
     .target = {500, 2600},
     .schedule = every(14, 40000, types({{7, 2}})),
     .scenery = sceneryAtTargetPoint("spaceport.jpg", 3, 3),
     .ships = kTheChase},
    {.objective = ReachPoint,
     .rockCount = 400,
     .target = {-3000, 0},
     .schedule = every(100, 40000, kVudariianTypes, Waves{3, 0, 0}),
     .scenery = sceneryAtTarget("spaceport2.jpg", 3, -120, 5),
     .ships = kTheDelivery},
    {.objective = Escort,
     .rockCount = 40,
     .target = {1350, 200},
     .protectedShip = 0,
     .schedule = every(200, 60000, kVudariianTypes, Waves{5, 0, 0}),
     .scenery = sceneryAtTarget("moon.jpg", 4, -60, 2.5f),
     .ships = kProtectTheGeneral},
    {.objective = ReachPoint,
     .rockCount = 400,
     .target = {4000, 4000},
     .schedule = every(200, 60000, kVudariianTypes, Waves{1, 0, 0}),
     .scenery = sceneryAtTarget("spaceport2.jpg", 4, -60, 3),
     .ships = kOnTheRun},
    {.objective = DestroyTarget,
     .schedule = every(400, 25000, types({{2, 2}})),
     .scenery = scenery("mm.jpg", 5, Vec3(89, 14, -60), 3),
     .ships = kUnknownOrigin,
     .boss = {kPlayersRace, 1}},
    {.objective = Collect,
     .rockCount = 30,
     .itemCount = 31,
     .items = field(0, 0, 50, 42),
     .schedule = every(400, 15000, kVudariianFleetTypes, Waves{2, 0, 2000}),
     .scenery = scenery("earth.jpg", 6, kHomeOrbit, 3),
     .ships = kSupplyRun},
    {.objective = DestroyAll,
     .rockCount = 50,
     .schedule = every(98, 40000, types({{1, 2}, {7, 2}}), Waves{8, 2, 500}, ScheduleRule::MediumHardInterval, 54000),
     .scenery = scenery("earth.jpg", 6, kHomeOrbit, 3),
     .ships = kDavidAndGoliath},
    {.objective = DestroyAll,
     .rockCount = 50,
     .schedule = every(98, 50000, types({{2, 2}}), Waves{8, 2, 0}),
     .scenery = scenery("moon.jpg", 6, Vec3(-24, 124, -60), 2.5f),
     .ships = kSomeOldFriends},
    {.objective = DestroyAll,
     .schedule = every(80, 8000, types({{1, 2}, {2, 3}, {6, 2}, {7, 2}})),
     .scenery = scenery("mm.jpg", 7, Vec3(-8, 124, -60), 2.2f),
     .ships = kCrossingEnemyLines},
    {.objective = DestroyAll,
     .schedule = every(180, 800000, kVudariianFleetTypes, Waves{80, 20, 0}),
     .scenery = scenery("mm.jpg", 7, kFarOrbit, 2.2f),
     .ships = kTheSlaughter,
     .ammo = kTrackingMissilesOnHard},
    {.objective = DestroyAll,
     .schedule = every(130, 6000, kVudariianFleetTypes),
     .scenery = scenery("Vudariia.jpg", 7, kFarOrbit, 3.5f),
     .ships = kNoSurvivors,
     .ammo = kTrackingMissilesOnHard},
    // The wave size follows the factor: 2 ships on Easy and Medium, 3 on Hard.
    {.objective = DestroyTarget,
     .schedule = every(400, 18000, types({{2, 2}}), Waves{2, 0, 0}, ScheduleRule::WaveSizeByFactor),
     .scenery = scenery("mm.jpg", 7, Vec3(100, -25, -60), 2.2f),
     .ships = kTheTripHome,
     .boss = {kPlayersRace, 1}},
};

static_assert(std::size(kRows) == kLevelsPerSide);

}  // namespace

std::span<const MissionRow> lordsOfPolisRows() { return kRows; }
