/*
 * Exercises playback through the sound table: placing a sound works out its gain and pan from the
 * listener, playing turns the stored gain and the effects volume into a level, and music follows a
 * switch and volume of its own. Tests read the results back from the table entries and from the
 * playing state. Durations are measured in frames the mixer has delivered instead of wall-clock
 * time. Placement has to come before playPlaced, which uses the gain stored by the last
 * placeSound.
 */
#include <gtest/gtest.h>

#include "audio/music.h"
#include "audio/sound_catalogue.h"
#include "audio/sound_playback.h"
#include "audio/sound_pools.h"
#include "audio/sound_settings.h"
#include "platform/music_stream.h"
#include "platform/sound_device.h"
#include "sound_test_support.h"

namespace {

using audio::SoundCurve;
using audio::SoundId;
using audio::soundSettings;

// Creation order fixes the ids: 0 is the placed sound, 1 the plain one, 2 the streamed music and 3
// to 7 the pool. The files last 4 s so that a sound does not run out between being started and
// being checked.
class SoundPlaybackTest : public audiotest::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    writeSound("Sounds/shot.wav", 4.0);
    writeSound("Sounds/beep.wav", 4.0);
    writeSound(audio::kMenuMusicFile, 4.0);
    placed_ = audio::createSound("Sounds/shot.wav", true);
    plain_ = audio::createSound("Sounds/beep.wav", false);
    audio::sounds.musicSlot = audio::createStreamedSound(audio::kMenuMusicFile);
    ASSERT_EQ(audio::sounds.musicSlot, 2);
    for (int i = 0; i < 5; ++i) audio::addCopy(pool_, audio::createSound("Sounds/shot.wav", true));
  }

  // Dereferences without a check, so it is only for ids the fixture has created.
  const audio::SoundEntry& entry(SoundId id) { return *audio::findSound(id); }

  SoundId placed_ = audio::kNoSound;
  SoundId plain_ = audio::kNoSound;
  audio::SoundPool pool_;
};

TEST_F(SoundPlaybackTest, AnAudiblePlacementKeepsTheDistancesAndPansBySide) {
  audio::setListener(10.0f, 20.0f);
  audio::placeSound(placed_, -90.0f, 30.0f, SoundCurve::Near);
  // The source is 100 + 10 = 110 units away, and the near curve loses half a point per unit: 100 -
  // 110 / 2 = 45. The pan comes from the horizontal distance alone, 10 per unit and negative on
  // the left.
  EXPECT_FLOAT_EQ(entry(placed_).gain, 45.0f);
  EXPECT_FLOAT_EQ(entry(placed_).lastDx, 100.0f);
  EXPECT_FLOAT_EQ(entry(placed_).lastDy, 10.0f);
  EXPECT_EQ(entry(placed_).pan, -1000);
  // Compared with the last source, 110 units away.
  EXPECT_FALSE(audio::isFartherThanLast(placed_, 120.0f, 20.0f));
  // Both comparisons are strict: the call above is at 110 units too and does not count as farther,
  // while this one is at 111.
  EXPECT_TRUE(audio::isFartherThanLast(placed_, 10.0f, 131.0f));
  // lastSourceFarther asks the reverse question: 50 + 50 = 100 units is nearer than the last
  // source, 110 is not.
  EXPECT_TRUE(audio::lastSourceFarther(placed_, 60.0f, 70.0f));
  EXPECT_FALSE(audio::lastSourceFarther(placed_, -100.0f, 20.0f));

  audio::placeSound(placed_, 60.0f, 20.0f, SoundCurve::Near);
  EXPECT_EQ(entry(placed_).pan, 500);
  soundSettings.reversePanning = true;
  audio::placeSound(placed_, 60.0f, 20.0f, SoundCurve::Near);
  EXPECT_EQ(entry(placed_).pan, -500);
}

TEST_F(SoundPlaybackTest, AnInaudibleOrSilencedPlacementOnlySetsTheGain) {
  audio::placeSound(placed_, -100.0f, 0.0f, SoundCurve::Near);
  audio::placeSound(placed_, 300.0f, 0.0f, SoundCurve::Near);
  // At 300 units the gain is 100 - 150 = -50. It is stored, but the distances and pan of the last
  // audible placement stay as they were.
  EXPECT_FLOAT_EQ(entry(placed_).gain, -50.0f);
  EXPECT_FLOAT_EQ(entry(placed_).lastDx, 100.0f);
  EXPECT_EQ(entry(placed_).pan, -1000);

  soundSettings.effectsOn = false;
  audio::placeSound(placed_, 20.0f, 0.0f, SoundCurve::Near);
  // With effects off even a near source updates only the gain, here 100 - 20 / 2 = 90.
  EXPECT_FLOAT_EQ(entry(placed_).gain, 90.0f);
  EXPECT_FLOAT_EQ(entry(placed_).lastDx, 100.0f);
  EXPECT_EQ(entry(placed_).pan, -1000);
}

