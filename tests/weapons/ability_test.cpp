// The sides' secondary abilities and the energy behind them.
#include "combat/world.h"
#include "weapons_fixture.h"

namespace {

// Puts the player on one side with a chosen weapon2 level and steps the ability and its energy
// together. The levels go in before preparePlayerWeapons, which derives the rates from them, and
// the race passed to frame has to match the prepared one.
class AbilityTest : public WeaponsTest {
 protected:
  void prepare(int race, float weapon2 = 1) {
    currentGame().race = Race(race);
    gPlayer.weapon2Level = weapon2;
    preparePlayerWeapons(gPlayer, race);
  }
  // One frame of the ability and the energy, the control held or not.
  void frame(int race, bool held, double step = 40) {
    // The ability runs before the energy, so a delay it sets is already shortened in the same
    // frame: a step of 40 takes off 40 / 100 = 0.4.
    useAbility(gPlayer, race, held, step);
    runAbilityEnergy(gPlayer, race, step);
  }
};

TEST_F(AbilityTest, RatesBySide) {
  struct Case {
    int race;
    float weapon1, weapon2;
    float period, recharge, drain;
  };
  // Earth's drain of 0.5 at weapon2 level 3 fits 0.6 - 3/30, the same rate the turbo test uses at
  // level 1.
  const Case cases[] = {{Earth, 1, 3, 5, 0.25f, 0.5f},
                        {Vudariian, 1, 3, 0, 0, 0.9f},
                        {BlackFaith, 1, 6, 20, 0.25f, 0.3f},
                        {LordsOfPolis, 1, 5, 10, 0.5f, 1.5f}};
  for (const Case& c : cases) {
    gPlayer = PlayerShip();
    gPlayer.weapon1Level = c.weapon1;
    gPlayer.weapon2Level = c.weapon2;
    // Energy, ability flag and cooldowns start at stale values, so the checks below show that
    // preparing resets them.
    gPlayer.energy = 3;
    gPlayer.abilityActive = 1;
    gPlayer.primaryCooldown = gPlayer.bonusCooldown = gPlayer.rechargeDelay = gPlayer.abilityCooldown = 9;
    preparePlayerWeapons(gPlayer, c.race);
    EXPECT_FLOAT_EQ(gPlayer.primaryPeriod, c.period) << c.race;
    EXPECT_FLOAT_EQ(gPlayer.rechargeRate, c.recharge) << c.race;
    EXPECT_NEAR(gPlayer.drainRate, c.drain, 1e-6f) << c.race;
    EXPECT_FLOAT_EQ(gPlayer.energy, 100);
    EXPECT_EQ(gPlayer.abilityActive, 0);
    EXPECT_EQ(gPlayer.primaryCooldown + gPlayer.bonusCooldown + gPlayer.rechargeDelay + gPlayer.abilityCooldown, 0);
  }
}

TEST_F(AbilityTest, EarthTurboDrivesTheShipAndDrainsUntilEmpty) {
  prepare(Earth);
  setPlayerHeading(gPlayer, 90);
  // This frame recharges 0.25 and drains 0.6 - 1/30 per 100 step units: 0.05 is gone in 40.
  gPlayer.energy = 0.05f;
  // The turbo pushes the ship first, then the energy step empties the store and ends it. That is
  // why the velocity changes although the ability is inactive afterwards.
  frame(Earth, true);
  EXPECT_FLOAT_EQ(gPlayer.velocity.x, -0.022f);
  EXPECT_EQ(gPlayer.abilityActive, 0);
  EXPECT_FLOAT_EQ(gPlayer.energy, 0);
  EXPECT_FLOAT_EQ(gPlayer.rechargeDelay, 200);
  // Empty: the turbo no longer starts while the delay runs.
  gPlayer.velocity = Vec3();
  frame(Earth, true);
  EXPECT_FLOAT_EQ(gPlayer.velocity.x, 0);
  // 200 - 0.4: the delay keeps running down and is not restarted by holding the control.
  EXPECT_NEAR(gPlayer.rechargeDelay, 199.6f, 1e-4f);
}

TEST_F(AbilityTest, ReleasingClearsTurboAndFlameButNotTheCloak) {
  for (int race : {Earth, BlackFaith, LordsOfPolis}) {
    prepare(race);
    frame(race, true);
    EXPECT_EQ(gPlayer.abilityActive, 1) << race;
    frame(race, false);
    // The cloak is a toggle, so letting go leaves it on; turbo and flame last as long as the
    // control is held.
    EXPECT_EQ(gPlayer.abilityActive, race == BlackFaith ? 1 : 0) << race;
  }
}

TEST_F(AbilityTest, EnergyRechargesAfterTheDelayUpToAHundred) {
  prepare(LordsOfPolis);
  gPlayer.energy = 50;
  gPlayer.rechargeDelay = 0.2f;
  frame(LordsOfPolis, false);  // the delay runs out first
  // The frame takes 0.4 off a delay of 0.2, but the unused part does not count towards recharging.
  EXPECT_FLOAT_EQ(gPlayer.energy, 50);
  frame(LordsOfPolis, false);
  // A rate of 0.5 per 100 step units adds 0.2 in a step of 40. From 99.9 that would give 100.1,
  // hence the cap checked below.
  EXPECT_FLOAT_EQ(gPlayer.energy, 50.2f);
  gPlayer.energy = 99.9f;
  frame(LordsOfPolis, false);
  EXPECT_FLOAT_EQ(gPlayer.energy, 100);
}

TEST_F(AbilityTest, CloakTogglesEveryFifteenWhileHeld) {
  prepare(BlackFaith);
  frame(BlackFaith, true, 100);
  EXPECT_TRUE(playerCloaked(gPlayer, BlackFaith));
  EXPECT_FLOAT_EQ(gPlayer.cloakShimmer, 0.7f);
  for (int i = 0; i < 14; ++i) frame(BlackFaith, true, 100);  // cooldown 15 falls by 1 a frame
  EXPECT_TRUE(playerCloaked(gPlayer, BlackFaith));
  // The first frame switched the cloak on; this one comes 15 cooldown units later and switches it
  // off, although the control was never released.
  frame(BlackFaith, true, 100);
  EXPECT_FALSE(playerCloaked(gPlayer, BlackFaith));
}

TEST_F(AbilityTest, CloakEndsWhenTheEnergyRunsOut) {
  prepare(BlackFaith);
  frame(BlackFaith, true);
  gPlayer.energy = 0.1f;
  // The control is released here, so it is the drain and not a second press that ends the cloak.
  frame(BlackFaith, false);
  EXPECT_FALSE(playerCloaked(gPlayer, BlackFaith));
  EXPECT_FLOAT_EQ(gPlayer.energy, 0);
  // Without energy a press cannot cloak.
  gPlayer.abilityCooldown = 0;
  frame(BlackFaith, true);
  EXPECT_FALSE(playerCloaked(gPlayer, BlackFaith));
}

TEST_F(AbilityTest, FlameBurstsForwardAndFromWeapon2SixAlsoBack) {
  for (float weapon2 : {5.0f, 6.0f}) {
    // Both rounds share one particle table, so flames of the first would be counted in the second.
    clearParticles(gParticles);
    prepare(LordsOfPolis, weapon2);
    frame(LordsOfPolis, true);
    frame(LordsOfPolis, true, 50);  // the cooldown of 1 still runs
    const auto flames = liveParticles();
    // Two frames yield a single burst, since 0.4 + 0.5 stays below the cooldown of 1.
    ASSERT_EQ(flames.size(), weapon2 > 5 ? 6u : 3u);
    for (const Particle& flame : flames) {
      EXPECT_EQ(flame.damage, 3);
      EXPECT_EQ(flame.hostile, 0);
      EXPECT_EQ(flame.fade, 1);
    }
    if (weapon2 > 5) {
      // The three forward flames come first, so index 3 is the first one fired backwards.
      EXPECT_LT(flames[3].velocity.y, 0);
    }
  }
}

TEST_F(AbilityTest, VudariianOrbReloadsByWeapon2AndNeverMarksTheAbilityActive) {
  prepare(Vudariian, 4);
  frame(Vudariian, true);
  ASSERT_EQ(gParticles.count, 1);
  const Particle& orb = gParticles.particles[0];
  EXPECT_EQ(orb.type, HomingOnShip);
  EXPECT_EQ(orb.deathEffect, DeathEffect::ChainBolts);
  EXPECT_EQ(orb.damage, 0);
  // The orb is paid for with this long delay; the energy stays at 100.
  EXPECT_NEAR(gPlayer.rechargeDelay, 1540 - 0.4f, 1e-3f);
  EXPECT_EQ(gPlayer.abilityActive, 0);
  EXPECT_FLOAT_EQ(gPlayer.energy, 100);
  // Pressing again while it reloads launches nothing.
  for (int i = 0; i < 100; ++i) frame(Vudariian, true);
  // A hundred frames take just 40 off the delay of about 1540.
  EXPECT_EQ(gParticles.count, 1);
  gPlayer.rechargeDelay = 0;
  gPlayer.abilityCooldown = 0;
  frame(Vudariian, true);
  EXPECT_EQ(gParticles.count, 2);
}

}  // namespace
