#include <cstdlib>

#include "platform/user_folders.h"

namespace platform {
namespace {

// $variable when it holds an absolute path (the XDG rules ignore relative ones), else $HOME with
// the fallback appended; empty when neither gives a place.
std::string xdgBase(const char* variable, const char* homeFallback) {
  const char* value = std::getenv(variable);
  if (value && value[0] == '/') return value;
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + homeFallback;
  return {};
}

UserFolder gameFolderBelow(const char* variable, const char* homeFallback) {
  const std::string base = xdgBase(variable, homeFallback);
  if (base.empty()) return {"", std::string("neither ") + variable + " nor HOME is set"};
  return {base + "/void-sentry/", ""};
}

}  // namespace

UserFolder systemPlayerDataFolder() { return gameFolderBelow("XDG_DATA_HOME", "/.local/share"); }

UserFolder systemPlayerSettingsFolder() { return gameFolderBelow("XDG_CONFIG_HOME", "/.config"); }

}  // namespace platform
