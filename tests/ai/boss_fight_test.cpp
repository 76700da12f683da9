// Headless scripted fights against each boss as its mission row places it: the boss in slot 0
// (class 9, role Boss, weaponKind 10) of a DestroyTarget mission, 100 units from a player it
// cannot kill, run for three minutes of game time with the frame's simulation passes.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "ai_fixture.h"
#include "app/gameplay_frame.h"
#include "combat/particle_update.h"
#include "combat/ship_drawing.h"
#include "combat/weapons.h"
#include "combat/world.h"
#include "platform/data_files.h"
#include "render/shared_art.h"

namespace {

constexpr double kStep = 40;                                  // 10 ms frames
constexpr int kFightFrames = int(3 * 60 * 1000 * 4 / kStep);  // three minutes
constexpr float kBossY = 100;

struct PhaseChange {
  int frame, from, to;
};

// What the boss fired in one frame, by the marks of each weapon.
struct Volley {
  int ionBolts = 0;     // type 5 shots
  int wedges = 0;       // type 3 shots
  int homingBolts = 0;  // type 7 shots
  int homingMissiles = 0;
  int volleyMissiles = 0;
  float lowestBolt = 0;  // lowest start of the type 5 shots fired this frame
  int phase = 0;         // the phase the boss fired in
};

class BossFightTest : public AiTest {
 protected:
  // The boss's model is read from the build's data when its list is built.
  void SetUp() override {
    const char* data = std::getenv("VS_DATA_DIR");
    if (!data || !std::filesystem::exists(std::filesystem::path(data) / "Pics")) GTEST_SKIP() << "no data directory";
    platform::setDataDirectory(data);
    AiTest::SetUp();
  }

  Ship& boss() { return gShips.ships[0]; }

  void startFight(Race race, int levelIndex, int bossNumber, BossModel model, int hull, int shield) {
    CurrentGame& game = currentGame();
    game.race = game.campaignRace = race;
    game.levelIndex = levelIndex;
    game.difficulty = Hard;
    gMission.objective = DestroyTarget;
    gMission.spawnInterval = 30000;
    gMission.spawnLimit = 400;
    buildBossList(model);
    startBoss(race, bossNumber);
    setShipClass(gShips, 0, kBossClass);
    setShipRole(gShips, 0, ShipRole::Boss);
    setShipMode(gShips, 0, ShipMode::Free);
    setShipSightRange(gShips, 0, 1500);
    setShipHitPoints(gShips, 0, hull);
    setShipShield(gShips, 0, shield);
    setShipExpValue(gShips, 0, 20000);
    setShipPosition(gShips, 0, 0, kBossY);
    setShipTeam(gShips, 0, 1);
    setShipWeapon(gShips, 0, 10);
    setShipSpeed(gShips, 0, 0);
    gPlayer.maxHitPoints = gPlayer.hitPoints = 1e9f;
    phase = gBoss.phase;
  }

  // One gameplay frame's simulation passes, in the frame's order, and what the boss fired.
  Volley frame() {
    std::vector<bool> missileWasLive(kMissileSlots);
    for (std::size_t i = 0; i < kMissileSlots; ++i) missileWasLive[i] = !missileFree(gMissiles.missiles[i]);
    advanceSharedClocks(kStep, kStep);
    updateParticles(gParticles, {kStep, kStep, false, false});
    const int firstNew = gParticles.count;
    const int phaseBefore = gBoss.phase;
    updateShips();
    Volley volley = newShots(firstNew);
    volley.phase = phaseBefore;
    fadeOrRechargeShields(gShips);
    for (std::size_t i = 0; i < kMissileSlots; ++i) {
      const Missile& missile = gMissiles.missiles[i];
      if (missileWasLive[i] || missileFree(missile)) continue;
      if (missile.kind == MissileKind::Tracking) ++volley.homingMissiles;
      if (missile.kind == MissileKind::Power) ++volley.volleyMissiles;
    }
    updateMissiles();
    ++frameNumber;
    if (gBoss.phase != phase) changes.push_back({frameNumber, phase, gBoss.phase});
    phase = gBoss.phase;
    return volley;
  }

  // The boss's shots: the particles the ship update appended.
  Volley newShots(int firstNew) {
    Volley volley;
    volley.lowestBolt = 1e9f;
    for (int i = firstNew; i < gParticles.count; ++i) {
      const Particle& p = gParticles.particles[i];
      if (p.damage <= 0 || p.hostile != 1) continue;
      if (p.type == SparkTrail) {
        ++volley.ionBolts;
        volley.lowestBolt = std::min(volley.lowestBolt, p.position.z);
        lastBoltDamage = p.damage;
      }
      if (p.type == WedgeShot) {
        ++volley.wedges;
        lastWedgeDamage = p.damage;
      }
      if (p.type == HomingOnPlayer) ++volley.homingBolts;
    }
    return volley;
  }

