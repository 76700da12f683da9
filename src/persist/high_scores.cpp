// The high-score file in the save directory.
#include "persist/high_scores.h"

#include "persist/user_dirs.h"
#include "platform/file_system.h"

HighScores gHighScores;

namespace {

constexpr const char* kHighScoreFile = "misc.z";
// Eighty lines of at most 79 characters and their line ends; the rest is never read.
constexpr std::size_t kMaxHighScoreBytes = 2 * kHighScorePlaces * 4 * 81;

}  // namespace

bool readHighScores() {
  const std::string path = saveFilePath(kHighScoreFile);
  std::string text;
  return !path.empty() && platform::readFileStart(path, kMaxHighScoreBytes, text) && parseHighScores(text, gHighScores);
}

bool writeHighScores() {
  const std::string path = saveFilePath(kHighScoreFile);
  if (path.empty()) return false;
  std::string error;
  if (platform::writeFileAtomically(path, formatHighScores(gHighScores), error)) return true;
  reportWriteFailure(path, error);
  return false;
}
