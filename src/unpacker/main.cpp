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
#include "unpacker/system.h"

namespace {

constexpr int kMaxJobs = 64;
constexpr char kUsage[] =
    "usage: void-sentry-unpack [--no-window] [--jobs N] [--help] [--version]\n"
    "Decodes the Ogg Vorbis files listed in Oggdata.z (working directory) into WAV\n"
    "files beside them.\n"
    "  --no-window  report progress on stderr even when a display is present\n"
    "  --jobs N     decoding threads, 1 to 64 (default: one per core)\n"
    "  --help       print this text and exit\n"
    "  --version    print the version and exit\n";
constexpr char kTryHelp[] = "Try 'void-sentry-unpack --help' for the options.\n";

struct Options {
  bool noWindow = false;
  bool help = false;
  bool version = false;
  int jobs = 0;
};

// Accepts the text only if strtol used all of it: "8x" leaves end at the x, and an empty argument
// leaves end at its start. A number too large for long comes back as the largest or smallest long,
// so the range test refuses it too. On failure jobs keeps its old value.
bool parseJobs(const char* text, int& jobs) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < 1 || value > kMaxJobs) return false;
  jobs = static_cast<int>(value);
  return true;
}

// Reads the command line; on a mistake, says which on stderr and returns false.
bool parseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-window") == 0) {
      options.noWindow = true;
    } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      options.help = true;
    } else if (std::strcmp(argv[i], "--version") == 0) {
      options.version = true;
    } else if (std::strcmp(argv[i], "--jobs") == 0) {
      if (i + 1 == argc) {
        std::fputs("void-sentry-unpack: --jobs needs a number of threads, from 1 to 64\n", stderr);
        return false;
      }
      // The increment consumes the number, so the loop does not take it for an option, and argv[i]
      // in the message below is already the value.
      if (!parseJobs(argv[++i], options.jobs)) {
        std::fprintf(stderr,
                     "void-sentry-unpack: --jobs '%s': the number of threads must be a whole number from 1 to %d\n",
                     argv[i], kMaxJobs);
        return false;
      }
    } else {
      std::fprintf(stderr, "void-sentry-unpack: unknown option %s\n", argv[i]);
      return false;
    }
  }
  // parseJobs never stores 0, so 0 means that --jobs was not given. hardware_concurrency may
  // return 0 when the core count is unknown, which becomes 1 thread; 128 cores become 64.
  if (options.jobs == 0)
    options.jobs = static_cast<int>(std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), kMaxJobs)));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  // A mistake anywhere on the command line wins over --help and --version, and its exit code 2
  // stays apart from the 1 of a failed run.
  if (!parseOptions(argc, argv, options)) {
    std::fputs(kTryHelp, stderr);
    return 2;
  }
  if (options.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (options.version) {
    std::printf("void-sentry-unpack %s\n", VS_VERSION);
    return 0;
  }
  unpacker::ignoreFileSizeSignal();
  unpacker::ProgressBoard board;
  unpacker::ProgressWindow window{};
  // With --no-window the window is not even tried; when opening it fails, progress goes to the
  // console instead.
  const bool windowed = !options.noWindow && unpacker::openProgressWindow(window);
  unpacker::ConsoleProgress console = unpacker::openConsoleProgress();
  // Captures by reference, so window, console and board must outlive the decodeList call that runs
  // it.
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
    // decodeList, which would have run refresh, is skipped here, so this one call shows the
    // problems that loadOggList posted.
    refresh();
  }
  if (windowed) unpacker::closeProgressWindow(window);
  return board.failed ? 1 : 0;
}
