// Settings reading of arbitrary text: every value taken is in range, problems are reported as
// single lines, and the settings write back as a file that reads the same without problems.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "persist/settings.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

bool keyCode(int code) { return code >= 1 && code <= 255; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Settings settings;
  std::vector<std::string> problems;
  parseSettings(std::string_view(reinterpret_cast<const char*>(data), size), settings, problems);
  for (const std::string& problem : problems) check(problem.find('\n') == std::string::npos);
  check(settings.controlType == 0 || settings.controlType == 1);
  check(settings.rotationSpeed >= kMinTurnRate && settings.rotationSpeed <= kMaxTurnRate);
  for (int code : settings.movementKeys) check(keyCode(code));
  const ActionKeys& keys = settings.actionKeys;
  check(keyCode(keys.fire) && keyCode(keys.secondary) && keyCode(keys.bonusChange) && keyCode(keys.pause));
  check(settings.sound.musicVolume >= 0 && settings.sound.musicVolume <= 100);
  check(settings.sound.effectsVolume >= 0 && settings.sound.effectsVolume <= 100);

  const std::string written = formatSettings(settings);
  Settings again;
  std::vector<std::string> none;
  parseSettings(written, again, none);
  check(none.empty() && formatSettings(again) == written);
  return 0;
}
