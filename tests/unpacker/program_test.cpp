// The built program, run in a scratch directory: its WAV files against oggdec's output for files
// from two other encoders, the list's edge cases, and every failure with its exit status.
#include <sys/stat.h>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "unpacker/unpack_fixture.h"

namespace {

using namespace unpack_test;
namespace fs = std::filesystem;

// Builds inputs in a scratch directory, lists them in Oggdata.z, runs the program there and judges
// its exit status, its messages and the files it leaves. Sound is compared in two parts: the
// header is checked field by field, and the PCM after it is compared with oggdec's output or with
// an earlier run. The fixture supplies the directory, the encoders and the reference decoder. The
// input here must hold at least the 44 header bytes that are skipped.
std::vector<unsigned char> pcmOf(const std::vector<unsigned char>& wav) {
  return std::vector<unsigned char>(wav.begin() + 44, wav.end());
}

// The header must describe the data exactly as a reader of the file would use it.
void expectHeader(const std::vector<unsigned char>& wav, int channels, int rate) {
  // The checks below read at fixed offsets up to byte 43, so a shorter file ends the function
  // here.
  ASSERT_GE(wav.size(), 44u);
  EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
  // The RIFF size leaves out its own tag and size field, 8 bytes together; the data size at offset
  // 40 leaves out the whole 44-byte header.
  EXPECT_EQ(readU32(wav, 4), wav.size() - 8);
  EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
  // Format 1 is uncompressed PCM.
  EXPECT_EQ(readU16(wav, 20), 1);
  EXPECT_EQ(readU16(wav, 22), channels);
  EXPECT_EQ(readU32(wav, 24), static_cast<std::uint32_t>(rate));
  // Bytes per second, then bytes per frame, with two bytes per sample: 44100 Hz stereo gives
  // 176400 and 4, and three channels give 6 bytes per frame.
  EXPECT_EQ(readU32(wav, 28), static_cast<std::uint32_t>(rate * channels * 2));
  EXPECT_EQ(readU16(wav, 32), channels * 2);
  EXPECT_EQ(readU16(wav, 34), 16);
  EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
  EXPECT_EQ(readU32(wav, 40), wav.size() - 44);
}

class unpackProgram : public UnpackTest {};

// One input and the WAV name it must lead to. The channels and rate of the tone are also the
// values expected in the WAV header.
struct EncodedFile {
  const char* ogg;
  const char* wav;
  Tone tone;
};

// Long enough files are split across threads; the odd names check the output name rule.
const EncodedFile kEncoded[] = {
    {"a.ogg", "a.wav", {"oggenc", 1, 22050, 0.5}},
    {"Sounds/B.OGG", "Sounds/B.wav", {"oggenc", 2, 44100, 4.0}},
    {"c.Ogg", "c.wav", {"oggenc", 2, 22050, 3.0}},
    {"music.ogg.bak", "music.ogg.bak.wav", {"sox", 1, 44100, 4.0}},
    {"noext", "noext.wav", {"sox", 2, 22050, 0.5}},
    {"long.ogg", "long.wav", {"sox", 2, 44100, 15.0}},
    // Six-byte sample frames do not divide the decoder's chunk size.
    {"three.ogg", "three.wav", {"sox", 3, 22050, 4.0}},
};

TEST_F(unpackProgram, WavDataEqualsOggdecForEveryEncoderAndFormat) {
  // The encoder writes into this directory, so it has to exist before the loop.
  fs::create_directories(dir / "Sounds");
  std::string list = std::to_string(std::size(kEncoded)) + "\n";
  for (const EncodedFile& file : kEncoded) {
    makeOgg(dir / file.ogg, file.tone);
    list += std::string(file.ogg) + "\n";
  }
  writeText(dir / "Oggdata.z", list);
  const RunResult run = unpack();
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  for (const EncodedFile& file : kEncoded) {
    SCOPED_TRACE(file.ogg);
    const std::vector<unsigned char> wav = readBytes(dir / file.wav);
    expectHeader(wav, file.tone.channels, file.tone.rate);
    const std::vector<unsigned char> reference = referencePcm(dir / file.ogg);
    // Without this check, a reference decoder that gave nothing would make an empty WAV file look
    // correct.
    ASSERT_FALSE(reference.empty());
    EXPECT_TRUE(pcmOf(wav) == reference) << "PCM differs from oggdec's";
    EXPECT_NE(run.errors.find(std::string(file.ogg) + " -> " + file.wav), std::string::npos) << run.errors;
  }
}

// The run with one job sets the expected bytes. Later runs write the same file names, so its
// results are held in memory before they are overwritten. Two jobs are fewer than the three files
// and five are more, so both ways of sharing out the work are covered.
TEST_F(unpackProgram, ParallelRunWritesTheBytesOfOneThread) {
  makeOgg(dir / "one.ogg", Tone{"oggenc", 2, 44100, 14.0});
  makeOgg(dir / "two.ogg", Tone{"sox", 1, 44100, 13.0});
  makeOgg(dir / "three.ogg", Tone{"sox", 2, 22050, 1.0});
  writeText(dir / "Oggdata.z", "3\none.ogg\ntwo.ogg\nthree.ogg\n");
  ASSERT_EQ(unpack({"--jobs", "1"}).exitCode, 0);
  std::vector<std::vector<unsigned char>> single;
  for (const char* name : {"one.wav", "two.wav", "three.wav"}) single.push_back(readBytes(dir / name));
  for (const char* jobs : {"2", "5"}) {
    ASSERT_EQ(unpack({"--jobs", jobs}).exitCode, 0);
    int i = 0;
    for (const char* name : {"one.wav", "two.wav", "three.wav"}) {
      EXPECT_TRUE(readBytes(dir / name) == single[i++]) << name << " with --jobs " << jobs;
    }
  }
}

// A chained file is decoded into the buffer sized from its first stream: the output is oggdec's
// PCM of the whole chain cut at (first stream's samples + 10000) frames.
TEST_F(unpackProgram, ChainedFileIsCutAtTheBufferOfItsFirstStream) {
  makeOgg(dir / "first.ogg", Tone{"oggenc", 2, 44100, 1.0});
  makeOgg(dir / "second.ogg", Tone{"sox", 2, 44100, 2.0});
  // Two complete Ogg files placed one after the other form a valid chained file, so joining their
  // bytes is enough.
  std::vector<unsigned char> chained = readBytes(dir / "first.ogg");
  const std::vector<unsigned char> second = readBytes(dir / "second.ogg");
  chained.insert(chained.end(), second.begin(), second.end());
  // The string is built from a pair of iterators, so zero bytes in the Ogg data do not end it
  // early.
  writeText(dir / "chain.ogg", std::string(chained.begin(), chained.end()));
  writeText(dir / "Oggdata.z", "1\nchain.ogg\n");
  const RunResult run = unpack();
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  const std::size_t firstBytes = referencePcm(dir / "first.ogg").size();
  std::vector<unsigned char> expected = referencePcm(dir / "chain.ogg");
  // The whole chain must be longer than the cut; otherwise resize would add zeros instead of
  // cutting, and the comparison would prove nothing about the limit. A stereo 16-bit frame takes 4
  // bytes, so the 10000 extra frames are 40000 bytes.
  ASSERT_GT(expected.size(), firstBytes + 10000 * 4);
  expected.resize(firstBytes + 10000 * 4);
  const std::vector<unsigned char> wav = readBytes(dir / "chain.wav");
  expectHeader(wav, 2, 44100);
  EXPECT_TRUE(pcmOf(wav) == expected);
}

// OggThenZeros: an Ogg file followed by 256 MB of zeros; Zeros: 1.9 GB of zeros. Both are
// sparse files, so they cost no disk space.
enum class Content { Ogg, Text, Truncated, Directory, Fifo, OggThenZeros, Zeros };

struct FileSetup {
  const char* name;
  Content content;
};

// One run of the program with its files and expected outcome. An empty message matches any stderr
// text, since searching for an empty string always succeeds. A case may expect exit status 1 and
// written files together: one bad entry makes the run fail without stopping the others.
struct RunCase {
  const char* title;
  const char* list;  // nullptr: no list file
  std::vector<FileSetup> files;
  int exitCode;
  const char* message;  // expected on stderr
  std::vector<const char*> written;
  std::vector<const char*> notWritten;
};

// UnpackTest already brings in the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second copy of that base.
class unpackRun : public UnpackTest, public ::testing::WithParamInterface<RunCase> {
 protected:
  // Makes one input of the wanted kind. It has to return void because ASSERT_EQ leaves the
  // function with a plain return.
  void create(const FileSetup& setup) {
    const fs::path path = dir / setup.name;
    switch (setup.content) {
      case Content::Ogg: makeOgg(path, Tone{"sox", 1, 22050, 0.3}); break;
      case Content::Text: writeText(path, "These are notes, not sound.\n"); break;
      // Given the name of an output, a directory stands in the way of the WAV file and makes
      // writing it fail.
      case Content::Directory: fs::create_directories(path); break;
      case Content::Fifo: ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); break;
      case Content::OggThenZeros:
        makeOgg(path, Tone{"sox", 1, 22050, 0.3});
        // Growing a file this way fills the new part with zeros, so the Ogg data stays intact in
        // front of them.
        fs::resize_file(path, fs::file_size(path) + (std::uintmax_t{256} << 20));
        break;
      case Content::Zeros:
        writeText(path, "");
        // That is 1,992,294,400 bytes, just below 2^31.
        fs::resize_file(path, std::uintmax_t{1900} << 20);
        break;
      case Content::Truncated: {
        makeOgg(path, Tone{"sox", 2, 44100, 2.0});
        // The second half holds the page that ends the stream, so the file still starts as valid
        // Ogg but never reaches its end.
        fs::resize_file(path, fs::file_size(path) / 2);
        break;
      }
    }
  }
};

