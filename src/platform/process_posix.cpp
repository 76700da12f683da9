#include "platform/process.h"

namespace platform {

// The arguments arrive as the bytes the player typed: UTF-8 on any current system.
std::vector<std::string> startProcess(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

}  // namespace platform
