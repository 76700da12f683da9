#pragma once
// Text conversions at the Windows calls, which speak UTF-16; the game speaks UTF-8.
#include <windows.h>

#include <string>

namespace platform {

std::string utf8FromWide(const wchar_t* text);
// The system's description of a Windows error code, in UTF-8, without the trailing line break.
std::string windowsReason(DWORD error);

}  // namespace platform
