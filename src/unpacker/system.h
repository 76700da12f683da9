#pragma once
// The rest of what the unpacker asks of its system, beside file_io.h and sdl_library.h
// (system_posix.cpp, system_windows.cpp).
namespace unpacker {

// Whether progress lines on stderr reach a terminal (where they may be redrawn in place).
bool stderrIsTerminal();
// Whether a window could be shown at all.
bool displayAvailable();
// The TrueType font the progress window writes with.
const char* progressFontPath();

}  // namespace unpacker
