#pragma once
// The list file "Oggdata.z": a count line, then one name per line, each read through an
// 80-byte line buffer. Parsing never touches the file system; the caller reads the text.
#include <array>
#include <cstddef>

namespace unpacker {

inline constexpr int kMaxListedFiles = 20;
inline constexpr int kListLineBytes = 80;  // 79 characters and the terminating zero
inline constexpr char kListFileName[] = "Oggdata.z";
// The most of the list file that is read: far more than a count line and twenty names need, so
// a huge list costs neither memory nor time.
inline constexpr std::size_t kListReadLimit = 64 * 1024;

enum class ListStatus {
  Ok,
  MissingCountLine,  // empty file
  BadCountLine,      // not a decimal count from 0 up, or longer than a line buffer
  MissingNameLine,   // fewer name lines than the count says: nothing is decoded
  LinePastLimit,     // a line needed does not end within the part of the file that is read
};

// Why a single name cannot be used; the other names still are.
enum class NameProblem {
  None,
  Empty,
  TooLong,       // longer than 79 characters: the rest of the line is not read as another name
  UnsafePath,    // absolute, or climbing out of the working directory with ".."
  SharedOutput,  // its input or WAV name is already used by an earlier entry
};

struct ListEntry {
  char name[kListLineBytes];
  NameProblem problem;
};

struct OggList {
  ListStatus status;
  int lineNumber;      // the offending line for MissingNameLine and BadCountLine
  long declaredCount;  // the number on the count line
  int count;           // entries held: the declared count, at most kMaxListedFiles
  std::array<ListEntry, kMaxListedFiles> entries;
};

// `text` is the start of the list file; `wholeFile` false says the file goes on after it, so its
// last line may be incomplete.
OggList parseOggList(const char* text, std::size_t size, bool wholeFile = true);

}  // namespace unpacker
