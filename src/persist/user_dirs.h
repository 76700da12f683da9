#pragma once
// Where the player's files live. The game never writes into its data directory: saved games and
// high scores go to $XDG_DATA_HOME/void-sentry/Save/ (default ~/.local/share/void-sentry/Save/),
// settings to $XDG_CONFIG_HOME/void-sentry/settings.ini (default ~/.config/void-sentry/); on
// Windows both go to %APPDATA%\void-sentry\ (Save\ and settings.ini).
#include <string>
#include <string_view>

// --save-dir DIR: saved games and high scores go to DIR instead (tests, portable use); an empty
// string goes back to the XDG directory.
void setSaveDirectoryOverride(const std::string& dir);

// The save directory with a trailing '/', created on first need; every shipped file of the data
// directory's Save/ (sv1.z..sv6.z, misc.z) that it lacks is copied in. Empty when the directory
// cannot be found or created: one message on stderr, and the game goes on without saving.
std::string saveDirectory();

// saveDirectory() + name, or empty when there is no save directory.
std::string saveFilePath(std::string_view name);

// The settings file; empty when neither $XDG_CONFIG_HOME nor $HOME gives a place for it.
std::string settingsPath();
// Creates the settings file's directory; false (with one message on stderr) when it cannot.
bool makeSettingsDirectory();

// At start-up: removes the temporary files that a crash during a save left behind, in the save
// and settings directories (neither is created for this).
void removeLeftoverTemporaryFiles();

// Reports on stderr that a player's file could not be written; the game goes on.
void reportWriteFailure(const std::string& path, const std::string& reason);
