// Level-name reading of arbitrary text: a refused file leaves the names untouched; an accepted
// one gives fourteen terminated names without control characters, which written back one per
// line read the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "persist/level_names.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

bool cleanName(const std::array<char, kLevelNameBytes>& name) {
  const std::size_t length = strnlen(name.data(), name.size());
  if (length == name.size()) return false;
  for (std::size_t i = 0; i < length; ++i) {
    const unsigned char byte = static_cast<unsigned char>(name[i]);
    if (byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LevelNames names;
  names.names[0][0] = 'x';
  const LevelNames before = names;
  std::string fault;
  if (!parseLevelNames(std::string_view(reinterpret_cast<const char*>(data), size), names, &fault)) {
    check(names.names == before.names && !fault.empty());
    return 0;
  }
  check(fault.empty());
  std::string written;
  for (const auto& name : names.names) {
    check(cleanName(name));
    written += name.data();
    written += '\n';
  }
  LevelNames again;
  check(parseLevelNames(written, again) && again.names == names.names);
  return 0;
}
