#pragma once
// Progress and messages on stderr, for runs without a window: on a terminal one updating line
// shows the files being decoded; every written file and every failure gets a line of its own.
#include "unpacker/progress_board.h"

namespace unpacker {

struct ConsoleProgress {
  bool terminal;
  bool lineShown;  // an updating line is on screen and must be cleared before other output
};

ConsoleProgress openConsoleProgress();
void printNotice(const Notice& notice);
// Waits briefly for news, prints it and redraws the updating line.
void refreshConsole(ConsoleProgress& console, ProgressBoard& board);

}  // namespace unpacker
