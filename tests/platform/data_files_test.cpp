#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/data_files.h"
#include "support/run_game.h"

namespace {

namespace fs = std::filesystem;

class DataFiles : public ::testing::Test {
 protected:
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

  std::string read(std::string_view path) {
    std::vector<unsigned char> bytes;
    if (!platform::readDataFile(path, bytes)) return "<missing>";
    return std::string(bytes.begin(), bytes.end());
  }

  std::string root_;
};

TEST_F(DataFiles, NamesDifferingInCaseFindTheFileAndAnExactMatchWins) {
  EXPECT_EQ(read("Pics/b1.jpg"), "sky");
  EXPECT_EQ(read("pics/B1.JPG"), "sky");
  EXPECT_EQ(read("PICS/earth overlay/LEFT_TOP.tga"), "frame");
  EXPECT_EQ(read("Pics/Vudariia.jpg"), "upper");
  EXPECT_EQ(read("Pics/vudariia.jpg"), "lower");
  EXPECT_EQ(read("Pics/b2.jpg"), "<missing>");
  EXPECT_EQ(read("Nothing/b1.jpg"), "<missing>");
  EXPECT_FALSE(platform::findDataFile("Pics/b2.jpg"));
}

TEST_F(DataFiles, WritingReusesTheExistingFileOrItsDirectory) {
  EXPECT_EQ(platform::dataPathForWriting("save/SV1.z"), root_ + "/Save/SV1.z");
  std::ofstream(root_ + "/Save/sv1.z") << "old";
  EXPECT_EQ(platform::dataPathForWriting("save/SV1.z"), root_ + "/Save/sv1.z");
}

TEST_F(DataFiles, AtomicWritesReplaceTheWholeFileAndLeaveNoTemporary) {
  ASSERT_TRUE(platform::writeDataFileAtomically("Save/misc.z", "first version, long\n"));
  ASSERT_TRUE(platform::writeDataFileAtomically("Save/misc.z", "second\n"));
  EXPECT_EQ(read("Save/misc.z"), "second\n");
  EXPECT_FALSE(fs::exists(root_ + "/Save/misc.z.tmp"));
}

TEST_F(DataFiles, AFailedAtomicWriteKeepsTheOldFile) {
  ASSERT_TRUE(platform::writeDataFileAtomically("Save/sv2.z", "kept\n"));
  fs::create_directory(root_ + "/Save/sv2.z.tmp");  // the temporary cannot be created
  EXPECT_FALSE(platform::writeDataFileAtomically("Save/sv2.z", "lost\n"));
  EXPECT_EQ(read("Save/sv2.z"), "kept\n");
  EXPECT_FALSE(platform::writeDataFileAtomically("NoSuchDir/x.z", "x"));
}

}  // namespace
