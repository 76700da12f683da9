#pragma once
// Helpers for the unpacker tests: a scratch directory per test, Ogg files made by outside
// encoders (oggenc, sox), the reference decoder oggdec, and runs of the built program.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace unpack_test {

struct RunResult {
  int exitCode;
  std::string errors;  // what the program wrote to stderr
};

// Runs a program (no shell) in `directory`; stdout and stderr are captured into errors. A
// fileSizeLimit above 0 caps every file the program writes at that many bytes, as a full disk
// would (the program ignores SIGXFSZ, so a write past the cap fails with EFBIG).
RunResult runProgram(const std::vector<std::string>& arguments, const std::filesystem::path& directory,
                     std::uint64_t fileSizeLimit = 0);

std::vector<unsigned char> readBytes(const std::filesystem::path& path);
void writeText(const std::filesystem::path& path, const std::string& text);
std::uint32_t readU32(const std::vector<unsigned char>& bytes, std::size_t offset);
std::uint16_t readU16(const std::vector<unsigned char>& bytes, std::size_t offset);

struct Tone {
  const char* encoder;  // "oggenc" or "sox"
  int channels;
  int rate;
  double seconds;
};

// Makes an Ogg Vorbis file of a chord with some noise, so that the encoder has real work.
void makeOgg(const std::filesystem::path& path, const Tone& tone);
// oggdec's 16-bit signed little-endian output of the file, without header.
std::vector<unsigned char> referencePcm(const std::filesystem::path& oggPath);

class UnpackTest : public ::testing::Test {
 protected:
  void SetUp() override;
  // Runs the unpacker in the scratch directory without a window.
  RunResult unpack(const std::vector<std::string>& extraArguments = {}, std::uint64_t fileSizeLimit = 0);
  std::filesystem::path dir;
};

}  // namespace unpack_test
