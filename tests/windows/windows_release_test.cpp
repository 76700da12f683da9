// The Windows build, run under Wine on a private X display, against this Linux build: it plays
// the recorded runs to the same reports, saves games that Linux loads (and loads Linux's), keeps
// them in the user's application data, and its unpacker writes the same WAV files. Runs when
// VS_WINDOWS_BUILD names the cross build's tree (scripts/test.sh sets it).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "regression/recorded_runs.h"
#include "support/picture.h"
#include "support/run_game.h"
#include "support/scratch.h"
#include "support/x_session.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A Unix path as the Windows programs see it: Wine's drive Z: is the root.
std::string windowsPath(const std::string& path) { return "Z:" + path; }

class WindowsRelease : public testing::Test {
 protected:
  void SetUp() override {
    const char* build = std::getenv("VS_WINDOWS_BUILD");
    if (!build || !*build) GTEST_SKIP() << "VS_WINDOWS_BUILD is not set: no Windows build to test";
    build_ = build;
    if (!x_.start(1024, 768, false)) GTEST_SKIP() << x_.why();
  }

  // Runs a program of the Windows build under Wine; its output goes to out, its status back.
  int runWindows(const std::string& program, const std::string& args, const std::string& out,
                 const std::string& inDir = ".") {
    const std::string command = "SDL_AUDIODRIVER=dummy VS_WINEPREFIX='" + prefix() + "' '" + sourceDir() +
                                "/scripts/wine-run.sh' '" + build_ + "/" + program + "' " + args;
    return shellStatus("cd '" + inDir + "' && " + x_.on(command) + " >'" + out + "' 2>&1");
  }
  int runGameOnWindows(const std::string& args, const std::string& out) {
    return runWindows("void-sentry.exe", "--headless --fixed-step 10 --data " + windowsPath(dataDir()) + " " + args,
                      out);
  }
  std::string prefix() const { return build_ + "/wineprefix"; }
  static std::string dataDir() { return std::getenv("VS_DATA_DIR"); }

  std::string build_;
  XSession x_;
};

// The same input, on each system, to the same report; the last frame's pixels are compared and
// their difference reported (the two systems reach Mesa through different window systems).
TEST_F(WindowsRelease, PlaysTheRecordedRunsAsLinuxDoes) {
  for (const recorded::RecordedRun& run : recorded::kRuns) {
    const std::string dir = scratchDir(std::string("windows-") + run.name);
    std::ofstream(dir + "/input.txt") << recorded::kScript;
    const std::string args = "--frames " + std::to_string(recorded::kFrames) + " --size " + run.size + " " + run.start +
                             " --script " + windowsPath(dir + "/input.txt") + " --report " +
                             windowsPath(dir + "/report.json") + " --screenshot " +
                             std::to_string(recorded::kFrames - 1) + ":" + windowsPath(dir + "/last.png") +
                             " --save-dir " + windowsPath(dir + "/save");
    ASSERT_EQ(runGameOnWindows(args, dir + "/out.txt"), 0) << run.name << ": " << readFile(dir + "/out.txt");

    const nlohmann::json report = recorded::withoutTiming(readJson(dir + "/report.json"));
    const nlohmann::json linux = readJson((recorded::fixtureDir() / (std::string(run.name) + ".json")).string());
    const std::string difference = recorded::firstDifference(linux, report, "");
    EXPECT_EQ(difference, "") << run.name << " differs from Linux at " << difference;

    Picture windows, expected;
    ASSERT_TRUE(readPicture(dir + "/last.png", windows)) << run.name;
    ASSERT_TRUE(readPicture((recorded::fixtureDir() / (std::string(run.name) + ".png")).string(), expected));
    ASSERT_EQ(windows.width, expected.width);
    ASSERT_EQ(windows.height, expected.height);
    std::size_t differing = 0;
    for (std::size_t i = 0; i + 2 < windows.rgb.size(); i += 3)
      differing += windows.rgb[i] != expected.rgb[i] || windows.rgb[i + 1] != expected.rgb[i + 1] ||
                   windows.rgb[i + 2] != expected.rgb[i + 2];
    const double share = double(differing) / double(windows.width * windows.height);
    RecordProperty(std::string(run.name) + "_differing_pixels", int(differing));
    std::printf("%s: %zu of %d pixels differ from Linux's picture (%.3f %%)\n", run.name, differing,
                windows.width * windows.height, 100.0 * share);
    // The same scene: at most a sliver of edge pixels may round differently.
    EXPECT_LT(share, 0.02) << run.name;
  }
}

// Earth 3: dismiss the briefing, open the pause menu, go down to Save Game, choose slot 2, back
// out and close the menu: keys only, so both systems get exactly the same input.
constexpr const char* kSaveScript =
    "5 key down F1\n6 key up F1\n60 key down ESCAPE\n61 key up ESCAPE\n"
    "70 key down DOWN\n71 key up DOWN\n72 key down DOWN\n73 key up DOWN\n74 key down DOWN\n75 key up DOWN\n"
    "76 key down DOWN\n77 key up DOWN\n78 key down DOWN\n79 key up DOWN\n80 key down RETURN\n81 key up RETURN\n"
    "84 key down DOWN\n85 key up DOWN\n88 key down RETURN\n89 key up RETURN\n92 key down ESCAPE\n93 key up ESCAPE\n"
    "120 key down ESCAPE\n121 key up ESCAPE\n";
// From the title: Load Game, then the second slot.
constexpr const char* kLoadScript = "5 mouse 512 175\n8 click left\n12 mouse 512 337\n15 click left\n";

