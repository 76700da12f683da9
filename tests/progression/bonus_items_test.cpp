// Bonus items: the drop roll, ageing, pick-up and the effect of each type.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <vector>

#include "combat/bonus_items.h"
#include "combat/draw_list.h"
#include "combat/player_ship.h"
#include "combat/ship.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/degree_tables.h"
#include "core/frame_clock.h"
#include "core/gameplay_state.h"
#include "core/random.h"
#include "core/render_state.h"
#include "platform/display.h"
#include "render/frustum.h"
#include "render/particles.h"
#include "support/gl_environment.h"

namespace {

// Given to initRenderState in SetUp, so each test begins from the same known state.
constexpr RenderState kStartState{.texturing = true, .depthTest = true, .blendDst = GL_ONE};

// Prepares the globals that updateBonusItems and rollBonusDrop work on, so no test depends on what
// an earlier one left behind. Within a test, state carries over from one pick-up to the next.
class BonusItemTest : public GlTest {
 protected:
  void SetUp() override {
    initRenderState(kStartState);
    buildDegreeTables();
    currentGame() = CurrentGame();
    // The side decides which ally class the warp-in test expects.
    currentGame().race = BlackFaith;
    gPlay = GameplayState();
    resetWorld(gWorld, WorldReset::Fresh);
    gPlayer.maxHitPoints = 250;
    // Well below the maximum of 250, so restored armour shows as a jump from 100 to 250.
    gPlayer.hitPoints = 100;
    // Small against an item's life of about 50000 units: one update costs roughly 40 / 50000 =
    // 0.0008 of a life of 1.
    gFrameClock.frameStep = 40;
  }

  // An item of the type lying under the player's ship.
  BonusItem& dropUnderPlayer(int type, float offset = 0.5f) {
    // The same slot every time: a second call overwrites the earlier item, and the references from
    // both calls name one object.
    BonusItem& item = gBonusItems.items[7];
    item.life = 1;
    item.type = type;
    item.position = Vec3(gPlayer.position.x + offset, gPlayer.position.y, 0);
    return item;
  }