  // Runs frames until the test's script says stop or the fight's time is up.
  void fight(const std::function<void(int frameNumber, const Volley&)>& script) {
    while (frameNumber < kFightFrames) {
      const Volley volley = frame();
      ASSERT_FALSE(freeSlot(boss()));
      script(frameNumber, volley);
      if (HasFatalFailure()) return;
    }
  }

  std::vector<int> phasesVisited() const {
    std::vector<int> phases;
    for (const PhaseChange& change : changes) phases.push_back(change.to);
    return phases;
  }

  int frameNumber = 0;
  int phase = 0;
  int lastBoltDamage = 0;
  int lastWedgeDamage = 0;
  std::vector<PhaseChange> changes;
};

// Vudariian boss 1, the mothership far below: ion bolts from the depths (phase 0) and a turning
// cross (phase 1) take turns every 40000 clock units, and every frame once it is badly hurt.
TEST_F(BossFightTest, VudariianMothershipAlternatesBoltsAndCross) {
  startFight(Vudariian, 5, 1, ArchBoss1, 18000, 800);
  EXPECT_EQ(gBoss.phase, 0);
  EXPECT_EQ(gBoss.height, -200);
  bool bolts = false, wedges = false;
  const int hurtFrame = kFightFrames - 1900;  // its phase clock then reads 4000
  fight([&](int n, const Volley& v) {
    if (v.ionBolts > 0) {
      EXPECT_EQ(v.phase, 0) << "frame " << n;
      EXPECT_EQ(v.ionBolts, 4);
      EXPECT_EQ(v.lowestBolt, -40);
      bolts = true;
    }
    if (v.wedges > 0) {
      EXPECT_EQ(v.phase, 1) << "frame " << n;
      EXPECT_EQ(v.wedges, 4);
      wedges = true;
    }
    if (n == hurtFrame) boss().hitPoints = boss().maxHitPoints / 5;
  });
  EXPECT_TRUE(bolts);
  EXPECT_TRUE(wedges);
  EXPECT_EQ(lastBoltDamage, 30);   // 10 x difficulty 2 + 10
  EXPECT_EQ(lastWedgeDamage, 12);  // 4 x 2 + 4
  EXPECT_EQ(gBoss.height, -200);
  ASSERT_GE(changes.size(), 4u);
  EXPECT_EQ(changes[0].frame, 1000);  // 40000 clock units at 40 a frame
  EXPECT_EQ(changes[0].to, 1);
  EXPECT_EQ(changes[1].frame, 2000);
  EXPECT_EQ(changes[1].to, 0);
  // Badly hurt, the turn passes in every frame from then on.
  std::vector<int> hurtChanges;
  for (const PhaseChange& change : changes)
    if (change.frame > hurtFrame) hurtChanges.push_back(change.frame);
  ASSERT_EQ(int(hurtChanges.size()), kFightFrames - hurtFrame);
  EXPECT_EQ(hurtChanges.front(), hurtFrame + 1);
  EXPECT_EQ(hurtChanges.back(), kFightFrames);
}

// The sinking station (Vudariian boss 2 and Black Faith boss 2): it rises from -100 with its
// shield up (phase 2), sinks with its shield down calling its guards (phase 3), and rises again
// with a full shield from -40.
TEST_F(BossFightTest, VudariianStationRisesSinksAndRises) {
  startFight(Vudariian, 13, 2, ArchBoss2, 20000, 800);
  EXPECT_EQ(gBoss.phase, 2);
  EXPECT_EQ(gBoss.height, -100);
  int risenAt = -1, brokenAt = 4000, sunkAt = -1, missilesInPhase2 = 0, boltsInPhase3 = 0;
  fight([&](int n, const Volley& v) {
    if (v.phase == 2) {
      EXPECT_EQ(boss().radius, 36);
      EXPECT_EQ(boss().hitRadius, 36);
      missilesInPhase2 += v.homingMissiles;
      EXPECT_EQ(v.homingBolts, 0);
      if (risenAt < 0 && gBoss.height == 0) risenAt = n;
    } else {
      ASSERT_EQ(v.phase, 3) << "frame " << n;
      EXPECT_EQ(boss().radius, 12);
      boltsInPhase3 += v.homingBolts;
      EXPECT_EQ(v.homingMissiles, 0);
    }
    if (n == brokenAt) {
      boss().shield = 0;  // the player breaks its shield
    }
    if (n == brokenAt + 1) {
      EXPECT_EQ(gBoss.phase, 3);
      EXPECT_EQ(gMission.spawnTimer, gMission.spawnInterval);
    }
    if (sunkAt < 0 && n > brokenAt && gBoss.phase == 2) {
      sunkAt = n;
      EXPECT_EQ(gBoss.height, -40);
      EXPECT_EQ(boss().shield, boss().maxShield);
      EXPECT_GT(boss().shieldFlash, 0.5f);
    }
  });
  EXPECT_NEAR(risenAt, 125, 1);  // 100 units at 0.02 x 40 a frame
  EXPECT_GT(missilesInPhase2, 0);
  EXPECT_GT(boltsInPhase3, 0);
  EXPECT_NEAR(sunkAt, brokenAt + 1 + 1000, 1);  // 40 units at 0.001 x 40 a frame
  EXPECT_EQ(gBoss.height, 0);                   // risen again
  EXPECT_EQ(phasesVisited(), (std::vector<int>{3, 2}));
}

TEST_F(BossFightTest, BlackFaithStationLaunchesNothingWhileRising) {
  startFight(BlackFaith, 13, 2, ArchBoss2, 20000, 800);
  EXPECT_EQ(gBoss.phase, 2);
  EXPECT_EQ(gBoss.height, -100);
  int missiles = 0, bolts = 0;
  fight([&](int n, const Volley& v) {
    missiles += v.homingMissiles + v.volleyMissiles;
    if (v.phase == 3) bolts += v.homingBolts;
    if (n % 3000 == 0) boss().shield = 0;                  // broken again and again
    if (n == kFightFrames - 200) boss().hitPoints = 1000;  // badly hurt
  });
  EXPECT_EQ(missiles, 0);
  EXPECT_GT(bolts, 0);
  std::vector<int> expected;
  for (int broken = 3000; broken < kFightFrames; broken += 3000) {
    expected.push_back(3);
    expected.push_back(2);
  }
  EXPECT_EQ(phasesVisited(), expected);
}

// The gravity engine of the Lords of Polis at level 7: phase 5 for good, a ring and missiles,
// faster and calling reinforcements sooner once badly hurt.
TEST_F(BossFightTest, LordsEngineHoldsPhaseFive) {
  startFight(LordsOfPolis, 6, 1, LordsBoss1, 5000, 0);
  EXPECT_EQ(gBoss.phase, 5);
  int rings = 0, missiles = 0;
  const int hurtFrame = kFightFrames / 2;
  fight([&](int n, const Volley& v) {
    EXPECT_EQ(boss().radius, 18);
    if (v.wedges > 0) {
      EXPECT_EQ(v.wedges, 8);
      EXPECT_EQ(v.volleyMissiles, 6);  // difficulty 2
      ++rings;
    }
    missiles += v.volleyMissiles;
    if (n == hurtFrame) boss().hitPoints = 1000;
    if (n > hurtFrame && v.wedges > 0) {
      EXPECT_EQ(gMission.spawnInterval, 18000);
      EXPECT_EQ(boss().fireCooldown, 8);
    }
  });
  EXPECT_GT(rings, 10);
  EXPECT_GT(missiles, 0);
  EXPECT_EQ(lastWedgeDamage, 24);  // 8 x difficulty 2 + 8
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(gMission.spawnInterval, 18000);
}

// The Black Faith gravity engine takes turns: rings and missiles (phase 5), then missiles while
// it pulls the player in (phase 6).
TEST_F(BossFightTest, BlackFaithEngineTakesTurnsAndPulls) {
  startFight(BlackFaith, 6, 1, LordsBoss1, 16000, 800);
  EXPECT_EQ(gBoss.phase, 5);
  bool pulled = false;
  fight([&](int n, const Volley& v) {
    if (v.phase == 6) {
      EXPECT_EQ(v.wedges, 0) << "frame " << n;
      if (gPlayer.velocity.y > 0) pulled = true;  // towards the boss above the player
    }
  });
  EXPECT_TRUE(pulled);
  ASSERT_GE(changes.size(), 4u);
  for (std::size_t i = 0; i < changes.size(); ++i) {
    EXPECT_EQ(changes[i].frame, int(1000 * (i + 1)));
    EXPECT_EQ(changes[i].to, i % 2 == 0 ? 6 : 5);
  }
}

// The Earth sun machine: homing bolts and missiles (phase 7) until its clock passes 40001, a
// storm of bolts (phase 8) until 64501, then the cycle again.
TEST_F(BossFightTest, EarthSunMachineFlaresInCycles) {
  startFight(Earth, 13, 2, EarthBoss2, 20000, 800);
  EXPECT_EQ(gBoss.phase, 7);
  int stormBolts = 0, homingBolts = 0;
  fight([&](int n, const Volley& v) {
    EXPECT_EQ(boss().radius, 24);
    if (v.phase == 8 && v.ionBolts > 0) {
      EXPECT_NEAR(v.lowestBolt, -20, 0.06f) << "frame " << n;
      stormBolts += v.ionBolts;
    }
    if (v.phase == 7) homingBolts += v.homingBolts;
  });
  EXPECT_GT(stormBolts, 0);
  EXPECT_GT(homingBolts, 0);
  EXPECT_EQ(lastBoltDamage, 24);  // 8 x difficulty 2 + 8
  ASSERT_GE(changes.size(), 4u);
  // 40001 and 64501 clock units at 40 a frame: frames 1001 and 1613 of each cycle.
  EXPECT_EQ(changes[0].frame, 1001);
  EXPECT_EQ(changes[0].to, 8);
  EXPECT_EQ(changes[1].frame, 1613);
  EXPECT_EQ(changes[1].to, 7);
  EXPECT_EQ(changes[2].frame, 1613 + 1001);
  EXPECT_EQ(changes[3].frame, 2 * 1613);
}

}  // namespace
