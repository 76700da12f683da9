// Loading MD2 models from the data directory (links to devices and FIFOs among the broken files)
// and drawing them in the shared GL context.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <limits>
#include <string>

#include "asset_fixtures.h"
#include "asset_gl.h"
#include "assets/md2_model.h"
#include "md2_file.h"
#include "platform/data_files.h"

namespace {

using asset_fixtures::Bytes;
using asset_fixtures::Md2File;
namespace fs = std::filesystem;

// Gives each test a fresh data directory and makes it the current one, so the game paths passed to
// readMd2 resolve to files the test has just written.
class Md2Loading : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = asset_fixtures::freshDataDirectory("md2");
    platform::setDataDirectory(dir_);
  }
  // Takes the same relative path that the loader is given later, such as "Pics/ship.md2".
  void write(const std::string& gamePath, const Bytes& bytes) {
    asset_fixtures::writeFile(dir_ + "/" + gamePath, bytes);
  }

  std::string dir_;
};

TEST_F(Md2Loading, LoadsWithAndWithoutASkinPath) {
  write("Pics/ship.md2", Md2File().bytes());
  Md2Model model;
  // readMd2 returns its error message, so an empty string means success.
  EXPECT_EQ(readMd2(model, "Pics/ship.md2", "Pics/ship.jpg"), "");
  EXPECT_EQ(model.meshCount, 1);
  EXPECT_EQ(model.skinFileName, "Pics/ship.jpg");
  EXPECT_EQ(model.mesh.faces.size(), 1u);

  Md2Model rock;
  // The file was written as Pics/ship.md2, so this load succeeds only if letter case is ignored in
  // the path.
  EXPECT_EQ(readMd2(rock, "pics/SHIP.MD2"), "");
  EXPECT_EQ(rock.skinFileName, "");
  // A skin path that is too long does not fail the load; it is cut to kMaxSkinFileName characters.
  EXPECT_EQ(readMd2(rock, "Pics/ship.md2", std::string(300, 's')), "");
  EXPECT_EQ(rock.skinFileName.size(), kMaxSkinFileName);
}

// Each broken model file gives a message naming the file and what is wrong, and leaves the
// model empty (a model loaded before is cleared).
TEST_F(Md2Loading, BrokenFilesSayWhatIsWrongAndLeaveTheModelEmpty) {
  Md2File version7;
  version7.version = 7;
  const Bytes good = Md2File().bytes();
  write("Pics/good.md2", good);
  write("Pics/old.md2", version7.bytes());
  write("Pics/cut.md2", Bytes(good.begin(), good.begin() + 40));
  write("Pics/empty.md2", Bytes());
  // Reading /dev/zero never reaches an end, and opening a FIFO for reading normally blocks until a
  // writer appears, so both must be refused by file type or the test would hang.
  fs::create_symlink("/dev/zero", dir_ + "/Pics/zero.md2");
  ASSERT_EQ(mkfifo((dir_ + "/Pics/pipe.md2").c_str(), 0644), 0);
  const std::string limit = std::to_string(platform::dataSizeLimit(platform::DataKind::Model));
  write("Pics/huge.md2", Bytes());
  // Growing an empty file to one byte over the limit gives the size to be refused without building
  // that many bytes in memory.
  fs::resize_file(dir_ + "/Pics/huge.md2", platform::dataSizeLimit(platform::DataKind::Model) + 1);

  const struct {
    const char* path;
    std::string message;
  } cases[] = {
      {"Pics/none.md2", "Unable to find the file: Pics/none.md2!"},
      {"Pics/old.md2", "Invalid file format (version 7, not 8): Pics/old.md2!"},
      {"Pics/cut.md2", "Invalid file format (truncated: 40 bytes, shorter than the 68-byte header): Pics/cut.md2!"},
      {"Pics/empty.md2", "Invalid file format (truncated: 0 bytes, shorter than the 68-byte header): Pics/empty.md2!"},
      {"Pics/zero.md2", "Unable to read the file: Pics/zero.md2! (not a regular file but a device)"},
      {"Pics/pipe.md2", "Unable to read the file: Pics/pipe.md2! (not a regular file but a FIFO)"},
      {"Pics/huge.md2", "Unable to read the file: Pics/huge.md2! (too large: " +
                            std::to_string(platform::dataSizeLimit(platform::DataKind::Model) + 1) +
                            " bytes, the limit for models is " + limit + ")"},
  };
  for (const auto& c : cases) {
    Md2Model model;
    // A good model is loaded first, so the checks for an empty model below prove that the failed
    // load cleared it.
    ASSERT_EQ(readMd2(model, "Pics/good.md2"), "");
    EXPECT_EQ(readMd2(model, c.path), c.message);
    EXPECT_EQ(model.meshCount, 0) << c.path;
    EXPECT_TRUE(model.mesh.vertices.empty()) << c.path;
  }
}

