// The slot files in the save directory, and moving a slot's values into and out of the game.
#include "persist/save_slots.h"

#include <cstdio>

#include "audio/music.h"
#include "core/input.h"
#include "persist/damaged_copy.h"
#include "persist/file_problems.h"
#include "persist/user_dirs.h"
#include "platform/file_system.h"

namespace {

// Far more than 24 lines of numbers; the rest of a larger file is never read.
constexpr std::size_t kMaxSlotBytes = 4096;

bool validSlot(int slot) { return slot >= 0 && slot < kSaveSlots; }

enum class SlotRead { Read, Missing, Unreadable };

// The start of the slot's file; why it could not be read otherwise.
SlotRead readSlot(const std::string& path, std::string& text, std::string& why) {
  if (path.empty()) {
    why = "no folder for saved games can be used";
    return SlotRead::Missing;
  }
  if (platform::readFileStart(path, kMaxSlotBytes, text, &why)) return SlotRead::Read;
  return why == platform::noSuchFileReason() ? SlotRead::Missing : SlotRead::Unreadable;
}

// What a slot list shows for the slot; fault says why a damaged slot is damaged.
SlotSummaryEntry judgeSlotFile(const std::string& path, std::string& fault) {
  std::string text;
  switch (readSlot(path, text, fault)) {
    case SlotRead::Missing: return SlotSummaryEntry{};  // nothing there to lose: saving creates it
    case SlotRead::Unreadable: {
      SlotSummaryEntry damaged;
      damaged.damaged = true;
      fault = "cannot be read: " + fault;
      return damaged;
    }
    case SlotRead::Read: break;
  }
  return judgeSlot(text, &fault);
}

// Before a slot file is replaced: a damaged one is copied beside it. False (with why) when a
// damaged file is there and no copy of it could be made.
bool keepDamagedSlot(const std::string& path, std::string& why) {
  std::string text;
  const SlotRead read = readSlot(path, text, why);
  if (read == SlotRead::Missing) return true;
  if (read == SlotRead::Unreadable) {
    why = "the slot's file cannot be read to keep a copy of it (" + why + ")";
    return false;
  }
  std::string fault;
  if (!judgeSlot(text, &fault).damaged) return true;
  std::string error;
  const std::string copy = keepDamagedCopy(path, text, error);
  if (copy.empty()) {
    why = "no copy of the damaged slot could be kept (" + error + ")";
    return false;
  }
  std::fprintf(stderr, "void-sentry: the damaged saved game '%s' (%s) is kept as '%s'\n", path.c_str(), fault.c_str(),
               copy.c_str());
  return true;
}

}  // namespace

std::string slotFileName(int slot) { return "sv" + std::to_string(slot + 1) + ".z"; }

SavedGame captureSavedGame() { return SavedGame{currentGame(), audio::soundSettings, gInputSettings.rotationSpeed}; }

void applySavedGame(const SavedGame& saved) {
  CurrentGame& game = currentGame();
  // Saved games are campaign games: the Survival fields stay as the menus left them.
  const bool survival = game.survival;
  const float survivalSeconds = game.survivalSeconds;
  game = saved.game;
  game.survival = survival;
  game.survivalSeconds = survivalSeconds;
  audio::soundSettings = saved.sound;
  gInputSettings.rotationSpeed = saved.turnRate;
}

bool checkSaveSlots(SlotSummary& summary) {
  if (saveDirectory().empty()) return false;  // reported where the folder was looked for
  bool newlyDamaged = false;
  for (int slot = 0; slot < kSaveSlots; ++slot) {
    SlotSummaryEntry& entry = summary[std::size_t(slot)];
    const std::string path = saveFilePath(slotFileName(slot));
    std::string fault;
    entry = judgeSlotFile(path, fault);
    if (!entry.damaged || !noteFileProblem(path, fault)) continue;
    newlyDamaged = true;
    std::fprintf(stderr,
                 "void-sentry: the saved game '%s' is damaged (%s); it is listed as damaged, cannot be loaded "
                 "and is kept as it is\n",
                 path.c_str(), fault.c_str());
  }
  return !newlyDamaged;
}

bool saveGame(int slot, std::string* failure) {
  std::string why;
  bool saved = false;
  if (!validSlot(slot)) {
    why = "there is no slot " + std::to_string(slot + 1);
  } else if (const std::string path = saveFilePath(slotFileName(slot)); path.empty()) {
    why = "no folder for saved games can be used";
  } else if (keepDamagedSlot(path, why)) {
    saved = platform::writeFileAtomically(path, formatSaveSlot(captureSavedGame()), why);
    if (!saved) reportWriteFailure(path, why);
  } else {
    reportWriteFailure(path, why);
  }
  if (failure) *failure = saved ? std::string() : why;
  return saved;
}

bool loadGame(int slot) {
  if (!validSlot(slot)) return false;
  const std::string path = saveFilePath(slotFileName(slot));
  std::string text, why;
  SavedGame saved;
  if (readSlot(path, text, why) != SlotRead::Read) return false;
  if (!parseSaveSlot(text, saved, &why)) {
    std::fprintf(stderr, "void-sentry: cannot load '%s': %s\n", path.c_str(), why.c_str());
    return false;
  }
  applySavedGame(saved);
  audio::setMusicOn(saved.sound.musicOn);
  return true;
}
