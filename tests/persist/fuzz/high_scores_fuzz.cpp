// Score-file reading of arbitrary text: the entries kept (all that read well, whatever else the
// file holds) have names that fit and stay single lines and values in range, and write back as a
// file that reads whole and the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "persist/high_scores.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

void checkList(const HighScoreList& list) {
  for (const HighScoreEntry& entry : list) {
    const std::size_t length = strnlen(entry.name.data(), entry.name.size());
    check(length < entry.name.size());
    for (std::size_t i = 0; i < length; ++i) check(static_cast<unsigned char>(entry.name[i]) >= 0x20);
    check(entry.kills >= 0 && entry.time >= 0 && entry.side >= 0 && entry.side <= 3);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  HighScores scores;
  std::vector<std::string> faults;
  const bool whole = parseHighScores(std::string_view(reinterpret_cast<const char*>(data), size), scores, &faults);
  // Whole, or one description per entry that is left out.
  check(whole == faults.empty() && faults.size() <= 2 * kHighScorePlaces);
  // Whatever the file, the entries kept are well formed and write back whole.
  checkList(scores.killers);
  checkList(scores.escapeArtists);
  const std::string written = formatHighScores(scores);
  HighScores again;
  check(parseHighScores(written, again));
  check(formatHighScores(again) == written);
  return 0;
}
