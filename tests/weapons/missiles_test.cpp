// Missile flight: the speed cap, homing, the end of a missile and what it strikes.
#include <cmath>

#include "combat/world.h"
#include "weapons_fixture.h"

namespace {

class MissilesTest : public WeaponsTest {
 protected:
  // Puts a missile in the lowest free slot with age 1, because age 0 marks a slot as free. The
  // returned reference points into the table itself, so later flights show through it; the table
  // must have a free slot when this is called.
  static Missile& launch(int kind, int side, const Vec3& at, const Vec3& velocity, int target = -1) {
    Missile missile;
    missile.kind = kind;
    missile.side = side;
    missile.age = 1;
    missile.position = at;
    missile.velocity = velocity;
    missile.target = target;
    const int slot = launchMissile(missile);
    EXPECT_GE(slot, 0);
    return gMissiles.missiles[std::size_t(slot)];
  }
  // The damaging cloud of the last blast, or 0 when nothing blew up.
  static int blastDamage() {
    // Puffs and other harmless particles carry damage 0 and are passed over, so the first positive
    // damage found identifies the blast.
    for (const Particle& p : liveParticles())
      if (p.damage > 0) return p.damage;
    return 0;
  }
};

TEST_F(MissilesTest, TableSlotsFillFromTheLowestAndFreeByAge) {
  EXPECT_EQ(freeMissileSlot(gMissiles), 0);
  launch(MissileKind::Power, 0, Vec3(), Vec3());
  launch(MissileKind::Power, 0, Vec3(), Vec3());
  // Setting the age to 0 is enough to free a slot; slot 1 stays live, so the next free slot is 0
  // again and the live count falls to 1.
  gMissiles.missiles[0].age = 0;
  EXPECT_EQ(freeMissileSlot(gMissiles), 0);
  EXPECT_EQ(liveMissileCount(gMissiles), 1);
  clearMissiles(gMissiles);
  EXPECT_EQ(liveMissileCount(gMissiles), 0);
  // With every age above 0 the table is full, and both the slot search and the launch report -1
  // instead of replacing a live missile.
  for (Missile& m : gMissiles.missiles) m.age = 2;
  EXPECT_EQ(freeMissileSlot(gMissiles), -1);
  EXPECT_EQ(launchMissile(Missile()), -1);
}

TEST_F(MissilesTest, SpeedIsCappedBeforeEachMoveThenGrowsByAFifth) {
  struct Case {
    int kind;
    float cap;
  };
  const Case cases[] = {{MissileKind::Power, 0.018f},
                        {MissileKind::Rapid, 0.022f},
                        {MissileKind::Reverse, 0.018f},
                        {MissileKind::Tracking, 0.022f}};
  for (const Case& c : cases) {
    gMissiles = MissileTable();
    // The launch speed of 0.6 is far over every cap, so the distance flown depends on the cap
    // alone.
    Missile& m = launch(c.kind, 0, Vec3(0, 100, 0), Vec3(0, 0.6f, 0));
    flyMissile(0, 10);
    // For Power, 0.018 over a step of 10 moves the missile from 100 to 100.18. Growth comes after
    // the move, which leaves 0.0216 as the velocity.
    EXPECT_NEAR(m.position.y, 100 + c.cap * 10, 1e-4f) << c.kind;
    EXPECT_NEAR(m.velocity.y, c.cap * 1.2f, 1e-6f) << c.kind;
    flyMissile(0, 10);
    // The grown velocity is cut back to the cap before the second move, so this frame again covers
    // cap times 10. Without the cut, Power would reach 100.396 instead of 100.36.
    EXPECT_NEAR(m.position.y, 100 + c.cap * 20, 1e-4f) << c.kind;
  }
  // A slow missile is not held back.
  gMissiles = MissileTable();
  Missile& slow = launch(MissileKind::Power, 0, Vec3(0, 100, 0), Vec3(0.01f, 0, 0));
  flyMissile(0, 10);
  EXPECT_NEAR(slow.position.x, 0.1f, 1e-6f);
}

TEST_F(MissilesTest, TrackingMissilesWithoutAShipFlyStraightAndDetonateAtAge30) {
  currentGame().race = Earth;
  preparePlayerWeapons(gPlayer, Earth);
  gPlayer.selectedBonus = BonusWeapon::TrackingMissiles;
  gPlayer.ammo[BonusWeapon::TrackingMissiles] = 4;
  placeShip(0, 0, 200, 2);  // far beyond the lock-on reach, in the flight path's line
  fireBonusWeapon(gPlayer);
  ASSERT_EQ(liveMissileCount(gMissiles), 4);
  const float startX = gMissiles.missiles[0].position.x;
  int frames = 0;
  float lastAge = 0;
  // The frame limit ends the loop if the missile never detonates; the count below then fails
  // instead of the test hanging.
  while (!missileFree(gMissiles.missiles[0]) && frames < 1000) {
    lastAge = gMissiles.missiles[0].age;
    EXPECT_EQ(gMissiles.missiles[0].target, -1);
    EXPECT_FLOAT_EQ(gMissiles.missiles[0].position.x, startX);
    EXPECT_FLOAT_EQ(gMissiles.missiles[0].heading, 0);
    flyMissile(0, 40);
    ++frames;
  }
  // After 72 frames the age is 1 + 72 * 0.4 = 29.8, which is still flying; the next frame makes it
  // 30.2 and detonates the missile. That is why the last age seen before a flight stays below 30.
  EXPECT_EQ(frames, 73);  // age 1 + 0.4 a frame reaches 30 on the 73rd frame
  EXPECT_LT(lastAge, 30);
  EXPECT_EQ(blastDamage(), 15);
}

TEST_F(MissilesTest, TrackingMissileFollowsItsShipAndEndsWhenItDies) {
  placeShip(9, 40, 0, 2);
  Missile& m = launch(MissileKind::Tracking, 0, Vec3(), Vec3(0, 0.6f, 0), 9);
  flyMissile(0, 10);
  EXPECT_GT(m.velocity.x, 0);
  // Headings run counterclockwise from +y, so a ship on the +x side lies at 270. The tolerance of
  // one degree leaves room for the part of the launch velocity that still points along +y.
  EXPECT_NEAR(m.heading, 270, 1);
  // Only the target's hit points change here. The missile ends on its next flight rather than
  // flying on without a target.
  gShips.ships[9].hitPoints = 0;
  flyMissile(0, 10);
  EXPECT_TRUE(missileFree(gMissiles.missiles[0]));
}

TEST_F(MissilesTest, MissilesRiseThroughThePlaneAndThenFlyLevel) {
  // At the Power cap of 0.018 a step of 10 climbs 0.18, from -0.1 to 0.08. Crossing z = 0 is what
  // clears the vertical velocity.
  Missile& m = launch(MissileKind::Power, 0, Vec3(0, 0, -0.1f), Vec3(0, 0, 0.6f));
  flyMissile(0, 10);
  EXPECT_GT(m.position.z, 0);
  EXPECT_FLOAT_EQ(m.velocity.z, 0);
  gMissiles = MissileTable();
  // The same climb from -28 ends near -27.82, still under the plane, so the missile must keep
  // rising.
  Missile& low = launch(MissileKind::Power, 0, Vec3(0, 0, -28), Vec3(0, 0, 0.6f));
  flyMissile(0, 10);
  EXPECT_GT(low.velocity.z, 0);
}

TEST_F(MissilesTest, BlastByKind) {
  struct Case {
    int kind;
    int damage;
  };
  const Case cases[] = {{MissileKind::Power, 20},
                        {MissileKind::Rapid, 12},
                        {MissileKind::Reverse, 20},
                        {MissileKind::Tracking, 15},
                        {7, 0}};
  for (const Case& c : cases) {
    clearParticles(gParticles);
    gMissiles = MissileTable();
    launch(c.kind, 3, Vec3(50, 60, -5), Vec3());
    detonateMissile(0);
    EXPECT_TRUE(missileFree(gMissiles.missiles[0]));
    EXPECT_EQ(blastDamage(), c.damage) << c.kind;
    for (const Particle& p : liveParticles()) {
      // The missile's side passes to each particle of the blast, which decides whom the blast
      // counts as hostile to.
      EXPECT_EQ(p.hostile, 3);
      EXPECT_NEAR(p.position.x, 50, 0.1f);
    }
  }
}

TEST_F(MissilesTest, HostileMissileStrikesThePlayerAndPushesTheShip) {
  Missile& m = launch(MissileKind::Rapid, 2, Vec3(2.5f, 0, 0), Vec3(-0.6f, 0, 0));
  flyMissile(0, 10);
  EXPECT_TRUE(missileFree(m));
  // The push is a tenth of the missile's velocity after its growth: 0.022 * 1.2 = 0.0264, so the
  // ship gains 0.00264 along -x.
  EXPECT_NEAR(gPlayer.velocity.x, -0.022f * 1.2f * 0.1f, 1e-6f);
  EXPECT_EQ(blastDamage(), 12);
}

TEST_F(MissilesTest, PlayersMissilesPassThePlayerAndAllies) {
  // The ally and the player are both close enough to be struck, so the missile's survival comes
  // from the sides and not from distance.
  placeShip(0, 0, 0.5f, 0);
  launch(MissileKind::Power, 0, Vec3(0.5f, 0, 0), Vec3());
  flyMissile(0, 10);
  EXPECT_FALSE(missileFree(gMissiles.missiles[0]));
  // A dead player is no target either.
  gShips.ships[0].hitPoints = 0;
  // The ship was put out of action first because its team 0 would make it a target for this side 2
  // missile. The player is then the only candidate left, and having no hit points rules it out.
  // Slot 0 is still live, so the launch takes slot 1.
  gPlayer.hitPoints = 0;
  launch(MissileKind::Power, 2, Vec3(0.5f, 0, 0), Vec3());
  flyMissile(1, 10);
  EXPECT_FALSE(missileFree(gMissiles.missiles[1]));
}

TEST_F(MissilesTest, MissileStrikesTheFirstShipOfAnotherTeamWithinItsHitRadius) {
  placeShip(0, 20, 0, 0);                 // own side
  // The reach is 2.3 plus the ship's hit radius of 1, so 3.3. This ship is 3.31 away and is
  // missed, while the one in slot 2 is 3.2 away and is struck.
  placeShip(1, 20 + 2.3f + 1.01f, 0, 2);  // just out of reach
  placeShip(2, 20, 3.2f, 2);              // hit radius 2.3 + 1
  Missile& m = launch(MissileKind::Power, 0, Vec3(20, 0, 0), Vec3());
  flyMissile(0, 10);
  EXPECT_TRUE(missileFree(m));
  EXPECT_EQ(blastDamage(), 20);
  gMissiles = MissileTable();
  gShips.ships[2].hitPoints = 0;
  launch(MissileKind::Power, 0, Vec3(20, 0, 0), Vec3());
  flyMissile(0, 10);
  // Slot 0 is on the missile's own side, slot 1 is out of reach and slot 2 is dead, so nothing
  // ends the flight.
  EXPECT_FALSE(missileFree(gMissiles.missiles[0]));
}

// The pass's ship grid finds exactly the ship the walk over every slot finds first.
TEST_F(MissilesTest, ShipGridAgreesWithTheWalkOverEverySlot) {
  // Gives hundredths from -span/2 up to just under span/2; for a span of 120 that is -60 to 59.99.
  const auto coordinate = [](int span) { return float(gameRand() % (span * 100)) / 100.0f - float(span) / 2; };
  for (int slot = 0; slot < kShipSlots; ++slot) {
    if (gameRand() % 4 == 0) continue;  // a free slot
    placeShip(slot, coordinate(120), coordinate(120), gameRand() % 4, gameRand() % kShipClasses);
    // A radius of 36 reaches 38.3 from the centre, so the grid must also find ships whose centre
    // is far from the missile.
    if (slot % 50 == 0) gShips.ships[std::size_t(slot)].hitRadius = 36;  // a risen boss
  }
  std::vector<Missile> missiles(4000);
  for (std::size_t i = 0; i < missiles.size(); ++i) {
    missiles[i].side = gameRand() % 4;
    // The missiles spread over 140 while the ships spread over 120, so some lie outside the field
    // of ship centres.
    missiles[i].position = Vec3(coordinate(140), coordinate(140), 0);
    if (i % 7 == 0) missiles[i].position.x = gShips.ships[i % kShipSlots].position.x + 3.3f;  // on an edge
  }
  // The grid must be built after the ships are placed and kept until all the queries below are
  // done. The same function walks every slot once the grid is dropped, which gives the second
  // answer to compare with.
  buildMissileShipGrid();
  std::vector<int> found;
  for (const Missile& missile : missiles) found.push_back(shipStruckBy(missile));
  dropMissileShipGrid();
  int hits = 0;
  for (std::size_t i = 0; i < missiles.size(); ++i) {
    ASSERT_EQ(found[i], shipStruckBy(missiles[i])) << i;
    hits += found[i] >= 0 ? 1 : 0;
  }
  // These bounds keep the comparison meaningful: it has to cover many hits and also more than a
  // hundred misses.
  EXPECT_GT(hits, 500);
  EXPECT_LT(hits, 3900);
}

TEST_F(MissilesTest, TimeDistortionSlowsOnlyHostileMissiles) {
  gFrameClock.frameStep = 4;
  gPlay.unscaledStep = 40;
  Missile ours;
  Missile theirs;
  theirs.side = 2;
  // Both missiles use the scaled step of 4 while the distortion timer is at rest. With it running,
  // side 0 switches to the unscaled 40 and side 2 stays at 4.
  EXPECT_EQ(missileStep(ours), 4);
  gWorld.clocks.timeDistortionTimer = 100;
  EXPECT_EQ(missileStep(ours), 40);
  EXPECT_EQ(missileStep(theirs), 4);
}

}  // namespace
