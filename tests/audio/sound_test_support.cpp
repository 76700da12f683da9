/*
 * Gives the sound tests a data folder per test, a freshly opened device and waits measured in the
 * mixer's own frames. SetUp resets the global settings, catalogue, music track and listener before
 * it opens the device, so these do not carry over from the test before. The waits look again after
 * each mixer buffer and give up after a fixed time.
 */
#include "sound_test_support.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "audio/music.h"
#include "audio/sound_catalogue.h"
#include "audio/sound_playback.h"
#include "audio/sound_settings.h"
#include "audio/sound_table.h"
#include "platform/data_files.h"
#include "platform/sound_device.h"

namespace audiotest {
namespace {

using namespace std::chrono_literals;

// Far longer than any sound of the tests, even on a loaded machine: it only ends a wait whose
// mixer stopped.
constexpr auto kGuard = 60s;

// Looks again after every buffer the mixer delivers until `done` holds or the guard runs out.
template <typename Condition>
bool pollUntil(Condition done) {
  const auto giveUp = std::chrono::steady_clock::now() + kGuard;
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    platform::waitForMix(platform::mixedFrames());
  }
  return true;
}

std::filesystem::path scratchRoot() {
  const char* tmp = std::getenv("VS_TEST_TMP");
  return std::filesystem::path(tmp && *tmp ? tmp : "/tmp") / "audio";
}

}  // namespace

std::uint64_t framesOf(double seconds) { return std::uint64_t(seconds * platform::kSoundRate); }

bool waitForMixedFrames(std::uint64_t since, std::uint64_t frames) {
  return pollUntil([&] { return platform::mixedFrames() >= since + frames; });
}

// The result can exceed the true length by part of a mixer buffer. When the guard runs out it is
// the frames counted so far, with no sign that the sound was still playing.
std::uint64_t framesUntilSilent(audio::SoundId id) {
  const std::uint64_t start = platform::mixedFrames();
  pollUntil([&] { return !audio::isSoundPlaying(id); });
  return platform::mixedFrames() - start;
}

void SoundTest::SetUp() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests: one flat folder each
  dataDir_ = scratchRoot() / name;
  std::filesystem::remove_all(dataDir_);
  std::filesystem::create_directories(dataDir_ / "Sounds");
  platform::setDataDirectory(dataDir_.string());
  audio::soundSettings = audio::SoundSettings{};
  audio::sounds = audio::SoundCatalogue{};
  audio::musicTrack = audio::MusicTrack::Other;
  audio::setListener(0.0f, 0.0f);
  reopenDevice(true);
}

void SoundTest::TearDown() {
  // Comes first because the streamed music plays from a file in the folder removed next. Some
  // tests have released already, so a second call has to be harmless.
  audio::releaseSounds();
  std::filesystem::remove_all(dataDir_);
}

// A failed ASSERT returns only from this function, so the caller runs on with the failure
// recorded.
void SoundTest::reopenDevice(bool headless) { ASSERT_TRUE(audio::initSound(headless)); }

void SoundTest::writeSound(const std::string& gamePath, double seconds) { writeWav(dataPath(gamePath), seconds); }

void SoundTest::writeCatalogue(double seconds) {
  for (const std::string& file : catalogueFiles()) writeSound(file, seconds);
}

}  // namespace audiotest
