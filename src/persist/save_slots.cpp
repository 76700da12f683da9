// The slot files in the save directory, and moving a slot's values into and out of the game.
#include "persist/save_slots.h"

#include "audio/music.h"
#include "core/input.h"
#include "persist/user_dirs.h"
#include "platform/file_system.h"

namespace {

// Far more than 24 lines of numbers; the rest of a larger file is never read.
constexpr std::size_t kMaxSlotBytes = 4096;

bool validSlot(int slot) { return slot >= 0 && slot < kSaveSlots; }

bool readSlot(int slot, std::string& text) {
  const std::string path = saveFilePath(slotFileName(slot));
  return !path.empty() && platform::readFileStart(path, kMaxSlotBytes, text);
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
  for (int slot = 0; slot < kSaveSlots; ++slot) {
    std::string text;
    if (!readSlot(slot, text) || !parseSlotSummary(text, summary[std::size_t(slot)])) return false;
  }
  return true;
}

bool saveGame(int slot) {
  if (!validSlot(slot)) return false;
  const std::string path = saveFilePath(slotFileName(slot));
  if (path.empty()) return false;
  std::string error;
  if (platform::writeFileAtomically(path, formatSaveSlot(captureSavedGame()), error)) return true;
  reportWriteFailure(path, error);
  return false;
}

bool loadGame(int slot) {
  std::string text;
  SavedGame saved;
  if (!validSlot(slot) || !readSlot(slot, text) || !parseSaveSlot(text, saved)) return false;
  applySavedGame(saved);
  audio::setMusicOn(saved.sound.musicOn);
  return true;
}
