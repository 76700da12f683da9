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

// A slot is empty ("NONE", or no file), used (a game that loads) or damaged (a file that cannot
// be read or does not hold a game that loads: it is kept as it is, shown as damaged, never
// loaded, and only saved over once the player has agreed).
struct SlotSummaryEntry {
  bool used = false;
  int race = 0;
  int levelIndex = 0;
  int difficulty = 0;
  bool damaged = false;
};
using SlotSummary = std::array<SlotSummaryEntry, kSaveSlots>;

// Everything a slot holds. Of game, the Survival fields are not stored (saved games are
// campaign games).
struct SavedGame {
  CurrentGame game;
  audio::SoundSettings sound;
  float turnRate = 0.1f;
};

// Reads and judges every slot on its own into summary: one slot that cannot be read hides
// nothing of the others. Each damaged slot not yet told in this run is reported on stderr and
// noted as a file problem (file_problems.h: its file and what is wrong with it), and the result
// is then false, so that the caller tells the player once ("Save Files Corrupt, Please Contact
// Qorvane Games") rather than every time the list is read again. A missing slot file is an empty
// slot. False, with summary unchanged, when there is no folder for saved games at all (a problem
// noted where the folder was looked for).
bool checkSaveSlots(SlotSummary& summary);

// Slot 0..5 into "sv1.z".."sv6.z", replacing the file atomically. False when it cannot be
// written (the previous file stays whole); failure then says why, for "Could not save: <why>".
// A slot that held a damaged file keeps a copy of it beside it ("sv2.z.damaged-<date>") before
// it is replaced.
bool saveGame(int slot, std::string* failure = nullptr);

// Reads and checks the whole slot before anything is applied; then sets the saved fields of
// the current game, the sound settings and the turn rate, and starts or stops the music as the
// loaded settings say. False (nothing changed) for a missing, empty, short or corrupt slot.
bool loadGame(int slot);

// The slot file's name for slot 0..5.
std::string slotFileName(int slot);

// The text of a slot holding saved.
std::string formatSaveSlot(const SavedGame& saved);

// A whole slot, checked against what the game can reach: 24 lines, sides 0..3, level index
// 0..13, difficulty 0..2, attribute levels whole numbers 1..8, volumes 0..100, turn rate
// 0.07..0.17; the level floor 0..300000, experience 0..kMaxExperience, the next threshold
// 0..300000; and no more ship levels or attribute points (spent and unspent) than the ladder of
// core/ship_ladder.h has granted up to the level floor. Line 17 holds the attribute points that
// count (line 7 has them again, as a real). A UTF-8 byte-order mark before line 1 is skipped.
// False leaves saved untouched; so does an empty ("NONE") slot. fault, when given, names the
// first bad line and what is wrong with it.
bool parseSaveSlot(std::string_view text, SavedGame& saved, std::string* fault = nullptr);

// What the slot lists show for a slot file's text: empty for "NONE", used (with its side, level
// and difficulty) for a slot that parseSaveSlot takes, damaged for anything else (fault then
// says why).
SlotSummaryEntry judgeSlot(std::string_view text, std::string* fault = nullptr);

// Lines 1..3 of a slot for the slot lists: an empty slot when line 1 begins with "NONE". False
// when a line is missing or out of range.
bool parseSlotSummary(std::string_view text, SlotSummaryEntry& entry);

// The slot contents of the game being played, and the reverse.
SavedGame captureSavedGame();
void applySavedGame(const SavedGame& saved);