TEST_F(SoundPlaybackTest, APlainSoundTakesTheGainButNoPan) {
  audio::placeSound(plain_, -50.0f, 0.0f, SoundCurve::Near);
  EXPECT_FLOAT_EQ(entry(plain_).gain, 75.0f);
  EXPECT_EQ(entry(plain_).pan, 0);
  EXPECT_FLOAT_EQ(entry(plain_).lastDx, 0.0f);
}

TEST_F(SoundPlaybackTest, PlacedEffectsPlayOnlyWhenAudibleAtTheirPlacedVolume) {
  // At 198 units the gain is 100 - 99 = 1, which already counts as inaudible.
  audio::placeSound(placed_, 0.0f, 198.0f, SoundCurve::Near);
  audio::playPlaced(placed_);
  EXPECT_FALSE(audio::isSoundPlaying(placed_));

  audio::placeSound(placed_, 0.0f, 110.0f, SoundCurve::Near);
  audio::playPlaced(placed_);
  EXPECT_TRUE(audio::isSoundPlaying(placed_));
  EXPECT_EQ(entry(placed_).volume, -2055);  // (100 - 70 x 45 / 100) x -30

  audio::playPlain(plain_);
  EXPECT_TRUE(audio::isSoundPlaying(plain_));
  // The plain volume takes no gain into account: (100 - 70) x -30.
  EXPECT_EQ(entry(plain_).volume, -900);
}

TEST_F(SoundPlaybackTest, OperationsOnAMissingSoundDoNothing) {
  // The ids are the marker for no sound, one the fixture never created, and the first one past the
  // end of the table.
  for (SoundId id : {audio::kNoSound, SoundId{150}, SoundId{audio::kMaxSounds}}) {
    audio::placeSound(id, 0.0f, 0.0f, SoundCurve::Near);
    audio::playPlaced(id);
    audio::resumePlaced(id);
    audio::playPlain(id);
    audio::playMusic(id);
    audio::setSoundOwner(id, 3);
    EXPECT_FALSE(audio::isSoundPlaying(id));
    EXPECT_FALSE(audio::isFartherThanLast(id, 500.0f, 0.0f));
    EXPECT_FALSE(audio::lastSourceFarther(id, 0.0f, 0.0f));
    EXPECT_EQ(audio::soundOwner(id), audio::kNoOwner);
  }
}

TEST_F(SoundPlaybackTest, EffectsOffPlaysNoEffectButLeavesTheMusicAlone) {
  soundSettings.effectsOn = false;
  audio::placeSound(placed_, 0.0f, 0.0f, SoundCurve::Near);
  audio::playPlaced(placed_);
  audio::resumePlaced(placed_);
  audio::playPlain(plain_);
  audio::playPooled(pool_, 0.0f, 0.0f, SoundCurve::Near);
  audio::playMusic(audio::sounds.musicSlot);

  EXPECT_FALSE(audio::isSoundPlaying(placed_));
  EXPECT_FALSE(audio::isSoundPlaying(plain_));
  for (int i = 0; i < pool_.count; ++i) EXPECT_FALSE(audio::isSoundPlaying(pool_.copies[i]));
  EXPECT_TRUE(audio::isSoundPlaying(audio::sounds.musicSlot));
}

TEST_F(SoundPlaybackTest, MusicFollowsItsSwitchAndVolume) {
  SoundId music = audio::sounds.musicSlot;
  audio::playMusic(music);
  EXPECT_EQ(entry(music).volume, 0);

  audio::setMusicOn(false);
  EXPECT_FALSE(audio::isSoundPlaying(music));
  audio::setMusicVolume(40);  // stays stopped while the music is off
  EXPECT_FALSE(audio::isSoundPlaying(music));
  audio::playMusic(music);
  EXPECT_FALSE(audio::isSoundPlaying(music));

  audio::setMusicOn(true);
  EXPECT_TRUE(audio::isSoundPlaying(music));
  // (100 - 40) x -30: the volume set while the music was off takes effect when it is switched on.
  EXPECT_EQ(entry(music).volume, -1800);
  audio::setMusicVolume(-5);
  // -5 is clamped to 0, which still means a level of -3000 and not a stop.
  EXPECT_EQ(soundSettings.musicVolume, 0);
  EXPECT_EQ(entry(music).volume, -3000);
  EXPECT_TRUE(audio::isSoundPlaying(music));
}