TEST_P(unpackRun, GivesExitStatusMessageAndFiles) {
  const RunCase& c = GetParam();
  for (const FileSetup& setup : c.files) create(setup);
  // Without list text, Oggdata.z is either absent or was made by create as a FIFO or a sparse
  // file, and it must stay as it is.
  if (c.list != nullptr) writeText(dir / "Oggdata.z", c.list);
  const RunResult run = unpack();
  EXPECT_EQ(run.exitCode, c.exitCode) << run.errors;
  EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
  for (const char* name : c.written) {
    const std::vector<unsigned char> wav = readBytes(dir / name);
    // More than 44 bytes means that some sound follows the header; the size field must agree with
    // the file's real length, for partial files too.
    ASSERT_GT(wav.size(), 44u) << name;
    EXPECT_EQ(readU32(wav, 4), wav.size() - 8) << name;
  }
  // Asks for a regular file, so a directory of that name would not count as written output.
  for (const char* name : c.notWritten) EXPECT_FALSE(fs::is_regular_file(dir / name)) << name;
}

INSTANTIATE_TEST_SUITE_P(
    unpack, unpackRun,
    ::testing::Values(
        RunCase{"missing_list", nullptr, {{"a.ogg", Content::Ogg}}, 1, "Cannot open Oggdata.z", {}, {"a.wav"}},
        RunCase{"count_zero", "0\na.ogg\n", {{"a.ogg", Content::Ogg}}, 0, "", {}, {"a.wav"}},
        RunCase{
            "bad_count", "many\na.ogg\n", {{"a.ogg", Content::Ogg}}, 1, "count line is not a number", {}, {"a.wav"}},
        RunCase{"more_names_than_count",
                "1\na.ogg\nb.ogg\n",
                {{"a.ogg", Content::Ogg}, {"b.ogg", Content::Ogg}},
                0,
                "a.ogg -> a.wav",
                {"a.wav"},
                {"b.wav"}},
        RunCase{"missing_name_line", "2\na.ogg\n", {{"a.ogg", Content::Ogg}}, 1, "line 3 is missing", {}, {"a.wav"}},
        RunCase{"listed_file_missing",
                "2\nghost.ogg\na.ogg\n",
                {{"a.ogg", Content::Ogg}},
                1,
                "Cannot open ghost.ogg",
                {"a.wav"},
                {"ghost.wav"}},
        RunCase{"text_listed_as_ogg",
                "2\nnotes.ogg\na.ogg\n",
                {{"notes.ogg", Content::Text}, {"a.ogg", Content::Ogg}},
                1,
                "notes.ogg is not an Ogg Vorbis file",
                {"a.wav"},
                {"notes.wav"}},
        RunCase{"truncated_keeps_samples_apart",
                "1\ncut.ogg\n",
                {{"cut.ogg", Content::Truncated}},
                1,
                "cut.ogg is cut short (its last Ogg page is incomplete or missing); cut.wav was not written",
                {"cut.wav.partial"},
                {"cut.wav"}},
        RunCase{"output_not_writable",
                "2\na.ogg\nb.ogg\n",
                {{"a.ogg", Content::Ogg}, {"b.ogg", Content::Ogg}, {"a.wav", Content::Directory}},
                1,
                "Error writing wav file: a.wav",
                {"b.wav"},
                {}},
        // Opening a FIFO for reading would wait for a writer that never comes.
        RunCase{"list_is_fifo",
                nullptr,
                {{"Oggdata.z", Content::Fifo}},
                1,
                "Oggdata.z is not a regular file; nothing decoded",
                {},
                {}},
        RunCase{"listed_fifo",
                "2\npipe.ogg\na.ogg\n",
                {{"pipe.ogg", Content::Fifo}, {"a.ogg", Content::Ogg}},
                1,
                "pipe.ogg is not a regular file; skipped",
                {"a.wav"},
                {"pipe.wav"}},
        // Issue 35, fault 5: neither junk after the last page nor huge files cost time or memory;
        // the decoder reads an Ogg file from disk as it goes, and only the start of the list is read.
        RunCase{"junk_after_the_last_page",
                "1\njunk.ogg\n",
                {{"junk.ogg", Content::OggThenZeros}},
                1,
                "junk.ogg is not Ogg data after byte ",
                {"junk.wav.partial"},
                {"junk.wav"}},
        RunCase{"huge_junk_files",
                "3\nzero1.ogg\nzero2.ogg\na.ogg\n",
                {{"zero1.ogg", Content::Zeros}, {"zero2.ogg", Content::Zeros}, {"a.ogg", Content::Ogg}},
                1,
                "zero2.ogg is not an Ogg Vorbis file; skipped",
                {"a.wav"},
                {"zero1.wav", "zero2.wav"}},
        RunCase{"huge_list",
                nullptr,
                {{"Oggdata.z", Content::Zeros}},
                1,
                "Oggdata.z line 1 does not end within its first 65536 bytes, the most that is read of it; nothing "
                "decoded",
                {},
                {}},
        RunCase{"path_outside",
                "2\n../a.ogg\na.ogg\n",
                {{"a.ogg", Content::Ogg}},
                1,
                "leaves the working directory",
                {"a.wav"},
                {}}),
    [](const auto& test) { return std::string(test.param.title); });

