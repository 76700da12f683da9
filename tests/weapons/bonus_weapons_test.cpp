// Bonus weapons fired with the primary, their ammunition and the choice between them.
#include <cmath>

#include "combat/world.h"
#include "weapons_fixture.h"

namespace {

// Sets up an Earth player for two ways of firing. fireHeld goes through firePlayerWeapons, so the
// primary fires too and the bonus cooldown has already dropped by 0.4 when it returns. Tests that
// call fireBonusWeapon directly see the bonus weapon alone and its full cooldown.
class BonusWeaponsTest : public WeaponsTest {
 protected:
  void SetUp() override {
    WeaponsTest::SetUp();
    currentGame().race = Earth;
    preparePlayerWeapons(gPlayer, Earth);
  }
  // One frame of the fire half with the primary control held.
  static void fireHeld() {
    holdKey(kSpace, true);
    firePlayerWeapons(gPlayer);
  }
};

TEST_F(BonusWeaponsTest, MissileVolleyMayOverdrawAndThenGivesWayToAnotherWeapon) {
  gPlayer.selectedBonus = BonusWeapon::PowerMissiles;
  // Any ammunition above zero pays for a whole volley, so 3 - 4 leaves -1. A count below zero
  // therefore means empty, just as zero does.
  gPlayer.ammo[BonusWeapon::PowerMissiles] = 3;
  gPlayer.ammo[BonusWeapon::Spread] = 5;
  gPlayer.ammo[BonusWeapon::IonCannon] = 2;
  fireHeld();
  EXPECT_EQ(liveMissiles().size(), 4u);
  EXPECT_EQ(gPlayer.ammo[BonusWeapon::PowerMissiles], -1);
  EXPECT_EQ(gPlayer.selectedBonus, BonusWeapon::IonCannon);  // the highest with ammunition
  EXPECT_FLOAT_EQ(gPlayer.bonusCooldown, 55 - 0.4f);
}

TEST_F(BonusWeaponsTest, EmptySelectionStaysWhenNoWeaponHasAmmunition) {
  gPlayer.selectedBonus = BonusWeapon::TrackingMissiles;
  gPlayer.ammo[BonusWeapon::TrackingMissiles] = 3;
  fireHeld();
  EXPECT_EQ(gPlayer.ammo[BonusWeapon::TrackingMissiles], -1);
  EXPECT_EQ(gPlayer.selectedBonus, BonusWeapon::TrackingMissiles);
  // Nothing more fires from it, even after the cooldown.
  gPlayer.bonusCooldown = 0;
  fireHeld();
  // These are the four missiles of the first volley.
  EXPECT_EQ(liveMissiles().size(), 4u);
}

TEST_F(BonusWeaponsTest, VolleyLayoutByKind) {
  struct Case {
    int kind;
    float directionSign;
    int damage;
    float cooldown;
  };
  // Rapid missiles trade damage for a shorter cooldown, and reverse missiles differ from power
  // missiles in flight direction alone.
  const Case cases[] = {{BonusWeapon::PowerMissiles, 1, 25, 55},
                        {BonusWeapon::RapidMissiles, 1, 5, 25},
                        {BonusWeapon::ReverseMissiles, -1, 25, 55},
                        {BonusWeapon::TrackingMissiles, 1, 5, 55}};
  for (const Case& c : cases) {
    gMissiles = MissileTable();
    // The previous case left its cooldown running, which would block this volley.
    gPlayer.bonusCooldown = 0;
    gPlayer.selectedBonus = c.kind;
    gPlayer.ammo[std::size_t(c.kind)] = 10;
    gPlayer.position = Vec3(5, 7, 0);
    fireBonusWeapon(gPlayer);
    const auto missiles = liveMissiles();
    ASSERT_EQ(missiles.size(), 4u) << c.kind;
    EXPECT_EQ(gPlayer.ammo[std::size_t(c.kind)], 6);
    EXPECT_FLOAT_EQ(gPlayer.bonusCooldown, c.cooldown);
    for (std::size_t i = 0; i < 4; ++i) {
      const Missile& m = missiles[i];
      EXPECT_EQ(m.kind, c.kind);
      EXPECT_EQ(m.side, 0);
      EXPECT_EQ(m.damage, c.damage);
      // No ship has been placed, so even the tracking missiles start without a target.
      EXPECT_EQ(m.target, -1);
      EXPECT_FLOAT_EQ(m.age, 1);
      EXPECT_FLOAT_EQ(m.position.z, -28);
      // Heading 0: the perpendicular is along -x; the third missile leaves from the other side.
      EXPECT_NEAR(m.position.x, i == 2 ? 5 - 1.3f : 5 + 1.3f, 1e-5f) << c.kind << " " << i;
      EXPECT_FLOAT_EQ(m.position.y, 7);
      // 60 times the direction's length of 0.01, negated for reverse missiles; the climb in z is
      // the same for all four kinds.
      EXPECT_NEAR(m.velocity.y, 0.6f * c.directionSign, 1e-6f);
      EXPECT_FLOAT_EQ(m.velocity.z, 0.8f);
    }
  }
}

TEST_F(BonusWeaponsTest, MissileDamageGrowsWithTheCampaignLevel) {
  currentGame().levelIndex = 7;
  gPlayer.selectedBonus = BonusWeapon::RapidMissiles;
  gPlayer.ammo[BonusWeapon::RapidMissiles] = 4;
  fireBonusWeapon(gPlayer);
  // The base damage of 5 plus the level index of 7.
  EXPECT_EQ(liveMissiles()[0].damage, 12);
}

TEST_F(BonusWeaponsTest, AFullMissileTableLaunchesFewerAndChargesOnlyThose) {
  // Every slot but two is marked as taken, so half of the volley finds room.
  for (int slot = 0; slot < kMissileSlots - 2; ++slot) gMissiles.missiles[std::size_t(slot)].age = 1;
  gPlayer.selectedBonus = BonusWeapon::PowerMissiles;
  gPlayer.ammo[BonusWeapon::PowerMissiles] = 10;
  fireBonusWeapon(gPlayer);
  EXPECT_EQ(liveMissileCount(gMissiles), kMissileSlots);
  // 10 - 2: ammunition is charged per missile launched, while the cooldown below is that of a full
  // volley.
  EXPECT_EQ(gPlayer.ammo[BonusWeapon::PowerMissiles], 8);
  EXPECT_FLOAT_EQ(gPlayer.bonusCooldown, 55);
}

TEST_F(BonusWeaponsTest, TrackingMissilesLockOnTheNearestVisibleHostileShip) {
  placeShip(0, 30, 0, 2);                 // farther
  placeShip(1, 0, 70, 2);                 // beyond 60 in y
  placeShip(2, 10, 0, 0);                 // an ally
  placeShip(3, 12, 0, 2).cloaked = true;  // cloaked
  // The ally at 10 and the cloaked ship at 12 are closer, so a search that failed to skip them
  // would pick slot 2 or 3. Slot 0 comes earlier but is farther away, and the tie with slot 5 goes
  // to the lower slot.
  placeShip(4, -20, 0, 3);                // nearest: 20
  placeShip(5, 0, 20, 2);                 // as near, higher slot
  gPlayer.selectedBonus = BonusWeapon::TrackingMissiles;
  gPlayer.ammo[BonusWeapon::TrackingMissiles] = 4;
  fireBonusWeapon(gPlayer);
  for (const Missile& m : liveMissiles()) EXPECT_EQ(m.target, 4);
}

TEST_F(BonusWeaponsTest, SpreadFiresEightShotsForFourAmmunition) {
  gPlayer.selectedBonus = BonusWeapon::Spread;
  gPlayer.ammo[BonusWeapon::Spread] = 1;
  // The fraction tells the two kinds of angle apart: the first pair follows the exact heading of
  // 10.7, while the other six add their offsets to 10, as in 10 + 45 = 55 and 10 - 45 + 360 = 325.
  setPlayerHeading(gPlayer, 10.7f);
  fireHeld();
  // The Earth primary fired too: one shot of type 2 besides the spread.
  int spread = 0;
  for (const Particle& shot : liveParticles()) {
    if (shot.type != SparkTrail) continue;
    ++spread;
    EXPECT_EQ(shot.damage, 6);
    EXPECT_NEAR(length(shot.velocity), 1.0f, 1e-5f);
  }
  EXPECT_EQ(spread, 8);
  // One unit was enough to fire, and the full price of 4 is still taken: 1 - 4 = -3.
  EXPECT_EQ(gPlayer.ammo[BonusWeapon::Spread], -3);
  // Along d and -d exactly, then the whole-degree angles 55, 325, 145, 235, 100, 280.
  const auto shots = liveParticles();
  // Index 0 is the primary's shot, so the spread starts at 1. Multiplying the direction by 100
  // gives a unit vector, matching the speed of 1.
  EXPECT_NEAR(shots[1].velocity.x, gPlayer.direction.x * 100, 1e-6f);
  EXPECT_NEAR(shots[2].velocity.x, -gPlayer.direction.x * 100, 1e-6f);
  EXPECT_FLOAT_EQ(shots[3].velocity.x, -gSinTable[55]);
  EXPECT_FLOAT_EQ(shots[5].velocity.y, gCosTable[145]);
}

TEST_F(BonusWeaponsTest, IonCannonFiresOneHeavyBolt) {
  gPlayer.selectedBonus = BonusWeapon::IonCannon;
  gPlayer.ammo[BonusWeapon::IonCannon] = 2;
  fireBonusWeapon(gPlayer);
  fireBonusWeapon(gPlayer);  // held back by the cooldown
  const auto shots = liveParticles();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].damage, 40);
  EXPECT_EQ(shots[0].type, IonTrail);
  EXPECT_EQ(shots[0].deathEffect, DeathEffect::HarmlessFragments);
  // The second call is stopped before it spends anything, so one of the two units remains.
  EXPECT_EQ(gPlayer.ammo[BonusWeapon::IonCannon], 1);
  EXPECT_FLOAT_EQ(gPlayer.bonusCooldown, 30);
}

