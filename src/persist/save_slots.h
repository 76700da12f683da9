#pragma once
// The six saved-game slots "sv1.z".."sv6.z" of the save directory: a campaign game with the
// player's sound settings and turn rate, 24 lines of text, or "NONE" for a slot never written.
#include <array>
#include <string>
#include <string_view>

#include "audio/sound_settings.h"
#include "core/current_game.h"

inline constexpr int kSaveSlots = 6;
inline constexpr int kSaveSlotLines = 24;

struct SlotSummaryEntry {
  bool used = false;
  int race = 0;
  int levelIndex = 0;
  int difficulty = 0;
};
using SlotSummary = std::array<SlotSummaryEntry, kSaveSlots>;

// Everything a slot holds. Of game, the Survival fields are not stored (saved games are
// campaign games).
struct SavedGame {
  CurrentGame game;
  audio::SoundSettings sound;
  float turnRate = 0.1f;
};

// Reads lines 1..3 of every slot into summary, slot by slot. False at the first slot that is
// missing, short or out of range ("Save Files Corrupt, Please Contact Qorvane Games"): the
// slots before it are updated, that slot and the ones after keep their previous entries.
bool checkSaveSlots(SlotSummary& summary);

// Slot 0..5 into "sv1.z".."sv6.z", replacing the file atomically. False when it cannot be
// written (the previous file stays whole).
bool saveGame(int slot);

// Reads and checks the whole slot before anything is applied; then sets the saved fields of
// the current game, the sound settings and the turn rate, and starts or stops the music as the
// loaded settings say. False (nothing changed) for a missing, empty, short or corrupt slot.
bool loadGame(int slot);

// The slot file's name for slot 0..5.
std::string slotFileName(int slot);

// The text of a slot holding saved.
std::string formatSaveSlot(const SavedGame& saved);

// A whole slot, checked: 24 lines, sides 0..3, level index 0..13, difficulty 0..2, attribute
// levels 1..8, points and scores not negative, volumes 0..100, turn rate 0.07..0.17. Line 17
// holds the attribute points that count (line 7 has them again, as a real). False leaves saved
// untouched; so does an empty ("NONE") slot.
bool parseSaveSlot(std::string_view text, SavedGame& saved);

// Lines 1..3 of a slot for the slot lists: an empty slot when line 1 begins with "NONE". False
// when a line is missing or out of range.
bool parseSlotSummary(std::string_view text, SlotSummaryEntry& entry);

// The slot contents of the game being played, and the reverse.
SavedGame captureSavedGame();
void applySavedGame(const SavedGame& saved);
