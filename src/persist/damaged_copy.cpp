/*
 * Builds a time-stamped name beside a file and writes the given bytes under it.
 */
#include "persist/damaged_copy.h"

#include "platform/file_system.h"

std::string damagedCopyPath(const std::string& path, std::time_t when) {
  std::tm local{};
  // localtime may return null, which leaves the zeroed tm to be formatted; its static result is
  // copied at once.
  if (const std::tm* converted = std::localtime(&when)) local = *converted;
  char stamp[32];
  if (std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local) == 0) stamp[0] = '\0';
  return path + ".damaged-" + stamp;
}

std::string keepDamagedCopy(const std::string& path, std::string_view contents, std::string& error) {
  std::string copy = damagedCopyPath(path, std::time(nullptr));
  if (!platform::writeFileAtomically(copy, contents, error)) return {};
  return copy;
}
