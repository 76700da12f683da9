// The settings file: written and read back, defaults, and lines that cannot be used.
#include <gtest/gtest.h>

#include "core/keyboard_state.h"
#include "persist/settings.h"
#include "persist/user_dirs.h"
#include "persist_fixture.h"

namespace persisttest {
namespace {

// Known defaults differ from these values: control type 0 against 1, rotation speed 0.15 against
// 0.1, fire key 29 against 57. A test can therefore tell a restored sample from settings that were
// merely reset.
Settings sampleSettings() {
  Settings settings;
  settings.controlType = 0;
  settings.rotationSpeed = 0.15f;
  settings.movementKeys = {200, 208, 203, 205};
  settings.actionKeys = {29, 56, 15, 1};
  settings.sound = {false, false, 20, 90, true, true};
  return settings;
}

// Compares field by field so that a failure names the setting. The rotation speed passes through
// text on its way to the file and back, hence the comparison that allows for float rounding.
void expectSameSettings(const Settings& actual, const Settings& expected) {
  EXPECT_EQ(actual.controlType, expected.controlType);
  EXPECT_FLOAT_EQ(actual.rotationSpeed, expected.rotationSpeed);
  EXPECT_EQ(actual.movementKeys, expected.movementKeys);
  EXPECT_EQ(actual.actionKeys.fire, expected.actionKeys.fire);
  EXPECT_EQ(actual.actionKeys.secondary, expected.actionKeys.secondary);
  EXPECT_EQ(actual.actionKeys.bonusChange, expected.actionKeys.bonusChange);
  EXPECT_EQ(actual.actionKeys.pause, expected.actionKeys.pause);
  expectSameSound(actual.sound, expected.sound);
}

using SettingsTest = PersistTest;

TEST_F(SettingsTest, EverySettingSurvivesASaveAndALoad) {
  // saveSettings() takes no argument and writes the live values, so the sample has to be applied
  // first. The two checks below confirm that it reached the keyboard and input globals.
  applySettings(sampleSettings());
  EXPECT_EQ(gKeyboard.binding(MoveKey::Left), 203);
  EXPECT_EQ(gInputSettings.actionKeys.fire, 29);
  ASSERT_TRUE(saveSettings());
  EXPECT_TRUE(fileExists(settingsFile()));

  // Puts the defaults back between save and load; without this the last comparison would pass even
  // if the load did nothing.
  applySettings(Settings{});
  ASSERT_TRUE(loadSettings());
  expectSameSettings(captureSettings(), sampleSettings());
}

TEST_F(SettingsTest, AMissingFileGivesTheDefaults) {
  // Starts from values that are not the defaults, so the load has to reset the live settings
  // itself. A missing file counts as success, not as a failed load.
  applySettings(sampleSettings());
  EXPECT_TRUE(loadSettings());
  expectSameSettings(captureSettings(), Settings{});
  EXPECT_EQ(gKeyboard.binding(MoveKey::Forward), 17);
  EXPECT_EQ(gInputSettings.controlType, 1);
  EXPECT_FLOAT_EQ(gInputSettings.rotationSpeed, 0.1f);
  EXPECT_EQ(audio::soundSettings.effectsVolume, 70);
}

TEST_F(SettingsTest, ALineThatCannotBeUsedIsReportedAndSkipped) {
  // Each entry breaks one rule: no equals sign, unknown name, value out of range, not a number,
  // two values or none, a fraction where a whole number belongs, a real too large for a double.
  // The last would read as 41, since blanks around a value are accepted, but its length of over
  // 1100 characters rules it out.
  const std::string badLines[] = {
      "music volume 40",        "unknown_key = 3",
      "music_volume = 101",     "music_volume = loud",
      "music_volume = 40 50",   "music_volume =",
      "rotation_speed = 0.5",   "rotation_speed = 0.069",
      "key_fire = 0",           "key_fire = 256",
      "effects_on = 2",         "control_type = 0.5",
      "effects_volume = 1e400", "music_volume = 41" + std::string(1100, ' '),
  };
  for (const std::string& bad : badLines) {
    Settings settings;
    std::vector<std::string> problems;
    parseSettings("music_volume = 40\n" + bad + "\neffects_volume = 10\n", settings, problems);
    ASSERT_EQ(problems.size(), 1u) << bad;
    // rfind with position 0 can match at the start alone, so this is a prefix test.
    EXPECT_EQ(problems[0].rfind("line 2: ", 0), 0u) << problems[0];
    EXPECT_EQ(settings.sound.musicVolume, 40) << bad;
    EXPECT_EQ(settings.sound.effectsVolume, 10) << bad;
    EXPECT_FLOAT_EQ(settings.rotationSpeed, 0.1f) << bad;
    EXPECT_EQ(settings.actionKeys.fire, 57) << bad;
  }
}

TEST_F(SettingsTest, ReadsCommentsBlanksAndWindowsLineEnds) {
  Settings settings;
  std::vector<std::string> problems;
  // The last line has no line end and must still count. 0.07 is accepted here while 0.069 is
  // refused above, which pins the lower bound of the rotation speed.
  parseSettings("# comment\r\n\r\n; another\r\n  control_type=0  \r\n\trotation_speed = 0.07\r\nmusic_on = 0", settings,
                problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(settings.controlType, 0);
  EXPECT_FLOAT_EQ(settings.rotationSpeed, 0.07f);
  EXPECT_FALSE(settings.sound.musicOn);
}

TEST_F(SettingsTest, ProblemsGoToStderrAsPlainText) {
  // The key would act as conversions if it were used as a printf format, and the value holds a raw
  // escape byte that could change a terminal's colour. The output must show the first literally
  // and the second with '?' for the escape.
  writeFile(settingsFile(), "key_%s%n = 3\nmusic_volume = \x1b[31m\nmusic_on = 0\n");
  testing::internal::CaptureStderr();
  EXPECT_TRUE(loadSettings());
  const std::string output = testing::internal::GetCapturedStderr();
  EXPECT_NE(output.find("unknown setting 'key_%s%n'"), std::string::npos) << output;
  EXPECT_NE(output.find("'?[31m'"), std::string::npos) << output;
  EXPECT_EQ(output.find('\x1b'), std::string::npos);
  EXPECT_FALSE(audio::soundSettings.musicOn) << "the good line still counts";
}

TEST_F(SettingsTest, AnUnwritableDirectoryIsReportedAndSavingFails) {
  // A regular file in the folder's place makes creating the directory fail.
  writeFile(playerFolder(), "a file where the directory should be");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(saveSettings());
  EXPECT_FALSE(saveSettings());
  const std::string output = testing::internal::GetCapturedStderr();
  EXPECT_NE(output.find("cannot use the directory"), std::string::npos) << output;
  // First and last match at the same position means the message occurs once, although saving was
  // tried twice.
  EXPECT_EQ(output.find("cannot use the directory"), output.rfind("cannot use the directory")) << "told once";
}

}  // namespace
}  // namespace persisttest
