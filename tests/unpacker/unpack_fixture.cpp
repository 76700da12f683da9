/*
 * Runs outside programs in a child process and hands back their exit code and output, which the
 * audio helpers and the unpacker fixture build on. SetUp checks the environment and gives each
 * test an empty directory, so it has to succeed before unpack is called. Input files come from
 * sox, alone or followed by oggenc, and oggdec supplies the samples to compare with. Intermediate
 * files are deleted once used, so that tests can check a directory's exact contents.
 */
#include "unpacker/unpack_fixture.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace unpack_test {

namespace fs = std::filesystem;

namespace {

// In the child: the cap survives the exec. SIGXFSZ keeps its default action (ending the
// process), so the program must ignore it itself.
bool limitFileSize(std::uint64_t bytes) {
  if (bytes == 0) return true;
  // The hard limit equals the soft one, so an ordinary process cannot raise it again.
  const rlimit limit{bytes, bytes};
  // An ignored signal stays ignored across exec, so the default is restored in case the test
  // runner inherited it that way.
  return std::signal(SIGXFSZ, SIG_DFL) != SIG_ERR && setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

}  // namespace

RunResult runProgram(const std::vector<std::string>& arguments, const fs::path& directory,
                     std::uint64_t fileSizeLimit) {
  const fs::path capture = directory / ".stderr.txt";
  const pid_t child = fork();
  if (child == 0) {
    // Opened before the chdir, so a relative directory still resolves from the parent's working
    // directory.
    const int out = open(capture.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(out, STDERR_FILENO) < 0 || chdir(directory.c_str()) != 0 ||
        !limitFileSize(fileSizeLimit)) {
      // _exit skips the parent's atexit handlers and buffered output, which the forked child has
      // copies of.
      _exit(127);
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  const std::vector<unsigned char> text = readBytes(capture);
  fs::remove(capture);
  // A program ended by a signal gives -1, which no real exit status (0 to 255) can match.
  return RunResult{WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::string(text.begin(), text.end())};
}

void makeOgg(const fs::path& path, const Tone& tone) {
  const std::vector<std::string> synth = {
      "synth", std::to_string(tone.seconds), "sine", "220", "sine", "331", "pinknoise", "vol", "0.4"};
  const std::vector<std::string> format = {"-r", std::to_string(tone.rate), "-c", std::to_string(tone.channels)};
  std::vector<std::string> sox = {"sox", "-n"};
  sox.insert(sox.end(), format.begin(), format.end());
  // Compared as a string, since == on two char pointers would compare addresses.
  if (std::string(tone.encoder) == "sox") {
    sox.insert(sox.end(), {"-t", "vorbis", path.string()});
    sox.insert(sox.end(), synth.begin(), synth.end());
    const RunResult run = runProgram(sox, path.parent_path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    return;
  }
  const fs::path wav = path.string() + ".source.wav";
  sox.insert(sox.end(), {"-b", "16", "-e", "signed", wav.string()});
  sox.insert(sox.end(), synth.begin(), synth.end());
  const RunResult made = runProgram(sox, path.parent_path());
  ASSERT_EQ(made.exitCode, 0) << made.errors;
  ASSERT_EQ(runProgram({"oggenc", "-Q", "-o", path.string(), wav.string()}, path.parent_path()).exitCode, 0);
  fs::remove(wav);
}

std::vector<unsigned char> referencePcm(const fs::path& oggPath) {
  const fs::path raw = oggPath.string() + ".reference.raw";
  const RunResult run =
      runProgram({"oggdec", "-Q", "-R", "-b", "16", "-e", "0", "-s", "1", "-o", raw.string(), oggPath.string()},
                 oggPath.parent_path());
  // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that returns
  // a value.
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  std::vector<unsigned char> pcm = readBytes(raw);
  fs::remove(raw);
  return pcm;
}

void UnpackTest::SetUp() {
  const char* scratch = std::getenv("VS_TEST_TMP");
  ASSERT_NE(scratch, nullptr) << "VS_TEST_TMP must name a scratch directory";
  ASSERT_NE(std::getenv("VS_UNPACK"), nullptr) << "VS_UNPACK must name the unpacker";
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  // Parameterised tests have slashes in their names, which would otherwise create nested
  // directories.
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  dir = fs::path(scratch) / "unpacker" / name;
  // Cleared before the test rather than after it, so the files of the last run remain for
  // inspection.
  fs::remove_all(dir);
  fs::create_directories(dir);
}

RunResult UnpackTest::unpack(const std::vector<std::string>& extraArguments, std::uint64_t fileSizeLimit) {
  // The program starts after the chdir, so a relative VS_UNPACK containing a slash would be looked
  // up from the test's directory.
  std::vector<std::string> arguments = {std::getenv("VS_UNPACK"), "--no-window"};
  arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
  return runProgram(arguments, dir, fileSizeLimit);
}

}  // namespace unpack_test
