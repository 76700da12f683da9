// The broadphases of the shot hit test and of the rock update against the walks over every
// slot: the same world run both ways must end in exactly the same state, random sequence
// included.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/timedemo_scenes.h"
#include "combat/weapons.h"
#include "combat/world.h"
#include "combat_fixture.h"
#include "core/degree_tables.h"
#include "support/gl_environment.h"
#include "world_state.h"

namespace {

enum class Search { Broadphase, EverySlot };

constexpr ParticleStep kStep{40, 40, false, false};

// Without a broadphase built for the pass, every shot's hit test walks every slot.
void particlePass(Search search) {
  if (search == Search::Broadphase) updateParticlesWithHitTests(gParticles, kStep);
  else updateParticles(gParticles, kStep);
}

// Every eighth ship fires each frame and the whole fleet sways, so that each pass meets ships
// in new places.
void stirFleet(int frame) {
  const float sway = (frame / 20) % 2 == 0 ? 20.0f : -20.0f;
  for (int slot = 0; slot < kShipSlots; ++slot) {
    Ship& ship = gShips.ships[std::size_t(slot)];
    if (freeSlot(ship)) continue;
    ship.position = ship.position + ship.direction * sway;
    if (slot % 8 != frame % 8) continue;
    ship.fireCooldown = 0;
    fireShip(slot);
  }
}

struct StressRun {
  int shipsLost = 0, rocksChanged = 0, missilesSpent = 0;
};

// The stress scene with the player hittable (and too strong to die), run for a number of
// frames of particles, rocks and missiles.
StressRun runStress(Search search, int frames) {
  resetCombatWorld();
  fillStressWorld();
  hideEverything();
  gWorld.clocks.invincibilityTimer = 0;
  gPlayer.maxHitPoints = gPlayer.hitPoints = 1e6f;
  gFrameClock.frameStep = kStep.frameStep;
  gPlay.unscaledStep = kStep.unscaledStep;
  const RockTable rocksBefore = gRocks;
  StressRun run;
  for (int frame = 0; frame < frames; ++frame) {
    stirFleet(frame);
    particlePass(search);
    if (search == Search::Broadphase) updateRocks();
    else updateRocksEverySlot();
    updateMissiles();
  }
  run.shipsLost = kShipSlots - liveShipCount(gShips);
  for (int i = 0; i < kRockSlots; ++i)
    run.rocksChanged += gRocks.rocks[std::size_t(i)].hitPoints != rocksBefore.rocks[std::size_t(i)].hitPoints;
  run.missilesSpent = kMissileSlots - liveMissileCount(gMissiles);
  return run;
}

class CollisionsBroadphaseTest : public GlTest {
 protected:
  void SetUp() override {
    buildDegreeTables();
    resetCombatWorld();
  }
};

TEST_F(CollisionsBroadphaseTest, StressSceneEndsTheSameWithTheBroadphaseAsWithEverySlot) {
  constexpr int kFrames = 250;
  const StressRun reference = runStress(Search::EverySlot, kFrames);
  const auto expected = world_state::capture();
  const StressRun fast = runStress(Search::Broadphase, kFrames);
  const auto actual = world_state::capture();
  EXPECT_EQ(world_state::firstDifference(*expected, *actual), "");
  // The run did what it is meant to exercise.
  EXPECT_EQ(fast.shipsLost, reference.shipsLost);
  EXPECT_GT(reference.shipsLost, 50);
  EXPECT_GT(reference.rocksChanged, 20);
  EXPECT_GT(reference.missilesSpent, 100);
  EXPECT_LT(actual->world.player.hitPoints, 1e6f) << "shots reached the player";
}

// A small crowded world with awkward values: bosses far away, rocks and ships without a finite
// position or size, shots of negative, huge, infinite and undefined size and position.
void scatterAwkwardWorld(int seed) {
  resetCombatWorld();
  for (int i = 0; i < seed; ++i) gameRand();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  gPlayer.position = Vec3(0, 0, 0);
  auto coordinate = [] { return randomStep(-15, 15, 0.25f); };
  for (int slot = 0; slot < 60; ++slot) {
    const float x = coordinate(), y = coordinate();
    Ship& ship = placeTestShip(slot * 3 % kShipSlots, x, y, slot % 4, float(gameRand() % 3 * 10), 40);
    if (slot % 17 == 0) {  // reaches some of the shots from far away
      ship.role = ShipRole::Boss;
      ship.position.x += 200;
      ship.hitRadius = 200;
    }
    if (slot % 23 == 5) ship.position.y = nan;
    if (slot % 11 == 3) ship.hitRadius = 30;  // wider than the square pre-test
    if (slot % 29 == 7) ship.hitRadius = inf;
    if (slot % 31 == 9) ship.hitRadius = nan;
  }
  for (int i = 0; i < 50; ++i) {
    const float x = coordinate(), y = coordinate();
    Rock& rock = placeTestRock(i * 7 % kRockSlots, x, y, i % 3 == 0 ? 0.45f : 0.25f);
    rock.hitPoints = 1 + gameRand() % 12;
    if (i % 19 == 4) rock.position.x = inf;
    if (i % 13 == 6) rock.size = nan;
  }
  for (int slot = 0; slot < 80; ++slot) {
    const float x = coordinate(), y = coordinate();
    placeTestMissile(slot * 5 % kMissileSlots, x, y, slot % 4, 0);
  }
  const float sizes[] = {-4, 0, 1, 2, 3, 9, 40, 1e7f, inf, nan};
  for (int i = 0; i < 400; ++i) {
    float x = coordinate(), y = coordinate();
    if (i % 97 == 1) x = nan;
    if (i % 89 == 2) y = -inf;
    const int damage = 1 + gameRand() % 8, side = gameRand() % 4;
    Particle shot = testShot(x, y, damage, side, sizes[gameRand() % 10]);
    shot.alphaRate = -0.01f;
    gParticles.particles[gParticles.count++] = shot;
  }
}

TEST_F(CollisionsBroadphaseTest, AwkwardWorldsEndTheSameWithTheBroadphaseAsWithEverySlot) {
  for (int seed = 0; seed < 20; ++seed) {
    scatterAwkwardWorld(seed);
    for (int frame = 0; frame < 3; ++frame) {
      particlePass(Search::EverySlot);
      updateRocksEverySlot();
    }
    const auto expected = world_state::capture();
    scatterAwkwardWorld(seed);
    for (int frame = 0; frame < 3; ++frame) {
      particlePass(Search::Broadphase);
      updateRocks();
    }
    const auto actual = world_state::capture();
    EXPECT_EQ(world_state::firstDifference(*expected, *actual), "") << "seed " << seed;
  }
}

TEST_F(CollisionsBroadphaseTest, PiecesOfRocksBrokenInThePassAreHitLaterInTheSamePass) {
  // Forty rocks in the last slots, each met by two shots: the first breaks it, the second finds
  // one of its pieces in the low slots, which were free when the pass began (more pieces than
  // are kept loose before the rock grid is rebuilt).
  for (Search search : {Search::EverySlot, Search::Broadphase}) {
    resetCombatWorld();
    for (int i = 0; i < 40; ++i)
      placeTestRock(kRockSlots - 40 + i, float(i % 8) * 20 - 70, float(i / 8) * 20 - 40, 0.45f).hitPoints = 1;
    for (int pass = 0; pass < 2; ++pass)
      for (int i = 0; i < 40; ++i) {
        Particle shot = testShot(float(i % 8) * 20 - 70, float(i / 8) * 20 - 40, 1, 1);
        gParticles.particles[gParticles.count++] = shot;
      }
    particlePass(search);
    int pieces = 0, chipped = 0;
    for (const Rock& rock : gRocks.rocks) {
      pieces += rock.alive != 0;
      chipped += rock.alive != 0 && rock.hitPoints < int(rock.size * 500);
    }
    EXPECT_EQ(chipped, 40) << int(search);
    EXPECT_GT(pieces, 40) << int(search);
  }
}

}  // namespace
