/*
 * Checks how the sound table is filled: which id each sound gets, how much sample memory the
 * decoded files take, and what happens when a file is missing, unusable or one too many. Each test
 * writes its sound files into the fixture's data folder, creates or loads sounds, then compares
 * ids, memory and playing state. The ids are literal numbers, so adding, removing or reordering a
 * catalogue sound shifts the expectations after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "audio/music.h"
#include "audio/sound_catalogue.h"
#include "audio/sound_playback.h"
#include "audio/sound_table.h"
#include "platform/sound_device.h"
#include "sound_test_support.h"

namespace {

using audio::SoundId;
using audio::sounds;
using audiotest::SoundTest;

std::vector<SoundId> copiesOf(const audio::SoundPool& pool) {
  return {pool.copies.begin(), pool.copies.begin() + pool.count};
}

bool isPositional(SoundId id) { return audio::findSound(id) && audio::findSound(id)->positional; }

using SoundCatalogueTest = SoundTest;

TEST_F(SoundCatalogueTest, HandsOutIdsInCreationOrderWithInterleavedCopies) {
  writeCatalogue(0.05);
  audio::loadSoundCatalogue();

  EXPECT_EQ(sounds.changeWeapon, 0);
  EXPECT_EQ(sounds.warpIn, 1);
  EXPECT_EQ(sounds.earthWeapon1, 2);
  EXPECT_EQ(sounds.waspWeapon1, 5);
  // Three pools of six copies share the ids 6 to 23 in turn, so the copies of one pool lie 3
  // apart.
  EXPECT_THAT(copiesOf(sounds.angelShots), ::testing::ElementsAre(6, 9, 12, 15, 18, 21));
  EXPECT_THAT(copiesOf(sounds.waspShots), ::testing::ElementsAre(8, 11, 14, 17, 20, 23));
  EXPECT_EQ(sounds.earthWeapon2, 24);
  EXPECT_EQ(sounds.decloak, 28);
  // Nine motors take turns, so copy k of motor m has the id 29 + m + 9k: copy 4 of motor 8 is 29 +
  // 8 + 36 = 73. The pod explosion shares its turns with no other pool and gets consecutive ids.
  EXPECT_THAT(copiesOf(sounds.motors[0]), ::testing::ElementsAre(29, 38, 47, 56, 65));
  EXPECT_THAT(copiesOf(sounds.motors[6]), ::testing::ElementsAre(35, 44, 53, 62, 71));
  EXPECT_THAT(copiesOf(sounds.motors[8]), ::testing::ElementsAre(37, 46, 55, 64, 73));
  EXPECT_THAT(copiesOf(sounds.podExplosion), ::testing::ElementsAre(74, 75, 76, 77, 78));
  EXPECT_EQ(sounds.ionCannon, 79);
  EXPECT_EQ(sounds.playerExplosion, 81);
  EXPECT_THAT(copiesOf(sounds.mainExplosion), ::testing::ElementsAre(82, 89, 96, 103, 110));
  EXPECT_THAT(copiesOf(sounds.missileExplosion), ::testing::ElementsAre(88, 95, 102, 109, 116));
  EXPECT_EQ(sounds.shieldDepowered, 117);
  EXPECT_EQ(sounds.gravity, 122);
  EXPECT_EQ(sounds.musicSlot, 123);

  // Positional sounds have a pan control, plain ones do not.
  EXPECT_FALSE(isPositional(sounds.changeWeapon));
  EXPECT_TRUE(isPositional(sounds.eagleShots.copies[0]));
  EXPECT_TRUE(isPositional(sounds.earthWeapon2));
  EXPECT_FALSE(isPositional(sounds.angelWeapon2Shot));
  EXPECT_TRUE(isPositional(sounds.motors[3].copies[4]));
  EXPECT_TRUE(isPositional(sounds.weapon2Repowering));
  EXPECT_FALSE(isPositional(sounds.intercom));
  EXPECT_FALSE(isPositional(sounds.musicSlot));
}

TEST_F(SoundCatalogueTest, DecodesEachFileOnceForAllItsCopies) {
  writeCatalogue(0.05);
  ASSERT_EQ(audio::createSound("Sounds/change weapon.wav", false), 0);
  // One file alone gives the size of a decoded sample; this works for the whole catalogue because
  // writeCatalogue makes all files equally long.
  std::size_t perFile = platform::sampleMemory();
  ASSERT_GT(perFile, 0u);
  audio::releaseSounds();
  EXPECT_EQ(platform::sampleMemory(), 0u);

  // releaseSounds also closed the device, so it has to be opened again before the catalogue loads.
  reopenDevice(true);
  audio::loadSoundCatalogue();
  // Every file but the menu music, which streams from its file.
  EXPECT_EQ(platform::sampleMemory(), perFile * (audiotest::catalogueFiles().size() - 1));
}

TEST_F(SoundCatalogueTest, AMissingFileGivesMinusOneAndLaterSoundsStayConsecutive) {
  writeCatalogue(0.05);
  // cloak.wav serves a single sound and shield hit.wav a pool of five, so six ids drop out and the
  // music slot moves from 123 to 117.
  std::filesystem::remove(dataPath("Sounds/cloak.wav"));
  std::filesystem::remove(dataPath("Sounds/shield hit.wav"));
  ::testing::internal::CaptureStderr();
  audio::loadSoundCatalogue();
  std::string messages = ::testing::internal::GetCapturedStderr();

  EXPECT_THAT(messages, ::testing::HasSubstr("DirectSound: Incorrect wav file name!"));
  EXPECT_EQ(sounds.cloak, audio::kNoSound);
  EXPECT_EQ(sounds.waspWeapon2, 26);
  EXPECT_EQ(sounds.decloak, 27);
  EXPECT_EQ(sounds.shieldHit.count, 0);
  // The missing cloak moves the first explosion from 82 to 81, and the missing shield pool
  // shortens the stride from 7 to 6.
  EXPECT_THAT(copiesOf(sounds.mainExplosion), ::testing::ElementsAre(81, 87, 93, 99, 105));
  EXPECT_THAT(copiesOf(sounds.armourHit), ::testing::ElementsAre(83, 89, 95, 101, 107));
  EXPECT_EQ(sounds.musicSlot, 117);

  // The missing sound silently never plays.
  audio::placeSound(sounds.cloak, 0, 0, audio::SoundCurve::Near);
  audio::playPlaced(sounds.cloak);
  audio::playPooled(sounds.shieldHit, 0, 0, audio::SoundCurve::Near);
  EXPECT_FALSE(audio::isSoundPlaying(sounds.cloak));
}

TEST_F(SoundCatalogueTest, FindsFilesWhateverTheirCaseAndRejectsFilesThatAreNotWav) {
  writeSound("Sounds/SHIELD Hit.WAV", 0.05);
  std::ofstream(dataPath("Sounds/warp in.wav")) << "not a sound";
  EXPECT_EQ(audio::createSound("Sounds/shield hit.wav", true), 0);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(audio::createSound("Sounds/warp in.wav", false), audio::kNoSound);
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::HasSubstr("Incorrect wav file name!"));
  // The rejected file used up no id, and a second sound from the same file gets an id of its own.
  EXPECT_EQ(audio::createSound("Sounds/shield hit.wav", true), 1);
}

TEST_F(SoundCatalogueTest, ReplacingTheMusicKeepsTheSlotAndAMissingTrackKeepsTheOldOne) {
  writeCatalogue(0.05);
  writeSound(audio::kLevelMusicFile, 2.0);
  audio::loadSoundCatalogue();
  std::size_t before = platform::sampleMemory();

  audio::changeMusic(audio::kLevelMusicFile, audio::MusicTrack::Level);
  EXPECT_EQ(audio::musicTrack, audio::MusicTrack::Level);
  EXPECT_TRUE(audio::isSoundPlaying(sounds.musicSlot));
  EXPECT_FALSE(isPositional(sounds.musicSlot));
  EXPECT_EQ(platform::sampleMemory(), before);  // music streams from its file, never decoded whole

  ::testing::internal::CaptureStderr();
  // writeCatalogue leaves out the ending track, so this change fails and must not stop the level
  // music.
  audio::changeMusic(audio::kEndingMusicFile, audio::MusicTrack::Ending);
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::HasSubstr("Incorrect wav file name!"));
  EXPECT_TRUE(audio::isSoundPlaying(sounds.musicSlot));
  EXPECT_EQ(audio::createSound("Sounds/gravity.wav", false), sounds.musicSlot + 1);
}

TEST_F(SoundCatalogueTest, ReleasingFreesEverySoundAndANewStartBeginsAtZero) {
  writeCatalogue(0.05);
  audio::loadSoundCatalogue();
  audio::releaseSounds();
  EXPECT_EQ(audio::findSound(0), nullptr);
  EXPECT_EQ(platform::sampleMemory(), 0u);
  EXPECT_FALSE(platform::soundDeviceOpen());
  reopenDevice(true);
  EXPECT_EQ(audio::createSound("Sounds/gravity.wav", false), 0);
}

using SoundCatalogueDeathTest = SoundTest;

TEST_F(SoundCatalogueDeathTest, ASoundThatCannotBeCreatedEndsTheGameWithAFailureStatus) {
  // The threadsafe style starts the test program again for the child instead of only forking,
  // which matters here because a mixer thread is running. The child repeats the test from SetUp up
  // to the EXPECT_EXIT.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A RIFF WAVE header with nothing a decoder can use after it.
  const char broken[] = "RIFF\x04\0\0\0WAVEjunkjunk";
  // The - 1 drops the terminator of the string literal. sizeof is needed because the header holds
  // zero bytes, at which strlen would stop.
  std::ofstream(dataPath("Sounds/broken.wav"), std::ios::binary).write(broken, sizeof broken - 1);
  EXPECT_EXIT(audio::createSound("Sounds/broken.wav", true), ::testing::ExitedWithCode(1),
              "DirectSound: Could not create buffer.  Game will now exit.");
}

TEST_F(SoundCatalogueDeathTest, AFullTableEndsTheGameInsteadOfOverrunning) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  writeSound("Sounds/gravity.wav", 0.05);
  // Ids 0 to kMaxSounds - 1 fill the table; the call after the loop is the first one without a
  // free entry.
  for (int i = 0; i < audio::kMaxSounds; ++i) {
    ASSERT_EQ(audio::createSound("Sounds/gravity.wav", false), i);
  }
  EXPECT_EXIT(audio::createSound("Sounds/gravity.wav", false), ::testing::ExitedWithCode(1), "Could not create buffer");
}

}  // namespace
