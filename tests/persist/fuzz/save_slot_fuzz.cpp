// Slot reading of arbitrary text: a slot that is taken holds only values in range, writes back
// as a slot that reads the same, and its summary agrees with it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/input.h"
#include "persist/save_slots.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

void checkRanges(const SavedGame& saved) {
  const CurrentGame& game = saved.game;
  check(game.race >= 0 && game.race < RaceCount && game.campaignRace >= 0 && game.campaignRace < RaceCount);
  check(game.levelIndex >= 0 && game.levelIndex < kCampaignLevels && game.difficulty >= 0 && game.difficulty <= 2);
  check(game.lastLevelScore >= 0 && game.shipLevel >= 0 && game.score >= 0 && game.nextLevelScore >= 0);
  check(game.attributePoints >= 0);
  for (float level : game.attributeLevels) check(level >= 1 && level <= 8);
  check(saved.sound.musicVolume >= 0 && saved.sound.musicVolume <= 100);
  check(saved.sound.effectsVolume >= 0 && saved.sound.effectsVolume <= 100);
  check(saved.turnRate >= kMinTurnRate && saved.turnRate <= kMaxTurnRate);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  SlotSummaryEntry entry;
  const bool summarised = parseSlotSummary(text, entry);
  SavedGame saved;
  if (!parseSaveSlot(text, saved)) return 0;
  checkRanges(saved);
  check(summarised && entry.used && entry.race == saved.game.race && entry.levelIndex == saved.game.levelIndex &&
        entry.difficulty == saved.game.difficulty);
  const std::string written = formatSaveSlot(saved);
  SavedGame again;
  check(parseSaveSlot(written, again));
  check(formatSaveSlot(again) == written);
  return 0;
}
