/*
 * Prints queued notices on stderr and, on a terminal, keeps one line of decoding progress below
 * them. Each refresh takes the notices first, erases the old line, prints the notices and draws
 * the line anew, with lineShown carried from one call to the next.
 */
#include "unpacker/console_progress.h"

#include <cstdio>
#include <string>

#include "unpacker/system.h"

namespace unpacker {
namespace {

constexpr auto kRefreshWait = std::chrono::milliseconds(100);
constexpr std::size_t kLineWidth = 79;

std::string activeFilesLine(ProgressBoard& board) {
  std::string line;
  for (int i = 0; i < board.fileCount; ++i) {
    const FileProgress& file = board.files[i];
    // A file enters Decoding before its total is known, so a zero total keeps it off the line
    // until then.
    if (file.state.load() != FileState::Decoding || file.total.load() == 0) continue;
    if (!line.empty()) line += "  ";
    line +=
        board.names[i] + " to wav : " + std::to_string(file.done.load()) + " / " + std::to_string(file.total.load());
  }
  return line;
}

}  // namespace

ConsoleProgress openConsoleProgress() { return ConsoleProgress{stderrIsTerminal(), false}; }

void printNotice(const Notice& notice) { std::fprintf(stderr, "%s\n", notice.text.c_str()); }

void refreshConsole(ConsoleProgress& console, ProgressBoard& board) {
  const std::vector<Notice> notices = takeNotices(board, kRefreshWait);
  if (!console.terminal) {
    for (const Notice& notice : notices) printNotice(notice);
    return;
  }
  // Returns to column one and erases to the end of the row, so a shorter text leaves no remains.
  if (console.lineShown) std::fputs("\r\033[K", stderr);
  for (const Notice& notice : notices) printNotice(notice);
  // Kept within one terminal row, so that the carriage return can redraw it.
  const std::string line = activeFilesLine(board).substr(0, kLineWidth);
  std::fputs(line.c_str(), stderr);
  console.lineShown = !line.empty();
  std::fflush(stderr);
}

}  // namespace unpacker