// Issue 35, fault 6: an Ogg file that fails to decode never replaces a good WAV file written
// before; what it did decode goes to "<name>.wav.partial", and the message says both.
TEST_F(unpackProgram, ADamagedOggNeverReplacesAGoodWav) {
  // One way to spoil the Ogg file and the message it must cause. The messages stop at "the "
  // because a byte count follows, which depends on the encoder; the words after that count are
  // checked separately.
  struct Damage {
    const char* what;
    void (*apply)(std::vector<unsigned char>& ogg);
    const char* message;
  };
  const Damage damages[] = {
      {"cut in half", [](std::vector<unsigned char>& ogg) { ogg.resize(ogg.size() / 2); },
       "theclimb.ogg is cut short (its last Ogg page is incomplete or missing); theclimb.wav was not written (an "
       "older one is left as it was); the "},
      {"bytes flipped in the middle",
       [](std::vector<unsigned char>& ogg) {
         // XOR with 0xFF changes every byte it touches, whatever its value. The file keeps its
         // length, so unlike the cut one it still has its last page, and the damage lies in the
         // middle. The range stays inside the file only if it has at least 8192 bytes, which a
         // much shorter tone might not give.
         for (std::size_t i = ogg.size() / 2; i < ogg.size() / 2 + 4096; ++i) ogg[i] ^= 0xFF;
       },
       "theclimb.wav was not written (an older one is left as it was); the "},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    // Removes what the previous round left, so the partial file found below must come from this
    // round's damaged run.
    fs::remove(dir / "theclimb.wav.partial");
    makeOgg(dir / "theclimb.ogg", Tone{"sox", 2, 44100, 6.0});
    writeText(dir / "Oggdata.z", "1\ntheclimb.ogg\n");
    // A clean run first puts the good WAV file in place; the damaged run then has something it
    // could wrongly replace.
    ASSERT_EQ(unpack().exitCode, 0);
    const std::vector<unsigned char> good = readBytes(dir / "theclimb.wav");

    std::vector<unsigned char> ogg = readBytes(dir / "theclimb.ogg");
    damage.apply(ogg);
    writeText(dir / "theclimb.ogg", std::string(ogg.begin(), ogg.end()));
    const RunResult run = unpack();
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    EXPECT_NE(run.errors.find(damage.message), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("bytes decoded so far are in theclimb.wav.partial"), std::string::npos) << run.errors;
    EXPECT_TRUE(readBytes(dir / "theclimb.wav") == good) << "the good WAV file was replaced";
    // The partial file must be a complete WAV file in itself, with sizes that match its shorter
    // data, so that it can be played.
    const std::vector<unsigned char> partial = readBytes(dir / "theclimb.wav.partial");
    expectHeader(partial, 2, 44100);
    EXPECT_LT(partial.size(), good.size());
  }
}

// Going over the limit is reported as a failure, although the entries within it are still decoded.
// The list holds one name too many, which tests the exact edge.
TEST_F(unpackProgram, ListBeyondTwentyDecodesTheFirstTwentyAndFails) {
  makeOgg(dir / "f.ogg", Tone{"sox", 1, 22050, 0.2});
  std::string list = "21\n";
  for (int i = 0; i < 21; ++i) {
    const std::string name = "f" + std::to_string(i) + ".ogg";
    // One encoded tone is copied under each name, which saves encoding it 21 times; distinct names
    // keep the entries from sharing an output.
    fs::copy_file(dir / "f.ogg", dir / name);
    list += name + "\n";
  }
  writeText(dir / "Oggdata.z", list);
  const RunResult run = unpack();
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.errors.find("only the first 20"), std::string::npos) << run.errors;
  // Numbering starts at 0, so f19 is the twentieth entry and the last one decoded, and f20 is the
  // first one left out.
  EXPECT_TRUE(fs::is_regular_file(dir / "f19.wav"));
  EXPECT_FALSE(fs::exists(dir / "f20.wav"));
}

}  // namespace
