// The player's folders on Linux: the XDG variables, and the home directory where they give none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "persist/user_dirs.h"
#include "persist_fixture.h"
#include "platform/user_folders.h"

namespace persisttest {
namespace {

class XdgFoldersTest : public PersistTest {
 protected:
  void SetUp() override {
    PersistTest::SetUp();
    platform::setPlayerFolderOverride("");
    setenv("XDG_DATA_HOME", (root() + "/xdg-data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root() + "/xdg-config").c_str(), 1);
    setenv("HOME", (root() + "/home").c_str(), 1);
  }
};

TEST_F(XdgFoldersTest, FollowsTheXdgVariablesAndFallsBackToHome) {
  EXPECT_EQ(saveDirectory(), root() + "/xdg-data/void-sentry/Save/");
  EXPECT_EQ(settingsPath(), root() + "/xdg-config/void-sentry/settings.ini");

  // Unset or relative variables fall back to the home directory, as the XDG rules say.
  unsetenv("XDG_DATA_HOME");
  setenv("XDG_CONFIG_HOME", "relative/config", 1);
  EXPECT_EQ(saveDirectory(), root() + "/home/.local/share/void-sentry/Save/");
  EXPECT_EQ(settingsPath(), root() + "/home/.config/void-sentry/settings.ini");
  EXPECT_TRUE(std::filesystem::is_directory(root() + "/home/.local/share/void-sentry/Save"));
}

TEST_F(XdgFoldersTest, WithoutTheVariablesAndHomeNothingIsSaved) {
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  testing::internal::CaptureStderr();
  EXPECT_EQ(saveDirectory(), "");
  const std::string output = testing::internal::GetCapturedStderr();
  EXPECT_NE(output.find("neither XDG_DATA_HOME nor HOME is set"), std::string::npos) << output;
}

}  // namespace
}  // namespace persisttest
