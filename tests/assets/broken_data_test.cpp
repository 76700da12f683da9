// The built game against a data directory with one file broken, as a player with a damaged
// install would run it: art the game cannot do without ends it with a message naming the file
// and a non-zero status; a broken sound or level-name file is reported and play goes on. No
// file, however broken, makes the game hang or read without end.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

#include "support/run_game.h"

namespace {

namespace fs = std::filesystem;

// A scratch data directory that links every file of the built one, so one entry can be broken
// without copying the rest.
std::string linkedDataDirectory(const std::string& name) {
  const char* built = std::getenv("VS_DATA_DIR");
  if (built == nullptr) return "";
  const std::string dir = scratchDir(name);
  for (const auto& entry : fs::recursive_directory_iterator(built)) {
    const fs::path target = fs::path(dir) / fs::relative(entry.path(), built);
    if (entry.is_directory()) {
      fs::create_directories(target);
    } else {
      fs::create_symlink(entry.path(), target);
    }
  }
  return dir;
}

struct BrokenData {
  const char* title;
  const char* file;                                   // relative to the data directory
  std::function<void(const std::string&)> breakFile;  // given the file's path, after removing it
  const char* arguments;                              // where the game is taken after start-up
  int status;
  const char* message;
};

void leaveMissing(const std::string&) {}
void linkToZero(const std::string& path) { fs::create_symlink("/dev/zero", path); }
void makeFifo(const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }
void cutShort(const std::string& path) { std::ofstream(path) << "97\n0 0 0 9 20\n1 9 0 4 20\n"; }

void leaveEmpty(const std::string& path) { std::ofstream{path}; }

// The built model with four bytes of its file replaced: at `offset` into the first frame, or into
// the header when `inHeader` is set.
std::function<void(const std::string&)> patchModel(const char* gamePath, bool inHeader, std::size_t offset,
                                                   std::uint32_t bits) {
  return [=](const std::string& path) {
    std::ifstream in(std::string(std::getenv("VS_DATA_DIR")) + "/" + gamePath, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 68u);
    auto u32 = [&](std::size_t at) {
      return std::uint32_t(std::uint8_t(bytes[at])) | std::uint32_t(std::uint8_t(bytes[at + 1])) << 8 |
             std::uint32_t(std::uint8_t(bytes[at + 2])) << 16 | std::uint32_t(std::uint8_t(bytes[at + 3])) << 24;
    };
    const std::size_t at = inHeader ? offset : u32(14 * 4) + offset;  // header field 14: the frames' offset
    ASSERT_LE(at + 4, bytes.size());
    for (int i = 0; i < 4; ++i) bytes[at + std::size_t(i)] = char((bits >> (8 * i)) & 0xFF);
    std::ofstream(path, std::ios::binary) << bytes;
  };
}

constexpr std::uint32_t kNaN = 0x7FC00000;
constexpr std::uint32_t kInfinity = 0x7F800000;
constexpr std::uint32_t k1e30 = 0x7149F2CA;

void PrintTo(const BrokenData& c, std::ostream* out) { *out << c.title; }

class BrokenDataRun : public testing::TestWithParam<BrokenData> {};

TEST_P(BrokenDataRun, EndsOrGoesOnWithAMessageNamingTheFile) {
  const BrokenData& c = GetParam();
  const std::string dir = linkedDataDirectory(std::string("broken-") + c.title);
  ASSERT_FALSE(dir.empty()) << "VS_DATA_DIR must name the built data directory";
  const std::string file = dir + "/" + c.file;
  ASSERT_TRUE(fs::remove(file)) << file;
  c.breakFile(file);
  // The kill is a guard only: a game that blocks on the broken file fails instead of hanging.
  const GameRun run =
      runGame("--headless --size 160x120 --fixed-step 10 --frames 20 --data '" + dir + "' " + c.arguments,
              "timeout -s KILL 300");
  EXPECT_EQ(run.status, c.status) << run.output;
  EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Game, BrokenDataRun,
    testing::Values(
        BrokenData{"missing_player_model", "Pics/earth_main.md2", leaveMissing, "", 1,
                   "Error: Unable to find the file: Pics/earth_main.md2!"},
        BrokenData{"model_linked_to_dev_zero", "Pics/missile.md2", linkToZero, "", 1,
                   "Error: Unable to read the file: Pics/missile.md2! (not a regular file but a device)"},
        BrokenData{"width_file_cut_short", "Pics/vs1font.txt", cutShort, "", 1,
                   "Error: Unable to load font width file: Pics/vs1font.txt (entry 3 of 97 is missing or not five "
                   "numbers)"},
        // Issue 35, fault 4: a model the game cannot place ends it naming the file (it gave an
        // invisible ship and exit 0).
        BrokenData{"player_model_nan_scale", "Pics/earth_main.md2", patchModel("Pics/earth_main.md2", false, 0, kNaN),
                   "", 1, "Error: Invalid file format (the x scale is not a finite number): Pics/earth_main.md2!"},
        BrokenData{"player_model_infinite_translate", "Pics/earth_main.md2",
                   patchModel("Pics/earth_main.md2", false, 16, kInfinity), "", 1,
                   "Error: Invalid file format (the y translate is not a finite number): Pics/earth_main.md2!"},
        BrokenData{"player_model_huge_scale", "Pics/earth_main.md2", patchModel("Pics/earth_main.md2", false, 8, k1e30),
                   "", 1, "Error: Invalid file format (vertices outside the box of +-65536 on the z axis"},
        BrokenData{"player_model_no_triangles", "Pics/earth_main.md2", patchModel("Pics/earth_main.md2", true, 32, 0),
                   "", 1, "Error: Invalid file format (no triangles: nothing to draw): Pics/earth_main.md2!"},
        BrokenData{"level_names_fifo", "Save/lns0.z", makeFifo, "--mission earth:2", 0,
                   "Error: Unable to load level names: Save/lns0.z (not a regular file but a FIFO); the mission "
                   "table's names are shown instead"},
        // Issue 35, fault 9: an empty level-name file is reported, not shown as blank names.
        BrokenData{"level_names_empty", "Save/lns0.z", leaveEmpty, "--mission earth:2", 0,
                   "Error: Damaged level names: Save/lns0.z (empty); the mission table's names are shown instead"},
        BrokenData{"missing_sound", "Sounds/cloak.wav", leaveMissing, "", 0,
                   "DirectSound: Incorrect wav file name! Sounds/cloak.wav (no such file)"},
        BrokenData{"music_linked_to_dev_zero", "Sounds/theclimb.wav", linkToZero, "", 0,
                   "DirectSound: Incorrect wav file name! Sounds/theclimb.wav (not a regular file but a device)"}),
    [](const auto& test) { return std::string(test.param.title); });

}  // namespace
