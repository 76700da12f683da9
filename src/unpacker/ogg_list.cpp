/*
 * Parses the text of a list into a fixed table of entries: a count line first, then one file name
 * per line. LineCursor hands out the lines, parseCount reads the first, and storeName checks each
 * later one and records its verdict in the entry. A bad name spoils only its own entry and parsing
 * goes on, whereas a bad count or a missing line ends the parse with a status and a line number.
 * Names are stored in list order, which the search for shared outputs relies on.
 */
#include "unpacker/ogg_list.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

#include "unpacker/wav_format.h"

namespace unpacker {
namespace {

// Walks the text line by line. A line ends at its first newline; a carriage return before it
// (a list saved with Windows line ends) is not part of the line. In text that is only the start
// of its file, a line that runs to the end of the text is not known whole.
struct LineCursor {
  std::string_view text;
  bool wholeFile;
  std::size_t position = 0;

  // A newline at the very end starts no further line: "a\n" gives "a" and then false, while
  // "a\n\n" gives "a" and an empty line.
  bool next(std::string_view& line) {
    if (position >= text.size()) return false;
    const auto end = text.find('\n', position);
    if (end == std::string_view::npos && !wholeFile) return false;
    const auto stop = end == std::string_view::npos ? text.size() : end;
    line = text.substr(position, stop - position);
    position = end == std::string_view::npos ? text.size() : end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
  }
};

bool parseCount(std::string_view line, long& count) {
  // The count line obeys the same length limit as the names, even if most of it is blanks.
  if (line.size() >= static_cast<std::size_t>(kListLineBytes)) return false;
  const auto first = line.find_first_not_of(" \t");
  const auto last = line.find_last_not_of(" \t");
  if (first == std::string_view::npos) return false;
  const char* begin = line.data() + first;
  const char* end = line.data() + last + 1;
  long value = 0;
  const auto result = std::from_chars(begin, end, value);
  // from_chars skips no blanks and takes no plus sign, hence the trimming above. It must stop
  // exactly at the end, so "12 3" is refused, as is a number too large for long.
  if (result.ec != std::errc() || result.ptr != end || value < 0) return false;
  count = value;
  return true;
}

// Needs a non-empty name because of front(); storeName deals with empty lines first. Only a whole
// component equal to ".." counts, so "a/../b" is refused and "a..b" passes.
bool isUnsafePath(std::string_view name) {
  if (name.front() == '/' || name.find('\0') != std::string_view::npos) return true;
  std::size_t start = 0;
  while (start <= name.size()) {
    const auto slash = name.find('/', start);
    const auto stop = slash == std::string_view::npos ? name.size() : slash;
    if (name.substr(start, stop - start) == "..") return true;
    start = stop + 1;
  }
  return false;
}

// Compares inputs as well as outputs, since one entry's WAV could otherwise replace a file that
// another entry reads. Entries already marked with a problem are skipped, so the first one to
// claim a name keeps it.
bool sharesOutput(const OggList& list, int index) {
  const std::string_view name = list.entries[index].name;
  const std::string wav = wavOutputName(name);
  for (int earlier = 0; earlier < index; ++earlier) {
    const ListEntry& other = list.entries[earlier];
    if (other.problem != NameProblem::None) continue;
    const std::string otherWav = wavOutputName(other.name);
    if (name == other.name || wav == otherWav || name == otherWav || wav == other.name) return true;
  }
  return false;
}

void storeName(OggList& list, int index, std::string_view line) {
  ListEntry& entry = list.entries[index];
  entry.name[0] = '\0';
  if (line.empty()) {
    entry.problem = NameProblem::Empty;
  } else if (line.size() >= static_cast<std::size_t>(kListLineBytes)) {
    entry.problem = NameProblem::TooLong;
  } else if (isUnsafePath(line)) {
    entry.problem = NameProblem::UnsafePath;
  } else {
    std::memcpy(entry.name, line.data(), line.size());
    entry.name[line.size()] = '\0';
    // sharesOutput reads the name back from the entry, so it must be stored and terminated before
    // this call.
    entry.problem = sharesOutput(list, index) ? NameProblem::SharedOutput : NameProblem::None;
  }
  if (entry.problem != NameProblem::None && entry.problem != NameProblem::SharedOutput) {
    // Keep a printable prefix of the bad line for the message.
    const auto shown = std::min(line.size(), static_cast<std::size_t>(kListLineBytes - 1));
    std::memcpy(entry.name, line.data(), shown);
    entry.name[shown] = '\0';
  }
}

}  // namespace

OggList parseOggList(const char* text, std::size_t size, bool wholeFile) {
  OggList list{};
  LineCursor cursor{std::string_view(text, size), wholeFile};
  std::string_view line;
  if (!cursor.next(line)) {
    // In a whole file only an empty text has no first line; in a partial one the first line may
    // simply run past the part that was read.
    list.status = wholeFile ? ListStatus::MissingCountLine : ListStatus::LinePastLimit;
    list.lineNumber = 1;
    return list;
  }
  if (!parseCount(line, list.declaredCount)) {
    list.status = ListStatus::BadCountLine;
    list.lineNumber = 1;
    return list;
  }
  // The minimum is taken as long before narrowing, so a huge declared count cannot overflow int.
  const int held = static_cast<int>(std::min<long>(list.declaredCount, kMaxListedFiles));
  for (int index = 0; index < held; ++index) {
    if (!cursor.next(line)) {
      list.status = wholeFile ? ListStatus::MissingNameLine : ListStatus::LinePastLimit;
      list.lineNumber = index + 2;
      return list;
    }
    storeName(list, index, line);
  }
  // Set only once all held names are read, so an early return above does not report a partial
  // count.
  list.count = held;
  list.status = ListStatus::Ok;
  return list;
}

}  // namespace unpacker
