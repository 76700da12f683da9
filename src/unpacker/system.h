#pragma once
// The rest of what the unpacker asks of its system, beside file_io.h and sdl_library.h
// (system_posix.cpp, system_windows.cpp).
namespace unpacker {

// Makes a write beyond the system's file-size limit (ulimit -f) fail with EFBIG, reported like a
// full disk, instead of ending the program with SIGXFSZ (Windows has no such limit or signal).
void ignoreFileSizeSignal();

// Whether progress lines on stderr reach a terminal (where they may be redrawn in place).
bool stderrIsTerminal();
// Whether a window could be shown at all.
bool displayAvailable();
// The TrueType font the progress window writes with.
const char* progressFontPath();

}  // namespace unpacker
