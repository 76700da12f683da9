// The game as a player's tools see it: a headless run from the command line, its screenshot,
// its report, scripts, recordings and replays.
#include <gtest/gtest.h>

#include <fstream>

#include "support/run_game.h"

namespace {

// Brings its own leading space so it can be appended to any command line, and adds nothing when
// the variable is unset.
std::string dataArg() {
  const char* data = std::getenv("VS_DATA_DIR");
  return data ? std::string(" --data '") + data + "'" : "";
}

// The temporary stream closes at the end of the statement, so the file is complete before the game
// is started on it.
void writeFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// The report without its wall-clock timings, which differ run to run.
nlohmann::json withoutTiming(nlohmann::json report) {
  // The report was passed by value, so the caller's copy keeps its timings.
  report.erase("timing");
  return report;
}

TEST(HeadlessRun, RunsTheFramesAndWritesScreenshotAndReport) {
  std::string dir = scratchDir("e2e-headless");
  GameRun run = runGame("--headless --fixed-step 10 --frames 200 --size 320x240 --screenshot 100:" + dir +
                        "/x.png --screenshot 150:" + dir + "/y.png --report " + dir + "/r.json" + dataArg());
  ASSERT_EQ(run.status, 0) << run.output;
  int width = 0, height = 0;
  ASSERT_TRUE(pngSize(dir + "/x.png", width, height));
  EXPECT_EQ(width, 320);
  EXPECT_EQ(height, 240);
  EXPECT_TRUE(pngSize(dir + "/y.png", width, height));
  nlohmann::json report = readJson(dir + "/r.json");
  ASSERT_FALSE(report.is_discarded());
  EXPECT_EQ(report["frames"], 200);
  // No input and no mission are given, so the run should still be in the main menu after its 200
  // frames.
  EXPECT_EQ(report["screen"], "MainMenu");
  EXPECT_EQ(report["fade"]["mode"], "None");
  EXPECT_EQ(report["timing"]["frameMs"].size(), 5u);
  EXPECT_GT(report["timing"]["startupMs"].get<double>(), 0.0);
  // The first frame ends after it began.
  EXPECT_GT(report["timing"]["firstFrameMs"].get<double>(), report["timing"]["startupMs"].get<double>());
}

TEST(HeadlessRun, ScriptedInputReachesTheGameAndAReplayReproducesTheRun) {
  std::string dir = scratchDir("e2e-replay");
  // Each line is a frame number and an event. W goes down and up again, while 157 and SPACE are
  // never released, which separates the keys seen from the keys still down in the report.
  writeFile(dir + "/input.txt",
            "# keys by name and by code, the mouse, a click and the controller\n"
            "3 key down W\n"
            "5 key down 157\n"
            "6 mouse 700 300\n"
            "8 click left\n"
            "9 key up W\n"
            "12 pad axis x -500\n"
            "14 key down SPACE\n");
  // Folders of its own: a saved game left by another test would change what the click does.
  const std::string ownFolders = "XDG_CONFIG_HOME=" + dir + " XDG_DATA_HOME=" + dir;
  GameRun live = runGame("--headless --size 160x120 --fixed-step 7 --frames 40 --script " + dir +
                             "/input.txt --record " + dir + "/rec.txt --report " + dir + "/live.json" + dataArg(),
                         ownFolders);
  ASSERT_EQ(live.status, 0) << live.output;
  nlohmann::json report = readJson(dir + "/live.json");
  // W is 17 and SPACE is 57. Both lists are expected in ascending order, not in the order pressed:
  // 157 went down before 57.
  EXPECT_EQ(report["input"]["keysSeen"], nlohmann::json({17, 57, 157}));
  EXPECT_EQ(report["input"]["keysDown"], nlohmann::json({57, 157}));
  // The position comes back as scripted, although the picture is only 160x120: it is not in
  // picture pixels.
  EXPECT_EQ(report["input"]["mouse"]["x"], 700.0);
  EXPECT_EQ(report["input"]["mouse"]["y"], 300.0);
  EXPECT_EQ(report["input"]["buttonPresses"][0], 1);
  EXPECT_EQ(report["input"]["controller"]["x"], -500);

  // The replay gets neither --script nor --fixed-step, so the input and the step of 7 have to come
  // from the recording for the two reports to match. The window size, frame count and folders are
  // repeated by hand.
  GameRun replay = runGame(
      "--headless --size 160x120 --frames 40 --replay " + dir + "/rec.txt --report " + dir + "/replay.json" + dataArg(),
      ownFolders);
  ASSERT_EQ(replay.status, 0) << replay.output;
  EXPECT_EQ(withoutTiming(readJson(dir + "/replay.json")), withoutTiming(report));
}

// Bad arguments and scripts must end with status 2 and a missing display with 1, each with output
// that points to the cause.
TEST(HeadlessRun, ClearFailures) {
  std::string dir = scratchDir("e2e-failures");
  writeFile(dir + "/bad.txt", "1 key down W\n2 key jump W\n");
  struct Case {
    std::string args;
    std::string env;
    int status;
    std::string says;
  };
  // The bad script is wrong on its second line, so the message must name that line. An unknown
  // timedemo must be answered with a scene that exists, idle. Unsetting both display variables
  // leaves no window system, and the message then has to suggest --headless.
  const Case cases[] = {
      {"--headless --script " + dir + "/bad.txt", "", 2, "line 2"},
      {"--headless --script " + dir + "/missing.txt", "", 2, "missing.txt"},
      {"--headless --timedemo nosuchscene", "", 2, "idle"},
      {"--frames 1", "env -u DISPLAY -u WAYLAND_DISPLAY", 1, "--headless"},
      {"--size 10", "", 2, "--size"},
  };
  for (const Case& c : cases) {
    // The data folder is passed in every case, so that missing data is not what makes the run
    // fail.
    GameRun run = runGame(c.args + dataArg(), c.env);
    EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.args << "\n" << run.output;
  }
}

TEST(HeadlessRun, TimedemoPrintsFrameStatistics) {
  // The frame count printed must be the one asked for, so the demo ran to its end.
  GameRun run = runGame("--headless --size 160x120 --timedemo idle --frames 30" + dataArg());
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("timedemo idle: 30 frames"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("frame ms: min"), std::string::npos) << run.output;
}

}  // namespace
