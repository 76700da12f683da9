/*
 * Chooses between the system's player folders and one override shared by saves and settings.
 */
#include "platform/user_folders.h"

namespace platform {
namespace {

std::string gOverride;

}  // namespace

void setPlayerFolderOverride(const std::string& folder) {
  // The separator lets callers append names directly: "test" becomes "test/", while "" stays empty
  // and means no override.
  gOverride = folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

UserFolder playerDataFolder() { return gOverride.empty() ? systemPlayerDataFolder() : UserFolder{gOverride, ""}; }

UserFolder playerSettingsFolder() {
  return gOverride.empty() ? systemPlayerSettingsFolder() : UserFolder{gOverride, ""};
}

}  // namespace platform
