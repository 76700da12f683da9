#pragma once
// The program's start on its system (process_posix.cpp, process_windows.cpp).
#include <string>
#include <vector>

namespace platform {

// The command line as UTF-8, and where --help, --version and errors are printed: a Windows
// program without a console window of its own writes into the console it was started from.
// A write beyond the system's file-size limit fails (EFBIG) instead of ending the program
// (Windows has no such limit).
std::vector<std::string> startProcess(int argc, char** argv);

}  // namespace platform
