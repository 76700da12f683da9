#include <windows.h>
// Must follow windows.h.
#include <shellapi.h>

#include <cstdio>

#include "platform/process.h"
#include "platform/windows_text.h"

namespace platform {
namespace {

// A program of the Windows (graphical) subsystem starts without standard handles when run from
// a console; it then writes into its parent's console. Handles that a caller already gave it
// (a pipe, a file) are kept.
void useParentConsole() {
  if (GetStdHandle(STD_OUTPUT_HANDLE) != nullptr && GetStdHandle(STD_ERROR_HANDLE) != nullptr) return;
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  if (GetStdHandle(STD_OUTPUT_HANDLE) == nullptr || !std::freopen("CONOUT$", "w", stdout)) return;
  std::freopen("CONOUT$", "w", stderr);
}

}  // namespace

// The C runtime's argv is in the system's code page; the wide command line holds every letter.
std::vector<std::string> startProcess(int argc, char** argv) {
  useParentConsole();
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!wide) return std::vector<std::string>(argv, argv + argc);
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(utf8FromWide(wide[i]));
  LocalFree(wide);
  return arguments;
}

}  // namespace platform
