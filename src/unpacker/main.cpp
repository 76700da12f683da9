// void-sentry-unpack: turns the Ogg Vorbis files listed in "Oggdata.z" (in the working
// directory) into WAV files beside them. Exits 0 only when every listed file was written.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "unpacker/console_progress.h"
#include "unpacker/decode_list.h"
#include "unpacker/progress_window.h"

namespace {

constexpr int kMaxJobs = 64;
constexpr char kUsage[] =
    "usage: void-sentry-unpack [--no-window] [--jobs N]\n"
    "Decodes the Ogg Vorbis files listed in Oggdata.z (working directory) into WAV files.\n"
    "  --no-window  report progress on stderr even when a display is present\n"
    "  --jobs N     decoding threads (default: one per core)\n";

struct Options {
  bool noWindow = false;
  int jobs = 0;
};

bool parseJobs(const char* text, int& jobs) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < 1 || value > kMaxJobs) return false;
  jobs = static_cast<int>(value);
  return true;
}

bool parseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-window") == 0) {
      options.noWindow = true;
    } else if (std::strcmp(argv[i], "--jobs") == 0 && i + 1 < argc && parseJobs(argv[i + 1], options.jobs)) {
      ++i;
    } else {
      return false;
    }
  }
  if (options.jobs == 0) options.jobs = static_cast<int>(std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), kMaxJobs)));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  unpacker::ProgressBoard board;
  unpacker::ProgressWindow window{};
  const bool windowed = !options.noWindow && unpacker::openProgressWindow(window);
  unpacker::ConsoleProgress console = unpacker::openConsoleProgress();
  const auto refresh = [&] {
    if (windowed) {
      unpacker::refreshWindow(window, board);
    } else {
      unpacker::refreshConsole(console, board);
    }
  };
  unpacker::OggList list{};
  if (unpacker::loadOggList(list, board)) {
    unpacker::decodeList(list, board, options.jobs, refresh);
  } else {
    refresh();
  }
  if (windowed) unpacker::closeProgressWindow(window);
  return board.failed ? 1 : 0;
}
