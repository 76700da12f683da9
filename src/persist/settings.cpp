// The settings file in the player's configuration directory, and the game's records it fills.
#include "persist/settings.h"

#include <cstdio>

#include "core/keyboard_state.h"
#include "persist/user_dirs.h"
#include "platform/file_system.h"

namespace {

// Many times a full settings file; the rest of a larger file is never read.
constexpr std::size_t kMaxSettingsBytes = 16384;

// Same order as Settings::movementKeys: the loops that capture and apply settings pair the two by
// index, so reordering one alone would swap the player's movement keys.
constexpr MoveKey kMoveKeys[] = {MoveKey::Forward, MoveKey::Back, MoveKey::Left, MoveKey::Right};

}  // namespace

Settings captureSettings() {
  Settings settings;
  settings.controlType = gInputSettings.controlType;
  settings.rotationSpeed = gInputSettings.rotationSpeed;
  for (std::size_t i = 0; i < settings.movementKeys.size(); ++i)
    settings.movementKeys[i] = gKeyboard.binding(kMoveKeys[i]);
  settings.actionKeys = gInputSettings.actionKeys;
  settings.sound = audio::soundSettings;
  return settings;
}

// Only assigns the records; unlike loadGame, it makes no call to audio::setMusicOn.
void applySettings(const Settings& settings) {
  gInputSettings.controlType = settings.controlType;
  gInputSettings.rotationSpeed = settings.rotationSpeed;
  for (std::size_t i = 0; i < settings.movementKeys.size(); ++i) gKeyboard.bind(kMoveKeys[i], settings.movementKeys[i]);
  gInputSettings.actionKeys = settings.actionKeys;
  audio::soundSettings = settings.sound;
}

bool loadSettings() {
  Settings settings;
  const std::string path = settingsPath();
  std::string text;
  // Stays true for an empty path too: nothing is read, text stays empty and the defaults are
  // applied.
  bool readable = true;
  std::string whyNot;
  if (!path.empty() && !platform::readFileStart(path, kMaxSettingsBytes, text, &whyNot)) {
    // A file that does not exist yet counts as readable, so a first run returns true without a
    // message.
    readable = whyNot == platform::noSuchFileReason();
    if (!readable) std::fprintf(stderr, "void-sentry: cannot read '%s': %s\n", path.c_str(), whyNot.c_str());
  }
  std::vector<std::string> problems;
  parseSettings(text, settings, problems);
  for (const std::string& problem : problems)
    std::fprintf(stderr, "void-sentry: %s: %s\n", path.c_str(), problem.c_str());
  applySettings(settings);
  return readable;
}

// Writes the whole file anew from the live records, so comments and unknown lines a player added
// are not carried over. The directory step comes first and reports its own failure.
bool saveSettings() {
  if (!makeSettingsDirectory()) return false;
  const std::string path = settingsPath();
  std::string error;
  if (platform::writeFileAtomically(path, formatSettings(captureSettings()), error)) return true;
  reportWriteFailure(path, error);
  return false;
}
