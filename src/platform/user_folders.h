#pragma once
// Where the system keeps a player's own files for the game (user_folders_posix.cpp,
// user_folders_windows.cpp). On Linux the XDG folders: $XDG_DATA_HOME/void-sentry/
// (~/.local/share/void-sentry/) and $XDG_CONFIG_HOME/void-sentry/ (~/.config/void-sentry/); on
// Windows both are the roaming application data folder, %APPDATA%\void-sentry\.
#include <string>

namespace platform {

struct UserFolder {
  std::string path;     // with a trailing separator; empty when the system gives no place
  std::string whyNone;  // when path is empty, why, in words a player can act on
};

// Saved games and high scores go below this folder.
UserFolder playerDataFolder();
// The settings file goes into this folder.
UserFolder playerSettingsFolder();

// Puts both folders above in `folder` instead of the system's place, laid out as on Windows
// (Save/ and settings.ini side by side); "" goes back to the system's place. Windows has no
// way to move its application data folder for one process, so this is how each test gets
// player files of its own on both systems.
void setPlayerFolderOverride(const std::string& folder);

// The system's own places, whatever the override says (one source file per system).
UserFolder systemPlayerDataFolder();
UserFolder systemPlayerSettingsFolder();

}  // namespace platform
