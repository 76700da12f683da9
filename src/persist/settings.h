#pragma once
// The player's settings, kept between runs in $XDG_CONFIG_HOME/void-sentry/settings.ini as
// "key = value" lines: control type, turn rate, key bindings and the sound options.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "audio/sound_settings.h"
#include "core/input.h"

struct Settings {
  int controlType = 1;  // 0 keyboard or joystick, 1 keyboard and mouse
  float rotationSpeed = 0.1f;
  std::array<int, 4> movementKeys = {17, 31, 30, 32};  // forward, back, left, right: W S A D
  ActionKeys actionKeys;
  audio::SoundSettings sound;
};

// Reads the settings file and applies it. A missing file gives the defaults; a line that cannot
// be read, an unknown key or a value out of range is reported on stderr and skipped. False when
// the file exists but cannot be read (the defaults are applied).
bool loadSettings();
// Writes the game's current settings, replacing the file atomically; run when a setting changes.
bool saveSettings();

// The settings as the game holds them, and the reverse.
Settings captureSettings();
void applySettings(const Settings& settings);

// Each readable "key = value" line sets its value in settings; blank lines and lines starting
// with '#' or ';' are skipped, and so is a UTF-8 byte-order mark before line 1. Every other line leaves settings as it
// was and adds a message to problems (never formatted: they are plain text).
void parseSettings(std::string_view text, Settings& settings, std::vector<std::string>& problems);
std::string formatSettings(const Settings& settings);
