// Fuzz target: the list parser must hold its limits for any text.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "unpacker/ogg_list.h"
#include "unpacker/wav_format.h"

// Parses the raw input as a list and aborts when the result breaks a limit, which the fuzzer
// records as a crash; a refused list passes as long as it holds no entries.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const unpacker::OggList list = unpacker::parseOggList(reinterpret_cast<const char*>(data), size);
  if (list.count < 0 || list.count > unpacker::kMaxListedFiles || list.count > list.declaredCount) std::abort();
  if (list.status != unpacker::ListStatus::Ok && list.count != 0) std::abort();
  for (int i = 0; i < list.count; ++i) {
    const unpacker::ListEntry& entry = list.entries[i];
    // strnlen stops at the array's end, so a name without its terminating zero gives the full
    // array size and aborts below.
    const std::size_t length = strnlen(entry.name, sizeof entry.name);
    if (length >= sizeof entry.name) std::abort();
    if (entry.problem != unpacker::NameProblem::None) continue;
    if (length == 0 || entry.name[0] == '/' || std::strstr(entry.name, "../") == entry.name) std::abort();
    const std::string wav = unpacker::wavOutputName(entry.name);
    if (wav.size() < 4 || wav.compare(wav.size() - 4, 4, ".wav") != 0) std::abort();
  }
  return 0;
}