TEST_F(Md2Loading, AModelThatCannotBeLoadedEndsTheProgramWithItsMessage) {
  Md2File version7;
  version7.version = 7;
  write("Pics/old.md2", version7.bytes());
  Md2Model model;
  // EXPECT_EXIT runs the statement in a child process, so the test goes on after the exit. The
  // text is a regular expression matched against stderr, hence the escaped parentheses in the
  // later cases.
  EXPECT_EXIT(loadMd2(model, "Pics/earth_main.md2"), testing::ExitedWithCode(1),
              "Error: Unable to find the file: Pics/earth_main.md2!");
  EXPECT_EXIT(loadMd2(model, "Pics/old.md2"), testing::ExitedWithCode(1),
              "Error: Invalid file format \\(version 7, not 8\\): Pics/old.md2!");
  Md2File nan;
  nan.scale[1] = std::numeric_limits<float>::quiet_NaN();
  write("Pics/nan.md2", nan.bytes());
  EXPECT_EXIT(loadMd2(model, "Pics/nan.md2"), testing::ExitedWithCode(1),
              "Error: Invalid file format \\(the y scale is not a finite number\\): Pics/nan.md2!");
}

// Lit from +z towards -z, a corner whose drawn normal is (0, 0, -1) gets the full diffuse light;
// drawn with the stored normal (0, 0, 1) it would be black.
TEST_F(Md2Loading, DrawsEachCornerWithTheNegatedNormalItsTextureCoordinateAndPosition) {
  write("Pics/tri.md2", Md2File().bytes());
  Md2Model model;
  ASSERT_EQ(readMd2(model, "Pics/tri.md2"), "");
  asset_fixtures::beginView();
  // The fourth component 0 makes this a directional light, with the vector pointing towards the
  // light: shining from -z, it fully lights a normal of (0, 0, -1).
  const GLfloat towardsLight[4] = {0, 0, -1, 0};
  const GLfloat white[4] = {1, 1, 1, 1};
  const GLfloat black[4] = {0, 0, 0, 1};
  glLightfv(GL_LIGHT0, GL_POSITION, towardsLight);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
  // With light and material ambient black, the colour read back comes from the diffuse term alone.
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, black);
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, black);
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, white);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  // Enlarges the triangle in x and y only. A z scale of 1 leaves the normal (0, 0, -1) at unit
  // length, so the diffuse term stays 1.
  glScalef(40, 40, 1);
  const auto polygons = asset_fixtures::captureFeedback([&] { drawMd2(model); });
  // Switched off before the assertions, since a failing ASSERT returns at once and would leave
  // lighting on in the shared context.
  glDisable(GL_LIGHTING);
  glDisable(GL_LIGHT0);

  ASSERT_EQ(polygons.size(), 1u);
  ASSERT_EQ(polygons[0].size(), 3u);
  // Positions are the stored ones times 40: corner 1 is stored as (0, 1, 0) and lands at (0, 40).
  // Its file coordinate (128, 256) on the 256 x 256 skin becomes (0.5, 0).
  const float expected[3][4] = {{40, 0, 0, 1}, {0, 40, 0.5f, 0}, {0, 0, 1, 1}};  // x, y, s, t per corner
  for (std::size_t corner = 0; corner < 3; ++corner) {
    const asset_fixtures::FeedbackVertex& v = polygons[0][corner];
    EXPECT_NEAR(v.x, expected[corner][0], 1e-3) << corner;
    EXPECT_NEAR(v.y, expected[corner][1], 1e-3) << corner;
    EXPECT_FLOAT_EQ(v.s, expected[corner][2]) << corner;
    EXPECT_FLOAT_EQ(v.t, expected[corner][3]) << corner;
    EXPECT_GT(v.r, 0.99f) << corner;
  }
  // A model that was never loaded draws no polygons.
  EXPECT_TRUE(asset_fixtures::captureFeedback([] { drawMd2(Md2Model()); }).empty());
}

}  // namespace