TEST_F(WindowsRelease, SavedGamesCrossBetweenTheSystems) {
  const std::string dir = scratchDir("windows-saves");
  std::ofstream(dir + "/save.txt") << kSaveScript;
  std::ofstream(dir + "/load.txt") << kLoadScript;
  const fs::path roaming = fs::path(prefix()) / "drive_c" / "users";
  // A save left by an earlier run goes; a prefix that Wine has not yet made has none.
  std::error_code notMadeYet;
  for (const auto& user : fs::directory_iterator(roaming, notMadeYet))
    fs::remove_all(user.path() / "AppData/Roaming/void-sentry");

  // Saved on Windows, without --save-dir: into the user's roaming application data.
  ASSERT_EQ(runGameOnWindows("--frames 125 --mission earth:3 --script " + windowsPath(dir + "/save.txt"),
                             dir + "/win-save.txt"),
            0)
      << readFile(dir + "/win-save.txt");
  fs::path windowsSave;
  for (const auto& user : fs::directory_iterator(roaming))
    if (fs::exists(user.path() / "AppData/Roaming/void-sentry/Save/sv2.z"))
      windowsSave = user.path() / "AppData/Roaming/void-sentry/Save/sv2.z";
  ASSERT_FALSE(windowsSave.empty()) << "no sv2.z in the roaming application data";
  EXPECT_EQ(readFile(fs::path(dataDir()) / "Save/sv2.z").substr(0, 4), "NONE") << "written beside the program";

  // The same input on Linux saves the same bytes.
  GameRun linuxSave = runGame("--headless --fixed-step 10 --frames 125 --mission earth:3 --script " + dir +
                                  "/save.txt --save-dir " + dir + "/linux-save --data '" + dataDir() + "'",
                              "XDG_CONFIG_HOME=" + dir + "/linux-config");
  ASSERT_EQ(linuxSave.status, 0) << linuxSave.output;
  const std::string linuxBytes = readFile(dir + "/linux-save/sv2.z");
  EXPECT_EQ(linuxBytes.substr(0, 4), "0\n2\n");
  EXPECT_EQ(readFile(windowsSave), linuxBytes);

  // Each system loads the other's file from the title's list.
  fs::create_directories(dir + "/to-linux");
  fs::copy_file(windowsSave, dir + "/to-linux/sv2.z");
  GameRun linuxLoad = runGame("--headless --fixed-step 10 --frames 120 --script " + dir + "/load.txt --save-dir " +
                                  dir + "/to-linux --report " + dir + "/linux-load.json --data '" + dataDir() + "'",
                              "XDG_CONFIG_HOME=" + dir + "/linux-config");
  ASSERT_EQ(linuxLoad.status, 0) << linuxLoad.output;
  fs::create_directories(dir + "/to-windows");
  fs::copy_file(dir + "/linux-save/sv2.z", dir + "/to-windows/sv2.z");
  ASSERT_EQ(runGameOnWindows("--frames 120 --script " + windowsPath(dir + "/load.txt") + " --save-dir " +
                                 windowsPath(dir + "/to-windows") + " --report " + windowsPath(dir + "/win-load.json"),
                             dir + "/win-load.txt"),
            0)
      << readFile(dir + "/win-load.txt");
  for (const char* side : {"linux-load.json", "win-load.json"}) {
    const nlohmann::json report = readJson(dir + "/" + side);
    EXPECT_EQ(report["screen"], "Playing") << side;
    EXPECT_EQ(report["game"]["race"], 0) << side;
    EXPECT_EQ(report["game"]["levelIndex"], 2) << side;
  }
}

TEST_F(WindowsRelease, TheUnpackerWritesTheSameWavFiles) {
  const std::string dir = scratchDir("windows-unpack");
  const fs::path data = dataDir();
  fs::copy_file(data / "Oggdata.z", fs::path(dir) / "Oggdata.z");
  std::istringstream list(readFile(data / "Oggdata.z"));
  std::vector<std::string> oggs;
  for (std::string line; std::getline(list, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() < 5 || line.substr(line.size() - 4) != ".ogg") continue;
    fs::create_directories((fs::path(dir) / line).parent_path());
    fs::copy_file(data / line, fs::path(dir) / line);
    oggs.push_back(line);
  }
  ASSERT_FALSE(oggs.empty());
  ASSERT_EQ(runWindows("void-sentry-unpack.exe", "--no-window", dir + "/out.txt", dir), 0)
      << readFile(dir + "/out.txt");
  for (const std::string& ogg : oggs) {
    const std::string wav = ogg.substr(0, ogg.size() - 4) + ".wav";
    const std::string written = readFile(fs::path(dir) / wav), linux = readFile(data / wav);
    ASSERT_EQ(written.size(), linux.size()) << wav;
    EXPECT_TRUE(written == linux) << wav << " differs from the Linux unpacker's";
  }
}

TEST_F(WindowsRelease, VersionAndHelpReachTheCaller) {
  const std::string dir = scratchDir("windows-version");
  ASSERT_EQ(runWindows("void-sentry.exe", "--version", dir + "/version.txt"), 0);
  EXPECT_NE(readFile(dir + "/version.txt").find(VS_VERSION), std::string::npos) << readFile(dir + "/version.txt");
  ASSERT_EQ(runWindows("void-sentry.exe", "--help", dir + "/help.txt"), 0);
  EXPECT_NE(readFile(dir + "/help.txt").find("--windowed"), std::string::npos) << readFile(dir + "/help.txt");
}

}  // namespace
