// The file calls beneath the player's files, on whichever system the tests run: whole
// replacement with nothing left behind, UTF-8 paths, and only regular files read.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/file_system.h"
#include "platform/process.h"
#include "support/scratch.h"

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

std::string contentsOf(const std::string& path) {
  std::string text;
  EXPECT_TRUE(platform::readFileStart(path, 1 << 20, text)) << path;
  return text;
}

std::size_t entriesIn(const std::string& dir) {
  std::size_t count = 0;
  for (auto it = fs::directory_iterator(platform::nativePath(dir)); it != fs::directory_iterator(); ++it) ++count;
  return count;
}

// A folder whose name is not ASCII, as a player's user name may be.
std::string playerFolder() {
  const std::string dir = scratchDir("file-system") + "/Pilote \xC3\x89milie \xE5\xA4\xA9";
  fs::create_directories(platform::nativePath(dir));
  return dir;
}

TEST(FileSystem, WriteReplacesTheWholeFileAndLeavesNothingElse) {
  const std::string dir = playerFolder();
  const std::string path = dir + "/sv1.z";
  std::string error;
  ASSERT_TRUE(platform::writeFileAtomically(path, "first\r\nsave\n", error)) << error;
  EXPECT_EQ(contentsOf(path), "first\r\nsave\n");
  ASSERT_TRUE(platform::writeFileAtomically(path, "second", error)) << error;
  EXPECT_EQ(contentsOf(path), "second");
  EXPECT_EQ(entriesIn(dir), 1u);
}

TEST(FileSystem, FailedWriteReportsWhyAndKeepsNothing) {
  const std::string dir = playerFolder();
  std::string error;
  EXPECT_FALSE(platform::writeFileAtomically(dir + "/missing/sv1.z", "x", error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(entriesIn(dir), 0u);
}

TEST(FileSystem, LeftoverTemporariesAreRemovedAndNothingElse) {
  const std::string dir = playerFolder();
  std::ofstream(platform::nativePath(dir + "/.sv2.z.vs-tmp-abc123")) << "cut short";
  std::ofstream(platform::nativePath(dir + "/sv2.z")) << "kept";
  std::ofstream(platform::nativePath(dir + "/.hidden")) << "kept";
  EXPECT_EQ(platform::removeTemporaryFiles(dir), 1);
  EXPECT_EQ(entriesIn(dir), 2u);
  EXPECT_EQ(contentsOf(dir + "/sv2.z"), "kept");
}

TEST(FileSystem, ReadsOnlyTheStartThatIsAskedFor) {
  const std::string path = playerFolder() + "/misc.z";
  std::ofstream(platform::nativePath(path)) << "0123456789";
  std::string text;
  ASSERT_TRUE(platform::readFileStart(path, 4, text));
  EXPECT_EQ(text, "0123");
}

TEST(FileSystem, RefusesWhatIsNotARegularFile) {
  const std::string dir = playerFolder();
  struct Case {
    std::string path;
    std::string reason;
  };
  std::vector<Case> cases = {{dir + "/absent", platform::noSuchFileReason()},
                             {dir, "not a regular file but a directory"}};
#ifndef _WIN32
  ASSERT_EQ(mkfifo((dir + "/fifo").c_str(), 0600), 0);
  cases.push_back({dir + "/fifo", "not a regular file but a FIFO"});
  // A link in a file's place is never taken for an absent file, even when it leads nowhere.
  fs::create_symlink("gone", dir + "/dangling");
  cases.push_back({dir + "/dangling", platform::danglingLinkReason()});
  fs::create_symlink("loop", dir + "/loop");
  cases.push_back({dir + "/loop", std::generic_category().message(ELOOP)});
#endif
  for (const Case& c : cases) {
    std::string text = "stale", why;
    EXPECT_FALSE(platform::readFileStart(c.path, 100, text, &why)) << c.path;
    EXPECT_EQ(why, c.reason) << c.path;
    EXPECT_EQ(text, "") << c.path;
  }
}

#ifndef _WIN32
// Issue 35, fault 8: past the file-size limit (ulimit -f) a write fails with its reason, as on a
// full disk, instead of the program being killed by SIGXFSZ; the program's start sets this up.
TEST(FileSystem, WritePastTheFileSizeLimitFailsInsteadOfKilling) {
  const std::string path = playerFolder() + "/big.z";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    char name[] = "void-sentry";
    char* argv[] = {name, nullptr};
    platform::startProcess(1, argv);
    const rlimit limit{4096, 4096};
    std::string error;
    const bool written =
        setrlimit(RLIMIT_FSIZE, &limit) == 0 && platform::writeFileAtomically(path, std::string(8192, 'x'), error);
    _exit(!written && error.find("File too large") != std::string::npos ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not fail with EFBIG";
  EXPECT_FALSE(fs::exists(platform::nativePath(path)));
}
#endif

TEST(FileSystem, ProgramPathNamesThisTestProgram) {
  const std::string self = platform::programPath();
  ASSERT_FALSE(self.empty());
  EXPECT_TRUE(platform::pathExists(self));
  EXPECT_NE(platform::utf8Path(platform::nativePath(self).filename()).find("test_platform"), std::string::npos);
}

}  // namespace
