/*
 * Checks how data files are looked up and read beneath a data directory built afresh for each
 * test. A requested name is first resolved to a file on disk without regard to case, then the
 * file's type and its size for the requested kind decide whether it may be read. Reading and
 * checking alone must reach the same verdict, reason and path. The data directory is process-wide
 * state, so the fixture sets it before each test and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/data_files.h"
#include "platform/file_system.h"
#include "support/run_game.h"

namespace {

namespace fs = std::filesystem;

class DataFiles : public ::testing::Test {
 protected:
  // Each temporary stream closes at the end of its statement, so the contents are on disk before a
  // test reads them. The two vudariia files differ in the case of one letter and need a file
  // system that tells them apart.
  void SetUp() override {
    root_ = scratchDir("platform-data");
    fs::create_directories(root_ + "/Pics/Earth Overlay");
    fs::create_directories(root_ + "/Save");
    std::ofstream(root_ + "/Pics/B1.jpg") << "sky";
    std::ofstream(root_ + "/Pics/Earth Overlay/left_top.tga") << "frame";
    std::ofstream(root_ + "/Pics/vudariia.jpg") << "lower";
    std::ofstream(root_ + "/Pics/Vudariia.jpg") << "upper";
    platform::setDataDirectory(root_);
  }
  void TearDown() override { platform::setDataDirectory("."); }

  // Turns a failed read into a marker text, so that found and missing files can be compared in the
  // same way.
  std::string read(std::string_view path) {
    std::vector<unsigned char> bytes;
    if (!platform::readDataFile(path, bytes, platform::DataKind::Image)) return "<missing>";
    return std::string(bytes.begin(), bytes.end());
  }

  std::string root_;
};

TEST_F(DataFiles, NamesDifferingInCaseFindTheFileAndAnExactMatchWins) {
  EXPECT_EQ(read("Pics/b1.jpg"), "sky");
  EXPECT_EQ(read("pics/B1.JPG"), "sky");
  EXPECT_EQ(read("PICS/earth overlay/LEFT_TOP.tga"), "frame");
  // Both spellings exist, so a search that took the first match regardless of case would return
  // the wrong contents for one of these two lines.
  EXPECT_EQ(read("Pics/Vudariia.jpg"), "upper");
  EXPECT_EQ(read("Pics/vudariia.jpg"), "lower");
  EXPECT_EQ(read("Pics/b2.jpg"), "<missing>");
  EXPECT_EQ(read("Nothing/b1.jpg"), "<missing>");
  EXPECT_FALSE(platform::findDataFile("Pics/b2.jpg"));
}

// Every data file must be a regular file within the limit of its kind; anything else is refused
// with a reason, never read (a FIFO would block, a link to /dev/zero would never end).
TEST_F(DataFiles, OnlyRegularFilesWithinTheLimitOfTheirKindAreRead) {
  using platform::DataKind;
  // Nothing ever writes to this FIFO, so opening it for reading in the ordinary way would wait for
  // ever.
  ASSERT_EQ(mkfifo((root_ + "/Save/lns0.z").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", root_ + "/Pics/zero.md2");
  fs::create_symlink(root_ + "/Pics/gone.tga", root_ + "/Pics/dangling.tga");
  fs::create_directories(root_ + "/Pics/folder.tga");
  const std::uint64_t modelLimit = platform::dataSizeLimit(DataKind::Model);
  const std::uint64_t widthsLimit = platform::dataSizeLimit(DataKind::FontWidths);
  // Sparse files: their size is what counts, not the blocks they take.
  std::ofstream(root_ + "/Pics/huge.md2");
  // One byte over the model limit must be refused, while full.txt below, exactly at its own limit,
  // must be accepted.
  fs::resize_file(root_ + "/Pics/huge.md2", modelLimit + 1);
  std::ofstream(root_ + "/Pics/full.txt");
  fs::resize_file(root_ + "/Pics/full.txt", widthsLimit);

  // huge.md2 appears twice: refused as a model, accepted as an image. The limit follows the kind
  // the caller asks for, not the file's extension.
  const struct {
    const char* path;
    DataKind kind;
    bool ok;
    std::string failure;
  } cases[] = {
      {"Pics/none.md2", DataKind::Model, false, "no such file"},
      {"save/LNS0.z", DataKind::TextList, false, "not a regular file but a FIFO"},
      {"Pics/zero.md2", DataKind::Model, false, "not a regular file but a device"},
      {"Pics/folder.tga", DataKind::Image, false, "not a regular file but a directory"},
      {"Pics/dangling.tga", DataKind::Image, false, platform::danglingLinkReason()},
      {"Pics/huge.md2", DataKind::Model, false,
       "too large: " + std::to_string(modelLimit + 1) + " bytes, the limit for models is " +
           std::to_string(modelLimit)},
      {"Pics/huge.md2", DataKind::Image, true, ""},
      {"Pics/full.txt", DataKind::FontWidths, true, ""},
      {"Pics/b1.jpg", DataKind::Image, true, ""},
  };
  alarm(60);  // a guard only: a read that blocks fails the test instead of hanging the run
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Starts with old bytes so that a refused read is seen to empty the buffer rather than leave
    // earlier contents in it.
    std::vector<unsigned char> bytes = {'o', 'l', 'd'};
    const platform::DataFileStatus read = platform::readDataFile(c.path, bytes, c.kind);
    EXPECT_EQ(read.ok, c.ok);
    EXPECT_EQ(read.failure, c.failure);
    // The file size is asked for on success alone; file_size would throw for a missing path.
    EXPECT_EQ(bytes.size(), c.ok ? fs::file_size(read.path) : 0u);
    const platform::DataFileStatus checked = platform::checkDataFile(c.path, c.kind);
    EXPECT_EQ(checked.ok, c.ok);
    EXPECT_EQ(checked.failure, c.failure);
    EXPECT_EQ(checked.path, read.path);
  }
  // Cancels the pending alarm, which would otherwise end the process during a later test.
  alarm(0);
  EXPECT_EQ(platform::checkDataFile("Pics/none.md2", DataKind::Model).path, "");
  // A refused file still reports its path, in the spelling found on disk; the path is empty when
  // nothing matches.
  EXPECT_EQ(platform::checkDataFile("pics/ZERO.md2", DataKind::Model).path, root_ + "/Pics/zero.md2");
}

}  // namespace
