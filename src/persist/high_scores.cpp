// The high-score file in the save directory.
#include "persist/high_scores.h"

#include <cstdio>

#include "persist/damaged_copy.h"
#include "persist/file_problems.h"
#include "persist/user_dirs.h"
#include "platform/file_system.h"

HighScores gHighScores;

namespace {

constexpr const char* kHighScoreFile = "misc.z";
// Eighty lines of at most 79 characters and their line ends; the rest is never read.
constexpr std::size_t kMaxHighScoreBytes = 2 * kHighScorePlaces * 4 * 81;

// Before the file is replaced: a damaged one is copied beside it, and one that cannot be read is
// not replaced at all. False, with why, when the write must not go ahead.
bool keepDamagedScores(const std::string& path, std::string& why) {
  std::string text;
  std::string whyNot;
  if (!platform::readFileStart(path, kMaxHighScoreBytes, text, &whyNot)) {
    if (whyNot == platform::noSuchFileReason()) return true;
    why = "'" + path + "' cannot be read to keep a copy of it (" + whyNot + ")";
    return false;
  }
  HighScores onDisk;
  std::vector<std::string> faults;
  if (parseHighScores(text, onDisk, &faults)) return true;
  std::string error;
  const std::string copy = keepDamagedCopy(path, text, error);
  if (copy.empty()) {
    why = "no copy of the damaged '" + path + "' could be kept (" + error + ")";
    return false;
  }
  std::fprintf(stderr, "void-sentry: the damaged high-score file '%s' is kept as '%s'\n", path.c_str(), copy.c_str());
  return true;
}

}  // namespace

bool readHighScores() {
  const std::string path = saveFilePath(kHighScoreFile);
  std::string text;
  if (path.empty()) return false;
  std::string whyNot;
  if (!platform::readFileStart(path, kMaxHighScoreBytes, text, &whyNot)) {
    if (noteFileProblem(path, whyNot))
      std::fprintf(stderr, "void-sentry: cannot read '%s': %s\n", path.c_str(), whyNot.c_str());
    return false;
  }
  std::vector<std::string> faults;
  if (parseHighScores(text, gHighScores, &faults)) return true;
  if (!noteFileProblem(path, faults.empty() ? "damaged" : faults.front())) return false;
  for (const std::string& fault : faults)
    std::fprintf(stderr, "void-sentry: '%s', %s; left out\n", path.c_str(), fault.c_str());
  std::fprintf(stderr,
               "void-sentry: '%s' is damaged: the %d entries that read well are kept, and a copy of the file is "
               "kept beside it before it is written again\n",
               path.c_str(), 2 * kHighScorePlaces - int(faults.size()));
  return false;
}

bool writeHighScores(std::string* failure) {
  const std::string path = saveFilePath(kHighScoreFile);
  std::string why;
  bool written = false;
  if (path.empty()) {
    why = "no folder for saved games can be used";
  } else if (keepDamagedScores(path, why)) {
    written = platform::writeFileAtomically(path, formatHighScores(gHighScores), why);
    if (!written) reportWriteFailure(path, why);
  } else {
    reportWriteFailure(path, why);
  }
  if (failure) *failure = written ? std::string() : why;
  return written;
}
