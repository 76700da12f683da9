#pragma once
// What opening the display needs from the system's window system (window_system_posix.cpp,
// window_system_windows.cpp). SDL hides most of the difference; these are the rest.
#include <cstdint>
#include <string>

namespace platform {

// "" when a window can be shown, else why not, for the player.
std::string missingWindowSystem();

// Before the video subsystem starts: names the game to the desktop (window class, application
// id, scaling awareness) for a real window.
void prepareWindowSystem();

// Before the video subsystem starts: chooses how a headless run gets a real GL context without
// showing anything. Returns the SDL window flags the headless window needs.
std::uint32_t prepareHeadlessVideo();

}  // namespace platform