// The music is played from its file as the mixer needs it: it holds no decoded sample, and a
// play runs in sound time for exactly the track's length.
TEST_F(SoundPlaybackTest, TheMusicStreamsFromItsFileForTheTracksLength) {
  writeSound(audio::kBossMusicFile, 0.5);
  const std::size_t effects = platform::sampleMemory();
  audio::replaceSound(audio::kBossMusicFile, audio::sounds.musicSlot);
  EXPECT_EQ(platform::sampleMemory(), effects);
  platform::playVoice(audio::sounds.musicSlot, false);
  const std::uint64_t frames = audiotest::framesUntilSilent(audio::sounds.musicSlot);
  // The count advances a whole mix buffer at a time, so the bounds leave room around the 0.5 s of
  // the track.
  EXPECT_GE(frames, audiotest::framesOf(0.4));
  EXPECT_LE(frames, audiotest::framesOf(0.7));
  // Finished, it plays again from the start; stopped, it waits where it was.
  audio::playMusic(audio::sounds.musicSlot);
  EXPECT_TRUE(audio::isSoundPlaying(audio::sounds.musicSlot));
  audio::stopSound(audio::sounds.musicSlot);
  EXPECT_FALSE(audio::isSoundPlaying(audio::sounds.musicSlot));
  EXPECT_TRUE(audio::findSound(audio::sounds.musicSlot) != nullptr);
}

TEST_F(SoundPlaybackTest, LevelMusicRunsOnFromLevelToLevelAndRestartsAfterABossLevel) {
  writeSound(audio::kLevelMusicFile, 1.0);
  writeSound(audio::kBossMusicFile, 2.0);
  audio::startLevelMusic(false);
  EXPECT_EQ(audio::musicTrack, audio::MusicTrack::Level);
  EXPECT_TRUE(audio::isSoundPlaying(audio::sounds.musicSlot));
  EXPECT_NEAR(platform::musicStreamSeconds(), 1.0, 0.01);  // the tracks are told apart by length

  // A second level keeps the running track even when its file has changed meanwhile.
  writeSound(audio::kLevelMusicFile, 3.0);
  // If this call opened the file again, the length would read 3.0 instead of 1.0.
  audio::startLevelMusic(false);
  EXPECT_NEAR(platform::musicStreamSeconds(), 1.0, 0.01);
  EXPECT_TRUE(audio::isSoundPlaying(audio::sounds.musicSlot));

  audio::startLevelMusic(true);
  EXPECT_EQ(audio::musicTrack, audio::MusicTrack::Other);
  EXPECT_NEAR(platform::musicStreamSeconds(), 2.0, 0.01);
  EXPECT_TRUE(audio::isSoundPlaying(audio::sounds.musicSlot));
  audio::startLevelMusic(false);
  EXPECT_EQ(audio::musicTrack, audio::MusicTrack::Level);
  EXPECT_NEAR(platform::musicStreamSeconds(), 3.0, 0.01);  // the level track was loaded again
}

// The two ranges do not overlap: a resume that began again from the start would exceed 1.6 s, and
// a rewind that had no effect would fall short of 2.3 s.
struct ResumeCase {
  const char* name;
  bool rewind;
  double minSeconds;  // how much of the 2.4 s sound must still play, in mixed sound time
  double maxSeconds;
};

class SoundResume : public audiotest::SoundTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(SoundResume, AStoppedSoundContinuesWhereItWasUnlessRewound) {
  const ResumeCase c = GetParam();
  writeSound("Sounds/tone.wav", 2.4);
  SoundId id = audio::createSound("Sounds/tone.wav", true);
  audio::placeSound(id, 0.0f, 0.0f, SoundCurve::Near);
  const std::uint64_t started = platform::mixedFrames();
  audio::playPlaced(id);
  ASSERT_TRUE(audiotest::waitForMixedFrames(started, audiotest::framesOf(1.6)));
  audio::stopSound(id);
  // Longer than the rest of the sound: a stop that lost its place would have ended it by now.
  ASSERT_TRUE(audiotest::waitForMixedFrames(platform::mixedFrames(), audiotest::framesOf(1.0)));
  EXPECT_FALSE(audio::isSoundPlaying(id));
  if (c.rewind) audio::rewindSound(id);
  audio::resumePlaced(id);
  ASSERT_TRUE(audio::isSoundPlaying(id));
  // Counted in mixed frames and divided by the rate, so a slow machine does not stretch the
  // result.
  const double rest = double(audiotest::framesUntilSilent(id)) / platform::kSoundRate;
  EXPECT_GT(rest, c.minSeconds);
  EXPECT_LT(rest, c.maxSeconds);
}

// The rest after a resume is about 0.8 s; a rewound sound plays all its 2.4 s again, less at most
// a mix buffer at each end of the count.
INSTANTIATE_TEST_SUITE_P(SoundStops, SoundResume,
                         ::testing::Values(ResumeCase{"Resumed", false, 0.5, 1.6},
                                           ResumeCase{"Rewound", true, 2.3, 6.0}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
