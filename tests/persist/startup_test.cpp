// The game at start-up: it reads the player's settings and clears what a killed save left
// behind, in the directories the environment and --save-dir give it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "persist_fixture.h"
#include "support/run_game.h"

namespace persisttest {
namespace {

TEST(StartUp, ReadsTheSettingsAndRemovesLeftoverTemporaryFiles) {
  const char* data = std::getenv("VS_DATA_DIR");
  ASSERT_NE(data, nullptr);
  const std::string dir = scratchDir("persist-startup");
  const std::string saves = dir + "/saves";
  writeFile(saves + "/.sv1.z.vs-tmp-AbC123", "1\n2\n");
  writeFile(saves + "/sv1.z", "NONE\n");
  writeFile(dir + "/config/void-sentry/.settings.ini.vs-tmp-Zz9Yy8", "");
  writeFile(dir + "/config/void-sentry/settings.ini", "music_on = 0\nturbo_mode = 1\n");

  const GameRun run = runGame("--headless --size 160x120 --fixed-step 10 --frames 3 --data '" + std::string(data) +
                                  "' --save-dir '" + saves + "'",
                              "XDG_CONFIG_HOME='" + dir + "/config'");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("line 2: unknown setting 'turbo_mode', ignored"), std::string::npos) << run.output;
  EXPECT_FALSE(fileExists(saves + "/.sv1.z.vs-tmp-AbC123"));
  EXPECT_FALSE(fileExists(dir + "/config/void-sentry/.settings.ini.vs-tmp-Zz9Yy8"));
  EXPECT_EQ(readFile(saves + "/sv1.z"), "NONE\n");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace persisttest