TEST_F(BonusWeaponsTest, CyclingPicksTheNextWeaponWithAmmunition) {
  gPlayer.ammo[BonusWeapon::Spread] = 1;
  gPlayer.ammo[BonusWeapon::ReverseMissiles] = 1;
  gPlayer.selectedBonus = BonusWeapon::RapidMissiles;
  cycleBonusWeapon(gPlayer);
  // The weapons between the old and the new selection are passed over because they have no
  // ammunition.
  EXPECT_EQ(gPlayer.selectedBonus, BonusWeapon::ReverseMissiles);
  cycleBonusWeapon(gPlayer);
  EXPECT_EQ(gPlayer.selectedBonus, BonusWeapon::Spread);  // wraps round past 6 and 0
  // With every count at zero the search finds nothing and keeps the current selection.
  gPlayer.ammo = {};
  cycleBonusWeapon(gPlayer);
  EXPECT_EQ(gPlayer.selectedBonus, BonusWeapon::Spread);
}

TEST_F(BonusWeaponsTest, EnterChangesOncePerPressTheControllerEveryFrame) {
  // With exactly two weapons loaded each change flips the selection, so an extra change would show
  // up as a flip back.
  gPlayer.ammo[BonusWeapon::Spread] = 1;
  gPlayer.ammo[BonusWeapon::PowerMissiles] = 1;
  gPlayer.selectedBonus = BonusWeapon::Spread;
  unsigned char raw[KeyboardState::CodeCount] = {};
  raw[28] = 0x80;
  gKeyboard.update(raw);
  firePlayerWeapons(gPlayer);
  EXPECT_EQ(gPlayer.selectedBonus, BonusWeapon::PowerMissiles);
  // The same state is fed in twice: the key counts as newly pressed after the first update and as
  // merely held after the second.
  gKeyboard.update(raw);  // still held: no new press
  firePlayerWeapons(gPlayer);
  EXPECT_EQ(gPlayer.selectedBonus, BonusWeapon::PowerMissiles);

  // The keyboard is cleared so that the changes below can come from the controller alone.
  gKeyboard = KeyboardState();
  gController.buttons[2] = 1;
  firePlayerWeapons(gPlayer);
  EXPECT_EQ(gPlayer.selectedBonus, BonusWeapon::Spread);
  // The button is still down from the call before, and the selection moves on again.
  firePlayerWeapons(gPlayer);
  EXPECT_EQ(gPlayer.selectedBonus, BonusWeapon::PowerMissiles);

  gController = platform::ControllerState();
  gMouse.middleDown = true;
  // The change follows the click count, not the held button: the first call uses the click up, and
  // the second changes nothing although middleDown is still set.
  gMouse.clicks[2] = 1;
  firePlayerWeapons(gPlayer);
  firePlayerWeapons(gPlayer);  // the click was taken
  EXPECT_EQ(gPlayer.selectedBonus, BonusWeapon::Spread);
}

}  // namespace
