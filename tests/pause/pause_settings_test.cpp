// The options and the save page from the pause menu, end to end: a run changes the control
// type, rebinds Forward, drives the rotation speed and the music volume against their limits,
// saves, leaves for the main menu and loads the game back; the settings outlive the program.
#include <gtest/gtest.h>

#include <cmath>

#include "pause_run.h"

namespace {

// Frames (10 ms each): F1 closes the briefing at 5 and the picture is bright by 55; P pauses at
// 60. The menu takes clicks while it dims.
std::string optionsAndSaveScript() {
  std::string s = tapKey(5, "F1") + tapKey(60, "P");
  s += clickAt(70, 256, 524);                                // Control Options
  s += clickAt(75, 682, 552);                                // control type: keyboard or joystick
  for (int f : {80, 83, 86, 89}) s += clickAt(f, 566, 198);  // rotation speed 0.1 down to 0.07, once more
  s += clickAt(93, 696, 470);                                // Forward waits for a key
  s += "97 key down LSHIFT\n98 key down UP\n101 key up UP\n101 key up LSHIFT\n";  // neither can be bound
  s += tapKey(105, "K");
  s += clickAt(110, 256, 455);                              // Sound Options
  for (int f : {114, 117}) s += clickAt(f, 566, 488);       // music volume 100 -> 98
  for (int f : {120, 123, 126}) s += clickAt(f, 828, 488);  // up to 100, once more
  s += clickAt(130, 256, 385);                              // Save Game
  s += clickAt(134, 682, 375);                              // slot 3
  return s;
}
constexpr int kSavedFrame = 137;

// After the save: the rotation speed goes up again (a setting, not the saved game's), then Exit
// Game, YES; from the main menu's Load Game list slot 3.
std::string leaveAndLoadScript() {
  std::string s = clickAt(140, 256, 524) + clickAt(144, 828, 198);
  s += clickAt(148, 256, 106) + clickAt(152, 682, 325);
  s += clickAt(185, 512, 175) + clickAt(190, 512, 287);
  return s;
}

std::string settingValue(const std::string& file, const std::string& key) {
  const std::string text = "\n" + readText(file);
  const std::size_t at = text.find("\n" + key + " = ");
  if (at == std::string::npos) return "";
  const std::size_t start = at + key.size() + 4;
  return text.substr(start, text.find('\n', start) - start);
}

TEST(PauseSettings, OptionsSaveExitAndLoadBack) {
  const PauseRunDirs dirs = pauseRunDirs("options");
  const PauseRun saved = runPaused("options-saved", optionsAndSaveScript(), kSavedFrame, dirs);
  ASSERT_EQ(saved.game.status, 0) << saved.game.output;
  const nlohmann::json& settings = saved.report["settings"];
  EXPECT_EQ(settings["controlType"], 0);
  EXPECT_NEAR(settings["rotationSpeed"].get<double>(), 0.07, 1e-6);
  EXPECT_EQ(settings["movementKeys"]["forward"], 37) << "K, not Shift or the arrow";
  EXPECT_EQ(settings["sound"]["musicVolume"], 100);
  EXPECT_EQ(saved.report["pause"]["page"], 4);
  EXPECT_EQ(readText(dirs.save + "sv3.z").substr(0, 4), "0\n2\n");  // Earth, level index 2

  const PauseRunDirs again = pauseRunDirs("options-again");
  const PauseRun loaded = runPaused("options-loaded", optionsAndSaveScript() + leaveAndLoadScript(), 260, again);
  ASSERT_EQ(loaded.game.status, 0) << loaded.game.output;
  EXPECT_EQ(loaded.report["screen"], "Playing");
  EXPECT_EQ(loaded.report["game"], saved.report["game"]);
  EXPECT_FALSE(loaded.report["pause"]["open"]);
  // The saved game brings its own turn rate; the settings file keeps the last one set.
  EXPECT_NEAR(loaded.report["settings"]["rotationSpeed"].get<double>(), 0.07, 1e-6);
  const std::string file = again.config + "/void-sentry/settings.ini";
  EXPECT_EQ(settingValue(file, "key_forward"), "37");
  EXPECT_EQ(settingValue(file, "control_type"), "0");
  EXPECT_EQ(settingValue(file, "music_volume"), "100");
  const std::string rate = settingValue(file, "rotation_speed");
  ASSERT_FALSE(rate.empty());
  EXPECT_NEAR(std::stod(rate), 0.08, 1e-6);

  const PauseRun next = runPaused("options-next", "", 5, again, "");
  ASSERT_EQ(next.game.status, 0) << next.game.output;
  EXPECT_EQ(next.report["settings"]["movementKeys"]["forward"], 37);
  EXPECT_EQ(next.report["settings"]["controlType"], 0);
  EXPECT_NEAR(next.report["settings"]["rotationSpeed"].get<double>(), 0.08, 1e-6);
}

}  // namespace
