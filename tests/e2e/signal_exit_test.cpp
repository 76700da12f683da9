// SIGTERM and SIGINT end the game cleanly at any time during play: exit status 0, the report
// written, the player's settings file kept as it was and no temporary file left behind.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/run_game.h"
#include "support/scratch.h"
#include "support/x_session.h"

namespace {

using namespace std::chrono_literals;

// A missing file reads as empty text, so a deleted settings file also shows up as a difference
// from the text saved before.
std::string readWhole(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Returns the exit status, or -1 if the process was killed by the signal or did not end within 60
// seconds. A game that leaves the signal to its default action therefore fails a check for 0.
int endWith(pid_t pid, int signal) {
  kill(pid, signal);
  int status = 0;
  // WNOHANG lets the wait be polled and given up. After a timeout the process is killed and waited
  // for, so that it does not linger into the next round.
  if (!waitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, 60s)) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SignalExit, TermAndIntEndPlayCleanlyWithTheSettingsKept) {
  const char* game = std::getenv("VS_GAME");
  const char* data = std::getenv("VS_DATA_DIR");
  ASSERT_TRUE(game && data);
  for (int signal : {SIGTERM, SIGINT}) {
    const std::string dir = scratchDir("signal-exit-" + std::to_string(signal));
    // The game is pointed here through XDG_CONFIG_HOME, so the player's real settings are not
    // involved.
    const std::string configDir = dir + "/config/void-sentry";
    std::filesystem::create_directories(configDir);
    const std::string settings = configDir + "/settings.ini";
    std::ofstream(settings) << "key_pause = 37\nmusic_volume = 40\n";
    const std::string before = readWhole(settings);
    const std::string shot = dir + "/playing.png";
    // No --frames limit is passed: the test relies on the signal to end the run.
    const pid_t pid =
        spawnShell("env XDG_CONFIG_HOME='" + dir + "/config' '" + std::string(game) +
                   "' --headless --size 320x240 --fixed-step 10 --mission earth:3 --data '" + data + "' --save-dir '" +
                   dir + "/save/' --screenshot 60:" + shot + " --report " + dir + "/report.json");
    ASSERT_GT(pid, 0);
    // The signal is sent only once the screenshot of frame 60 exists, so it arrives during play
    // and not while the game is loading.
    ASSERT_TRUE(waitForFile(shot, 120s)) << "the game never reached frame 60";
    EXPECT_EQ(endWith(pid, signal), 0) << signal;
    EXPECT_TRUE(std::filesystem::exists(dir + "/report.json")) << signal;
    EXPECT_EQ(readWhole(settings), before) << signal;
    // Any other name in the folder, such as a half-written copy of the settings, fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(configDir))
      EXPECT_EQ(entry.path().filename(), "settings.ini") << signal << " left " << entry.path();
  }
}

}  // namespace
