#include <gtest/gtest.h>

#include <vector>

#include "audio/sound_catalogue.h"
#include "audio/sound_playback.h"
#include "audio/sound_pools.h"
#include "audio/sound_settings.h"
#include "sound_test_support.h"

namespace {

using audio::SoundCurve;
using audio::SoundId;
using audio::sounds;

class SoundPoolTest : public audiotest::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    writeCatalogue(4.0);  // long enough to still play throughout a test
    audio::loadSoundCatalogue();
    audio::soundSettings.engineEffects = true;
  }

  static std::vector<float> lastDistances(const audio::SoundPool& pool) {
    std::vector<float> distances;
    for (int i = 0; i < pool.count; ++i) distances.push_back(audio::findSound(pool.copies[i])->lastDx);
    return distances;
  }

  // Starts the motor of `motor` for owners 1..5 at x = 90, 80, ... 50 (every copy busy).
  static void busyMotors(int motor) {
    for (int owner = 1; owner <= 5; ++owner) {
      audio::playEngine(motor, 100.0f - 10.0f * owner, 0.0f, audio::kNoSound, owner, 100);
    }
  }
};

TEST_F(SoundPoolTest, ASixthExplosionTakesTheFirstFartherCopyOrIsDropped) {
  const audio::SoundPool& pool = sounds.mainExplosion;
  audio::playPooled(pool, 10.0f, 0.0f, SoundCurve::Far);
  audio::playPooled(pool, 20.0f, 0.0f, SoundCurve::Far);
  // While copies are free the next free one is used, however near the new source is.
  EXPECT_EQ(audio::choosePooledCopy(pool, 1.0f, 0.0f), pool.copies[2]);
  for (float x : {30.0f, 40.0f, 50.0f}) audio::playPooled(pool, x, 0.0f, SoundCurve::Far);
  for (int i = 0; i < pool.count; ++i) ASSERT_TRUE(audio::isSoundPlaying(pool.copies[i]));

  audio::playPooled(pool, 35.0f, 0.0f, SoundCurve::Far);
  EXPECT_EQ(lastDistances(pool), (std::vector<float>{10, 20, 30, 35, 50}));

  audio::playPooled(pool, 60.0f, 0.0f, SoundCurve::Far);
  EXPECT_EQ(lastDistances(pool), (std::vector<float>{10, 20, 30, 35, 50}));
  EXPECT_EQ(audio::choosePooledCopy(pool, 60.0f, 0.0f), audio::kNoSound);
}

TEST_F(SoundPoolTest, AnEngineKeepsItsHandleWhileItsOwnerMatches) {
  const audio::SoundPool& motor = sounds.motors[2];
  SoundId ship7 = audio::playEngine(2, 30.0f, 0.0f, audio::kNoSound, 7, 100);
  EXPECT_EQ(ship7, motor.copies[0]);
  EXPECT_EQ(audio::soundOwner(ship7), 7);
  EXPECT_TRUE(audio::isSoundPlaying(ship7));
  EXPECT_FLOAT_EQ(audio::findSound(ship7)->gain, 85.0f);

  EXPECT_EQ(audio::playEngine(2, 60.0f, 0.0f, ship7, 7, 100), ship7);
  EXPECT_FLOAT_EQ(audio::findSound(ship7)->gain, 85.0f);  // kept, not placed again

  EXPECT_EQ(audio::playEngine(2, 50.0f, 0.0f, audio::kNoSound, 8, 100), motor.copies[1]);
  // A handle now owned by another ship is given up for a copy of its own.
  SoundId ship9 = audio::playEngine(2, 40.0f, 0.0f, ship7, 9, 100);
  EXPECT_EQ(ship9, motor.copies[2]);
  EXPECT_EQ(audio::soundOwner(ship9), 9);
  EXPECT_EQ(audio::soundOwner(ship7), 7);
}

TEST_F(SoundPoolTest, ANearerEngineTakesOverTheFarthestBusyCopy) {
  const audio::SoundPool& motor = sounds.motors[4];
  busyMotors(4);
  SoundId ship6 = audio::playEngine(4, -20.0f, 0.0f, audio::kNoSound, 6, 100);
  EXPECT_EQ(ship6, motor.copies[0]);
  EXPECT_EQ(audio::soundOwner(ship6), 6);
  EXPECT_EQ(audio::findSound(ship6)->pan, -200);

  // Ship 1 lost its copy and every other one is busy with a nearer ship: it keeps its old handle.
  EXPECT_EQ(audio::playEngine(4, 90.0f, 0.0f, ship6, 1, 100), ship6);
  EXPECT_EQ(audio::soundOwner(ship6), 6);
}

TEST_F(SoundPoolTest, ThePlayersEngineUsesTheHalfCurve) {
  SoundId player = audio::playEngine(0, 10.0f, 0.0f, audio::kNoSound, audio::kPlayerOwner, audio::kPlayerEngineRange);
  EXPECT_EQ(player, sounds.motors[0].copies[0]);
  EXPECT_FLOAT_EQ(audio::findSound(player)->gain, 45.0f);
}

TEST_F(SoundPoolTest, NoEngineSoundWhenEngineEffectsAreOffOrTheClassHasNoMotor) {
  for (int motor : {-1, audio::kMotorCount}) {
    EXPECT_EQ(audio::playEngine(motor, 0.0f, 0.0f, audio::kNoSound, 3, 100), audio::kNoSound);
  }
  audio::soundSettings.engineEffects = false;
  EXPECT_EQ(audio::playEngine(1, 0.0f, 0.0f, audio::kNoSound, 3, 100), audio::kNoSound);
  EXPECT_FALSE(audio::isSoundPlaying(sounds.motors[1].copies[0]));
}

}  // namespace