  // Looks through the live particles only, so a text counts while its particle lasts. The null
  // check must come before strcmp, since a particle may carry no text.
  bool textShown(const char* text) {
    for (int i = 0; i < gParticles.count; ++i) {
      const Particle& p = gParticles.particles[i];
      if (p.type == PlainText && p.text && std::strcmp(p.text, text) == 0) return true;
    }
    return false;
  }
};

// The type number is also the index into the ammo array. From 480 there is room for 19 more, so
// the load is cut at 499; from 10 the ion cannon's 25 fit whole and give 35.
TEST_F(BonusItemTest, AmmunitionStopsAt499) {
  gPlayer.ammo[1] = 480;
  BonusItem& item = dropUnderPlayer(1);
  updateBonusItems();
  EXPECT_EQ(gPlayer.ammo[1], 499);
  // Collecting ends an item by bringing its life to zero or less, which also takes it out of the
  // live count.
  EXPECT_LE(item.life, 0);
  EXPECT_EQ(liveBonusItemCount(gBonusItems), 0);
  EXPECT_TRUE(textShown("Spread"));

  gPlayer.ammo[4] = 10;
  dropUnderPlayer(4);
  updateBonusItems();
  EXPECT_EQ(gPlayer.ammo[4], 35);  // the ion cannon comes 25 at a time
  EXPECT_TRUE(textShown("Ion Cannon"));
}

// Four pick-ups in a row through the same slot, each used up by its own update before the next is
// dropped. The timers are compared exactly, so the update that starts one must not also run it
// down.
TEST_F(BonusItemTest, EachBonusHasItsEffect) {
  dropUnderPlayer(0);
  updateBonusItems();
  EXPECT_EQ(gPlayer.hitPoints, 250);
  EXPECT_TRUE(textShown("Armor Restored"));

  dropUnderPlayer(8);
  updateBonusItems();
  EXPECT_EQ(gWorld.clocks.timeDistortionTimer, 15000);

  dropUnderPlayer(9);
  updateBonusItems();
  EXPECT_EQ(gWorld.clocks.invincibilityTimer, 25000);
  EXPECT_TRUE(textShown("Invincibility"));

  dropUnderPlayer(6);
  updateBonusItems();
  EXPECT_EQ(gPlayer.ammo[6], 50);
  EXPECT_TRUE(textShown("Tracking Missles"));
}

TEST_F(BonusItemTest, TheAllyWarpsInBesideThePlayerOnItsSide) {
  currentGame().levelIndex = 4;
  dropUnderPlayer(7);
  updateBonusItems();
  ASSERT_EQ(liveShipCount(gShips), 1);
  const Ship& ally = gShips.ships[0];
  EXPECT_EQ(ally.team, 0);
  EXPECT_EQ(ally.shipClass, 2);  // the Black Faith side's only ally
  EXPECT_EQ(ally.maxShield, 0);
  EXPECT_LE(std::fabs(ally.position.x - gPlayer.position.x), 30);
  EXPECT_TRUE(textShown("Ally Support Warp-in"));
  EXPECT_GE(gParticles.count, 8 + 2);  // warp particles, flash and text

  // A full table warps nobody in.
  for (Ship& ship : gShips.ships) ship.hitPoints = 1;
  // One hit point is enough to make a slot count as occupied, so the second ally finds no room and
  // the count stays at kShipSlots.
  dropUnderPlayer(7);
  updateBonusItems();
  EXPECT_EQ(liveShipCount(gShips), kShipSlots);
  EXPECT_EQ(gShips.ships[0].team, 0);
}

TEST_F(BonusItemTest, OnlyANearbyLivingShipCollects) {
  // Just beyond the pick-up reach, so the update may only age the item: about 0.9992 of its life
  // is left, between the two bounds below.
  BonusItem& far = dropUnderPlayer(1, gPlayer.hullRadius + 2.5f);
  updateBonusItems();
  EXPECT_GT(far.life, 0.99f);
  EXPECT_LT(far.life, 1);  // it ages
  EXPECT_EQ(gPlayer.ammo[1], 0);

  // Reuses the slot that far refers to and sets its life back to 1. This item lies within reach,
  // so only the player's zero hit points keep it from being collected.
  BonusItem& item = dropUnderPlayer(0);
  gPlayer.hitPoints = 0;  // a wreck is not mended
  updateBonusItems();
  EXPECT_EQ(gPlayer.hitPoints, 0);
  EXPECT_GT(item.life, 0);
}

// The offset of 50 keeps the item out of reach, so only age can end it. After 49 updates of 1000
// it has used 49000 units and still lives; the end is checked after 51, not at the 50th, where
// rounding could leave a trace of life.
TEST_F(BonusItemTest, AnItemExpiresAfterAboutFiftyThousandStepUnits) {
  BonusItem& item = dropUnderPlayer(5, 50);
  gFrameClock.frameStep = 1000;
  for (int frame = 0; frame < 49; ++frame) updateBonusItems();
  EXPECT_GT(item.life, 0);
  updateBonusItems();
  updateBonusItems();
  EXPECT_LE(item.life, 0);
}

// The frame index at which a run of drops from the generator's start first yields a type.
int firstDropOfType(int type) {
  resetGameRand();
  for (int roll = 1; roll < 5000; ++roll) {
    // With the table emptied before each roll, an item found below can only come from this roll.
    clearBonusItems(gBonusItems);
    rollBonusDrop(0, 0);
    for (const BonusItem& item : gBonusItems.items)
      if (item.life > 0 && item.type == type) return roll;
  }
  // No such drop in 4999 rolls; the caller asserts a positive result before using it.
  return -1;
}

// The first loop never clears the table, so it fills up. The second clears it after each drop,
// which makes slot 0 the first free one each time. 11000 rolls at one in eleven give about 1000
// drops, and all ten types must turn up among them.
TEST_F(BonusItemTest, DropsComeOneTimeInElevenIntoTheFirstFreeSlot) {
  resetGameRand();
  for (int roll = 0; roll < 11000; ++roll) rollBonusDrop(float(roll), 2);
  EXPECT_EQ(liveBonusItemCount(gBonusItems), kBonusItemSlots);  // full: further drops are lost
  clearBonusItems(gBonusItems);
  int drops = 0;
  std::set<int> types;
  for (int roll = 0; roll < 11000; ++roll) {
    rollBonusDrop(3, 4);
    if (liveBonusItemCount(gBonusItems) > 0) {
      ++drops;
      types.insert(gBonusItems.items[0].type);
      EXPECT_EQ(gBonusItems.items[0].position.x, 3);
      clearBonusItems(gBonusItems);
    }
  }
  EXPECT_NEAR(drops, 1000, 120);
  EXPECT_EQ(types.size(), 10u);
}

// Both passes start the generator afresh, so they see the same draws. They agree up to the first
// armour drop because no earlier roll needed a replacement, which would have used an extra draw.
TEST_F(BonusItemTest, SurvivalReplacesTheArmourBonusWithOneOfTheFirstSeven) {
  const int roll = firstDropOfType(0);
  ASSERT_GT(roll, 0);
  // firstDropOfType returns right after the roll that chose type 0, so this takes the very number
  // the Survival pass will use. The result lies between 1 and 7.
  const int replacement = 1 + gameRand() % 7;  // the draw that follows the armour type

  currentGame().survival = true;
  resetGameRand();
  for (int r = 1; r <= roll; ++r) {
    clearBonusItems(gBonusItems);
    rollBonusDrop(0, 0);
  }
  ASSERT_EQ(liveBonusItemCount(gBonusItems), 1);
  EXPECT_EQ(gBonusItems.items[0].type, replacement);

  // A long run shows that type 0 is gone for good while the other nine types still drop.
  std::set<int> types;
  resetGameRand();
  for (int r = 0; r < 20000; ++r) {
    clearBonusItems(gBonusItems);
    rollBonusDrop(0, 0);
    if (gBonusItems.items[0].life > 0) types.insert(gBonusItems.items[0].type);
  }
  EXPECT_EQ(types.count(0), 0u);
  EXPECT_EQ(types.size(), 9u);
}

// The item shows in its colour while in view, and nothing is drawn for one outside it.
TEST_F(BonusItemTest, ItemsAreDrawnInTheirColourWhenInView) {
  viewSquare();
  gPlayer.position = Vec3(500, 500, 0);  // far away: nothing is collected

  // Draws one item at the given x on a black screen and returns the strongest red and green found
  // anywhere in the picture. The update has to come before the loop, which draws from gDrawList.
  auto drawn = [](float x) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    clearBonusItems(gBonusItems);
    BonusItem& item = gBonusItems.items[0];
    item.life = 1;
    item.type = 3;  // green
    item.position = Vec3(x, 0, 0);
    updateBonusItems();
    for (int i = 0; i < gDrawList.itemCount; ++i) drawBonusItem(gDrawList.items[std::size_t(i)]);
    glFinish();
    std::vector<unsigned char> rgb;
    int width = 0, height = 0;
    EXPECT_TRUE(platform::readBackBuffer(rgb, width, height));
    int green = 0, red = 0;
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
      red = std::max(red, int(rgb[i]));
      green = std::max(green, int(rgb[i + 1]));
    }
    return std::make_pair(red, green);
  };
  const auto [red, green] = drawn(0);
  EXPECT_GT(green, 60);
  EXPECT_GT(green, red);
  // Neither maximum can be negative, so a sum of zero means that both are zero.
  const auto [farRed, farGreen] = drawn(40);
  EXPECT_EQ(farRed + farGreen, 0);
}

}  // namespace
