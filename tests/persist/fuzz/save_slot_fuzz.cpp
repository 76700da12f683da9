// Slot reading of arbitrary text: a slot that is taken holds only values the game can reach,
// writes back as a slot that reads the same, its summary and its judgement agree with it, and
// it stays a slot that loads after the play that can follow a load (every level-up the ladder
// still holds, every point spent).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/input.h"
#include "core/ship_ladder.h"
#include "persist/save_slots.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

void checkRanges(const SavedGame& saved) {
  const CurrentGame& game = saved.game;
  check(game.race >= 0 && game.race < RaceCount && game.campaignRace >= 0 && game.campaignRace < RaceCount);
  check(game.levelIndex >= 0 && game.levelIndex < kCampaignLevels && game.difficulty >= 0 && game.difficulty <= 2);
  check(game.lastLevelScore >= 0 && game.lastLevelScore <= kRegenerationScore);
  check(game.score >= 0 && game.score <= kMaxExperience);
  check(game.nextLevelScore >= 0 && game.nextLevelScore <= kRegenerationScore);
  const LadderGrant reached = ladderGrantAt(game.lastLevelScore);
  check(game.shipLevel >= 0 && game.shipLevel <= reached.levels);
  check(game.attributePoints >= 0 && heldAttributePoints(game) <= reached.points);
  for (float level : game.attributeLevels) check(level >= 1 && level <= 8 && level == float(int(level)));
  check(saved.sound.musicVolume >= 0 && saved.sound.musicVolume <= 100);
  check(saved.sound.effectsVolume >= 0 && saved.sound.effectsVolume <= 100);
  check(saved.turnRate >= kMinTurnRate && saved.turnRate <= kMaxTurnRate);
}

// Writes saved, reads it back, and checks the text is the same the second time round.
SavedGame roundTrip(const SavedGame& saved) {
  const std::string written = formatSaveSlot(saved);
  SavedGame again;
  check(parseSaveSlot(written, again));
  check(formatSaveSlot(again) == written);
  return again;
}

// The most the game can do to a loaded game before the next save: all the experience there is,
// every level-up that brings, every point spent.
void playToTheTop(SavedGame& saved) {
  CurrentGame& game = saved.game;
  addExperience(game, kMaxExperience);
  while (climbLadder(game) != LadderStep::None) {
  }
  for (float& level : game.attributeLevels) {
    while (game.attributePoints > 0 && level < kMaxAttributeLevel) {
      level += 1;
      --game.attributePoints;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  SlotSummaryEntry entry;
  const bool summarised = parseSlotSummary(text, entry);
  std::string fault;
  const SlotSummaryEntry judged = judgeSlot(text, &fault);
  check(!(judged.used && judged.damaged));
  check(judged.damaged == !fault.empty());
  SavedGame saved;
  if (!parseSaveSlot(text, saved)) {
    check(!judged.used);
    return 0;
  }
  checkRanges(saved);
  check(summarised && entry.used && entry.race == saved.game.race && entry.levelIndex == saved.game.levelIndex &&
        entry.difficulty == saved.game.difficulty);
  check(judged.used && judged.race == entry.race && judged.levelIndex == entry.levelIndex &&
        judged.difficulty == entry.difficulty);
  SavedGame played = roundTrip(saved);
  playToTheTop(played);
  checkRanges(roundTrip(played));
  return 0;
}
