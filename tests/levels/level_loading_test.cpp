/*
 * Checks what loading a level resets, keeps, loads and releases, and how the rock field is
 * scattered. The LevelLoadTest cases set up a game with campaign() or by hand, often spoil some of
 * the global records, then call loadLevel() or buildBossList() and read the same globals back. The
 * game must be set up before loadLevel(), which takes the side, level and difficulty from it. The
 * RockField cases need no GL context: they pass their own table and rules to scatterRocks() and
 * restart the random sequence first, so their results repeat.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/level_loading.h"
#include "audio/music.h"
#include "combat/world.h"
#include "frontend/briefing.h"
#include "level_fixture.h"
#include "persist/level_names.h"
#include "render/shared_art.h"

namespace {

using LevelLoadTest = LevelFixture;

// The first two fields are the attribute levels set, the last two the values expected. Both rows
// used fit 200 + 50 x armour and 25 x shield level: levels 4 and 3 give 400 and 75.
struct HullCase {
  float armour;
  float shieldLevel;
  float hitPoints;
  float shield;
};

TEST_F(LevelLoadTest, HullAndShieldFollowOnlyTheAttributeLevels) {
  for (const HullCase& c : {HullCase{1, 1, 250, 25}, HullCase{4, 3, 400, 75}}) {
    campaign(Earth, 0, Medium);
    CurrentGame& game = currentGame();
    game.attributeLevels[ArmourAttribute] = c.armour;
    game.attributeLevels[ShieldAttribute] = c.shieldLevel;
    // Whatever the last mission left behind.
    gPlayer.hitPoints = 3;
    // Each value here differs from the one expected after loading, so a field that loadLevel()
    // forgot to reset would show.
    gPlayer.shield = 0;
    gPlayer.ammo[4] = 9;
    gPlayer.selectedBonus = 4;
    gPlayer.position = Vec3(50, 60, 0);
    gPlayer.velocity = Vec3(0.1f, 0.1f, 0);
    gWorld.clocks.deathTimer = 2;
    loadLevel();
    EXPECT_EQ(gPlayer.hitPoints, c.hitPoints) << "armour " << c.armour;
    EXPECT_EQ(gPlayer.maxHitPoints, c.hitPoints);
    EXPECT_EQ(gPlayer.shield, c.shield);
    EXPECT_EQ(gPlayer.maxShield, c.shield);
    EXPECT_EQ(gPlayer.ammo[4], 0);
    EXPECT_EQ(gPlayer.selectedBonus, 3);
    EXPECT_EQ(gPlayer.position.x, -1);
    EXPECT_EQ(gPlayer.position.y, 0);
    EXPECT_EQ(gPlayer.velocity.x, 0);
    EXPECT_EQ(gPlayer.energy, 100);
    EXPECT_EQ(gWorld.clocks.deathTimer, 0);
    EXPECT_EQ(gWorld.clocks.cameraLift, -60);
    EXPECT_EQ(gFade.mode, FadeMode::RaiseToQuarter);
  }
}

// Both resets start the same sequence, so a single number drawn by scatterRocks() would make the
// last gameRand() return the second number instead of the first.
TEST(RockField, NoRocksDrawNoRandomNumbers) {
  resetGameRand();
  const int first = gameRand();
  resetGameRand();
  RockTable table;
  scatterRocks(table, 0, RockFieldRules{});
  EXPECT_EQ(gameRand(), first);
  EXPECT_EQ(liveRockCount(table), 0);
}

// Tests a square and not a circle: both x and y must differ by less than the distance, and z is
// ignored.
bool within(const Vec3& a, const Vec3& b, float distance) {
  return std::fabs(a.x - b.x) < distance && std::fabs(a.y - b.y) < distance;
}

TEST(RockField, LiveRocksKeepClearOfThePlayerAndTheProtectedShip) {
  resetGameRand();
  RockTable table;
  RockFieldRules rules;
  rules.player = Vec3(-1, 0, 0);
  rules.guardProtected = true;
  rules.protectedShip = Vec3(-52, 52, 0);
  scatterRocks(table, kRockSlots, rules);
  const int live = liveRockCount(table);
  // About 400 x (2 x 60 x 60) / (562 x 502) rocks fall into the two squares.
  EXPECT_LT(live, kRockSlots - 5);
  // About ten rocks are expected to fall too near, and their slots stay dead. The bounds accept
  // from 6 to 39 dead slots, so they catch both a missing check and one that drops too many.
  EXPECT_GT(live, kRockSlots - 40);
  for (const Rock& rock : table.rocks) {
    if (rock.alive == 0) continue;
    EXPECT_FALSE(within(rock.position, rules.player, 30));
    EXPECT_FALSE(within(rock.position, rules.protectedShip, 30));
    EXPECT_GE(rock.position.x, -280);
    EXPECT_LE(rock.position.x, 281);
    EXPECT_GE(rock.position.y, -250);
    EXPECT_LE(rock.position.y, 251);
    EXPECT_EQ(rock.variantConstant, rock.variant == 0 ? 10.0f : 8.2f);
    // Rules out a zero axis, which would give no direction to spin about.
    EXPECT_GT(rock.spinAxis.x + rock.spinAxis.y + rock.spinAxis.z, 0);
    // The conversion drops any fraction; a size of 0.25 gives 125.
    EXPECT_EQ(rock.hitPoints, int(rock.size * 500));
  }
}

// maxDrift is the largest velocity expected on either axis: 50 / 400 is 0.125, and 50 / 150 is
// about 0.333.
struct FieldCase {
  Race race;
  int difficulty;
  float minSize, maxSize;
  float maxDrift;
};

// Only the Lords of Polis defence of level index 2 changes the field: bigger rocks on Medium,
// faster ones on Hard.
TEST(RockField, ThePowerFailureLevelScattersBiggerOrFasterRocks) {
  const FieldCase cases[] = {
      {LordsOfPolis, Medium, 0.4f, 0.59f, 50.0f / 400},
      {LordsOfPolis, Easy, 0.2f, 0.39f, 50.0f / 400},
      {LordsOfPolis, Hard, 0.2f, 0.39f, 50.0f / 150},
      {Earth, Hard, 0.2f, 0.39f, 50.0f / 400},
  };
  for (const FieldCase& c : cases) {
    resetGameRand();
    RockTable table;
    RockFieldRules rules;
    rules.campaignRace = c.race;
    rules.levelIndex = 2;
    rules.difficulty = c.difficulty;
    // Far outside the field, so no rock is dropped for being near the player.
    rules.player = Vec3(10000, 10000, 0);
    scatterRocks(table, kRockSlots, rules);
    float largestDrift = 0;
    for (const Rock& rock : table.rocks) {
      EXPECT_GE(rock.size, c.minSize - 1e-6f);
      EXPECT_LE(rock.size, c.maxSize + 1e-6f);
      largestDrift = std::max({largestDrift, std::fabs(rock.velocity.x), std::fabs(rock.velocity.y)});
    }
    // This asks for the limit itself, not just a value below it, so it relies on the repeated
    // random sequence reaching the extreme. Changing the order or number of draws can break it.
    EXPECT_FLOAT_EQ(largestDrift, c.maxDrift) << "race " << c.race << " difficulty " << c.difficulty;
  }
}

TEST_F(LevelLoadTest, RestartKeepsTheMusicAndTheGame) {
  campaign(LordsOfPolis, 1, Medium);
  CurrentGame& game = currentGame();
  audio::musicTrack = audio::MusicTrack::Menu;
  loadLevel();
  EXPECT_EQ(audio::musicTrack, audio::MusicTrack::Level);  // the first attempt starts the level music
  EXPECT_EQ(gMission.attempt, 1);
  EXPECT_EQ(gMission.objective, Defend);

  game.score = 120;
  game.shipLevel = 1;
  game.attributePoints = 2;
  gMission.failed = true;
  gMission.countdown = 12;
  gShips.ships[0].hitPoints = 0;
  audio::musicTrack = audio::MusicTrack::Menu;  // would be replaced if the restart touched the music
  // A copy is needed because game refers to the live record, which loadLevel() could change.
  const CurrentGame before = game;
  loadLevel();
  EXPECT_EQ(audio::musicTrack, audio::MusicTrack::Menu);
  EXPECT_EQ(gMission.attempt, 2);
  EXPECT_FALSE(gMission.failed);
  EXPECT_EQ(gMission.countdown, 7500);
  EXPECT_GT(gShips.ships[0].hitPoints, 0);
  EXPECT_EQ(game.score, before.score);
  EXPECT_EQ(game.shipLevel, before.shipLevel);
  EXPECT_EQ(game.attributePoints, before.attributePoints);
  EXPECT_EQ(game.levelIndex, before.levelIndex);
  EXPECT_EQ(game.campaignRace, before.campaignRace);
}

bool rocksScattered() {
  return std::any_of(gRocks.rocks.begin(), gRocks.rocks.end(), [](const Rock& rock) { return rock.alive != 0; });
}

// Looks at the first model only. glIsTexture needs a current GL context and is false for a deleted
// texture.
bool rockArtLoaded() { return gArt.rockModels[0].meshCount > 0 && glIsTexture(gArt.rockModels[0].skin.name); }

// Rocks and bosses are loaded by the levels that have them, not at start-up: the first Earth
// levels load neither, the first rock level loads the rocks, a boss level its boss only.
TEST_F(LevelLoadTest, RocksAndTheBossAreLoadedByTheLevelsThatHaveThem) {
  // Shared art can outlive the test that loaded it, so it is released first; otherwise the checks
  // for absent rocks could fail.
  releaseSharedArt();
  // Declared outside the loop because its value is used afterwards: 14 means that no level
  // scattered rocks.
  int level = 0;
  for (; level < 14; ++level) {
    campaign(Earth, level, Medium);
    loadLevel();
    if (rocksScattered()) break;
    ASSERT_FALSE(rockArtLoaded()) << "level index " << level;
  }
  ASSERT_LT(level, 14) << "no Earth level scatters rocks";
  EXPECT_TRUE(rockArtLoaded());
  for (const Md2Model& model : gArt.rockModels) EXPECT_EQ(model.meshCount, 1);

  campaign(Earth, 6, Medium);
  loadLevel();
  const int loadedBosses = int(std::count_if(gArt.bossModels.begin(), gArt.bossModels.end(),
                                             [](const Md2Model& model) { return model.meshCount > 0; }));
  EXPECT_EQ(loadedBosses, 1);
  EXPECT_TRUE(glIsTexture(gShipClassSkins[kBossClass]));
}

// A retried boss level keeps its boss's skin; a level with another boss releases it.
TEST_F(LevelLoadTest, OnlyTheBossBeingFoughtIsKept) {
  releaseSharedArt();
  buildBossList(ArchBoss1);
  const GLuint skin = gShipClassSkins[kBossClass];
  ASSERT_TRUE(glIsTexture(skin));
  buildBossList(ArchBoss1);
  EXPECT_EQ(gShipClassSkins[kBossClass], skin);
  EXPECT_TRUE(glIsTexture(skin));

  buildBossList(LordsBoss1);
  // GL may hand out a freed texture name again, so the release is seen in the mesh count and not
  // in the old skin's name.
  EXPECT_EQ(gArt.bossModels[ArchBoss1].meshCount, 0);
  EXPECT_EQ(gArt.bossModels[LordsBoss1].meshCount, 1);
  EXPECT_TRUE(glIsTexture(gShipClassSkins[kBossClass]));
  EXPECT_NE(gShipClassLists[kBossClass], 0u);
}

TEST_F(LevelLoadTest, BossLevelStartsTheBossTrack) {
  campaign(Earth, 6, Medium);
  // Set to the ordinary level track first, so the check below shows that loading really changed
  // it.
  audio::musicTrack = audio::MusicTrack::Level;
  loadLevel();
  EXPECT_EQ(gMission.objective, DestroyTarget);
  EXPECT_EQ(audio::musicTrack, audio::MusicTrack::Other);
}

TEST_F(LevelLoadTest, CampaignLevelsReadTheSidesNamesAndSurvivalNever) {
  // A marker in the global table: survival must leave it alone, and the campaign load of the same
  // side further down must replace it.
  std::strcpy(gLevelNames.names[1].data(), "kept");
  currentGame().survival = true;
  currentGame().race = LordsOfPolis;
  startNewGame(currentGame());
  loadLevel();
  EXPECT_STREQ(levelName(1), "kept");

  campaign(LordsOfPolis, 0, Medium);
  loadLevel();
  EXPECT_STREQ(levelName(1), "A Power Failure");
  EXPECT_NE(gBriefingBackground.name, 0u);
}

}  // namespace
