// WAV files are written through a temporary file and a rename: a write that fails (a full
// disk, a target that cannot be replaced) keeps the older file byte for byte, leaves no
// temporary behind, and is reported with the file and the system's reason.
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "unpacker/file_io.h"
#include "unpacker/unpack_fixture.h"

namespace {

using namespace unpack_test;
namespace fs = std::filesystem;

// Names in the directory other than the ones given: what a failed write may have left behind.
std::vector<std::string> strayFiles(const fs::path& dir, const std::vector<std::string>& expected) {
  std::vector<std::string> stray;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (std::find(expected.begin(), expected.end(), name) == expected.end()) stray.push_back(name);
  }
  return stray;
}

// Writes the file the way the program writes a WAV file, keeping the first `kept` bytes.
int writeThrough(const fs::path& path, const std::vector<unsigned char>& bytes, std::size_t kept) {
  unpacker::TemporaryFile file{};
  int error = unpacker::createTemporary(path.string(), file);
  if (error != 0) return error;
  error = unpacker::writeAt(file, bytes.data(), bytes.size(), 0);
  if (error != 0) {
    unpacker::discardTemporary(file);
    return error;
  }
  return unpacker::commitTemporary(file, path.string(), kept);
}

class unpackSafeWrite : public UnpackTest {};

TEST_F(unpackSafeWrite, WriteReplacesTheWholeFile) {
  const std::vector<unsigned char> longer(5000, 'L'), shorter = {'s', 'h', 'o', 'r', 't'};
  ASSERT_EQ(writeThrough(dir / "x.wav", longer, longer.size()), 0);
  ASSERT_EQ(writeThrough(dir / "x.wav", shorter, shorter.size()), 0);
  EXPECT_EQ(readBytes(dir / "x.wav"), shorter);
  // Bytes written past the committed size (a fallback pass ending earlier) are cut off.
  ASSERT_EQ(writeThrough(dir / "x.wav", longer, 3), 0);
  EXPECT_EQ(readBytes(dir / "x.wav"), std::vector<unsigned char>(3, 'L'));
  EXPECT_EQ(strayFiles(dir, {"x.wav"}), std::vector<std::string>{});
}

TEST_F(unpackSafeWrite, FailedWriteGivesTheReasonAndKeepsTheOldFile) {
  const std::vector<unsigned char> bytes = {'n', 'e', 'w'};
  fs::create_directories(dir / "taken.wav" / "inside");  // a non-empty directory cannot be replaced
  EXPECT_NE(writeThrough(dir / "taken.wav", bytes, bytes.size()), 0);
  EXPECT_TRUE(fs::is_directory(dir / "taken.wav" / "inside"));
  EXPECT_EQ(writeThrough(dir / "no" / "such" / "dir.wav", bytes, bytes.size()), ENOENT);
  EXPECT_EQ(strayFiles(dir, {"taken.wav"}), std::vector<std::string>{});
}

// The program on a "full disk": every file it writes is capped at 64 KiB. The small file still
// fits; the large one fails, and the WAV an earlier run wrote for it stays as it was. Issue 35,
// fault 8: the cap is a file-size limit, which must fail the write (EFBIG) rather than kill the
// program, and the temporaries of a killed earlier run are removed.
TEST_F(unpackSafeWrite, FullDiskKeepsThePreviousWavFile) {
  makeOgg(dir / "small.ogg", Tone{"sox", 1, 22050, 0.2});
  makeOgg(dir / "large.ogg", Tone{"sox", 2, 44100, 0.5});
  writeText(dir / "Oggdata.z", "2\nsmall.ogg\nlarge.ogg\n");
  const RunResult first = unpack();
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  const std::vector<unsigned char> previous = readBytes(dir / "large.wav");
  ASSERT_GT(previous.size(), 44u);

  fs::remove(dir / "small.wav");
  makeOgg(dir / "large.ogg", Tone{"sox", 2, 44100, 2.0});  // about 350 KB of PCM this time
  writeText(dir / "large.wav.tmp4242", "left by a killed run");
  writeText(dir / "small.wav.tmp1", "left by a killed run");
  const RunResult full = unpack({}, 64 * 1024);
  EXPECT_EQ(full.exitCode, 1) << full.errors;
  EXPECT_NE(full.errors.find("Error writing wav file: large.wav: File too large"), std::string::npos) << full.errors;
  EXPECT_EQ(readBytes(dir / "large.wav"), previous);
  EXPECT_GT(readBytes(dir / "small.wav").size(), 44u);
  EXPECT_EQ(strayFiles(dir, {"Oggdata.z", "small.ogg", "large.ogg", "small.wav", "large.wav"}),
            std::vector<std::string>{});
}

}  // namespace
