// The search for the data directory: each place in its order, the relocatable place beside the
// program (found through the configured layout: bin/ and share/void-sentry/data/, or Debian's
// games/ and share/games/void-sentry/data/), and what the player is told when no place holds the
// game's data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/data_dir.h"
#include "support/run_game.h"

namespace fs = std::filesystem;

namespace {

class DataDirSearch : public ::testing::Test {
 protected:
  void SetUp() override { root_ = scratchDir("data-dir-search"); }
  // A directory under the scratch root; with Pics/ (named as given) when asked.
  std::string dir(const std::string& name, const char* pics = nullptr) {
    fs::path path = fs::path(root_) / name;
    fs::create_directories(pics ? path / pics : path);
    return path.string();
  }
  std::string root_;
};

TEST_F(DataDirSearch, TakesTheFirstPlaceHoldingPicsInOrder) {
  const std::string env = dir("env", "Pics"), cwd = dir("cwd", "Pics");
  // An installed tree of the configured layout: <prefix>/<bindir>/void-sentry beside
  // <prefix>/<datadir>/void-sentry/data/Pics.
  const std::string exe = dir(std::string("prefix/") + VS_INSTALL_BINDIR) + "/void-sentry";
  const std::string installed = (fs::path(root_) / "prefix" / VS_DATA_INSTALL_DIR).string();
  dir(std::string("prefix/") + VS_DATA_INSTALL_DIR, "Pics");
  const std::string empty = dir("empty");

  struct Case {
    const char* env;
    std::string exe, cwd, expected;
  };
  const Case cases[] = {
      {env.c_str(), exe, cwd, env},                                 // the variable first
      {empty.c_str(), exe, cwd, installed},                         // a variable naming no data is passed over
      {nullptr, exe, cwd, installed},                               // then the tree the program was installed in
      {"", exe, cwd, installed},                                    // an empty variable counts as unset
      {nullptr, dir("elsewhere/bin") + "/void-sentry", cwd, cwd},   // then the working directory
      {nullptr, "", cwd, cwd},                                      // the program's path unknown
      {nullptr, dir("elsewhere/bin") + "/void-sentry", empty, ""},  // nowhere
  };
  for (const Case& c : cases)
    EXPECT_EQ(firstDataDir(dataDirPlaces(c.env, c.exe, c.cwd)), c.expected)
        << "env " << (c.env ? c.env : "(unset)") << ", exe " << c.exe << ", cwd " << c.cwd;
}

TEST_F(DataDirSearch, ThePlaceBesideTheProgramIsNormalised) {
  const std::string program = std::string("/opt/vs/") + VS_INSTALL_BINDIR + "/void-sentry";
  std::vector<DataDirPlace> places = dataDirPlaces(nullptr, program, "/home/p");
  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ(places[1].path, std::string("/opt/vs/") + VS_DATA_INSTALL_DIR);
}

TEST_F(DataDirSearch, PicsIsFoundInAnyCaseButMustBeAFolder) {
  EXPECT_TRUE(holdsGameData(dir("lower", "pics")));
  EXPECT_TRUE(holdsGameData(dir("upper", "PICS")));
  const std::string plainFile = dir("file");
  std::ofstream(plainFile + "/Pics") << "not a folder";
  EXPECT_FALSE(holdsGameData(plainFile));
  EXPECT_FALSE(holdsGameData(dir("sounds-only", "Sounds")));
  EXPECT_FALSE(holdsGameData(root_ + "/missing"));
}

TEST_F(DataDirSearch, TheMessageNamesEveryPlaceAndHowToPointAtTheData) {
  const std::string program = std::string("/usr/") + VS_INSTALL_BINDIR + "/void-sentry";
  std::string message = noDataDirMessage(dataDirPlaces(nullptr, program, "/home/p/games"));
  for (const char* part : {"$VOID_SENTRY_DATA is not set", "/usr/" VS_DATA_INSTALL_DIR,
                           "/home/p/games (the working directory)", "--data DIR", "VOID_SENTRY_DATA=DIR"})
    EXPECT_NE(message.find(part), std::string::npos) << part << " missing from:\n" << message;
  message = noDataDirMessage(dataDirPlaces("/srv/vs", "", "/tmp"));
  EXPECT_NE(message.find("/srv/vs ($VOID_SENTRY_DATA)"), std::string::npos) << message;
  EXPECT_NE(message.find("the program's own path is unknown"), std::string::npos) << message;
}

// The game itself: a wrong --data, and no data anywhere, each end at once with one message
// instead of a message box for every file it would have loaded.
TEST_F(DataDirSearch, TheGameEndsBeforeLoadingWhenNoPlaceHoldsData) {
  const std::string empty = dir("nothing-here");
  GameRun wrong = runGame("--headless --frames 2 --data '" + empty + "'");
  EXPECT_EQ(wrong.status, 1) << wrong.output;
  EXPECT_NE(wrong.output.find("--data " + empty + ": not the game's data (no Pics/ there)"), std::string::npos)
      << wrong.output;

  GameRun none = runGame("--headless --frames 2", "cd '" + empty + "' && VOID_SENTRY_DATA= ");
  EXPECT_EQ(none.status, 1) << none.output;
  EXPECT_NE(none.output.find(empty + " (the working directory)"), std::string::npos) << none.output;
  for (const GameRun& run : {wrong, none}) {
    EXPECT_EQ(run.output.find("DirectSound"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Looked in"), run.output.rfind("Looked in")) << "said more than once:\n" << run.output;
  }
}

TEST_F(DataDirSearch, TheGameFindsItsDataThroughTheVariable) {
  const char* data = std::getenv("VS_DATA_DIR");
  ASSERT_TRUE(data);
  const std::string report = root_ + "/report.json";
  GameRun run = runGame("--headless --size 64x48 --fixed-step 10 --frames 3 --report '" + report + "'",
                        "cd '" + dir("cwd-without-data") + "' && VOID_SENTRY_DATA='" + std::string(data) + "'");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(readJson(report)["frames"], 3);
}

}  // namespace
