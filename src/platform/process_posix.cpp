#include "platform/process.h"

#include <csignal>

namespace platform {

// The arguments arrive as the bytes the player typed: UTF-8 on any current system. A write past
// the file-size limit (ulimit -f) would kill the game with SIGXFSZ; ignored, the write fails
// with EFBIG and the save is reported as failed like one to a full disk.
std::vector<std::string> startProcess(int argc, char** argv) {
  std::signal(SIGXFSZ, SIG_IGN);
  return std::vector<std::string>(argv, argv + argc);
}

}  // namespace platform
