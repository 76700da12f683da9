// The text of a saved-game slot: 24 lines in a fixed order, integers as "%d", reals as "%f".
#include <cfloat>
#include <climits>

#include "core/input.h"
#include "core/ship_ladder.h"
#include "persist/save_slots.h"
#include "persist/text_lines.h"

namespace {

constexpr std::string_view kEmptySlotMark = "NONE";
constexpr int kSides = RaceCount;
constexpr int kDifficulties = 3;

// Only the first four characters count, so a line end or anything else after the mark is ignored.
// A shorter text never matches.
bool emptySlot(std::string_view text) { return text.substr(0, kEmptySlotMark.size()) == kEmptySlotMark; }

// Reads the lines in order; any missing line or value out of range marks the whole text bad, and
// the first such line is described in fault.
struct LineReader {
  std::string_view rest;
  bool good = true;
  int number = 0;  // of the line read last, 1-based
  std::string fault;

  void fail(const std::string& why) {
    // Only the first fault is kept, because later ones may merely follow from it. Reading still
    // goes on to the end, with good staying false.
    if (good) fault = "line " + std::to_string(number) + ": " + why;
    good = false;
  }
  std::string_view next() {
    std::string_view line;
    // Counted before the check, so that a missing line is reported under the number it should have
    // had.
    ++number;
    if (rest.empty()) fail("missing");
    else if (!takeLine(rest, line)) fail("longer than " + std::to_string(kMaxLineLength) + " characters");
    return line;
  }
  // Unlike real, this returns an out-of-range value as it was read. Callers therefore have to test
  // good before they let any result out of their local copy.
  int integer(int min = INT_MIN, int max = INT_MAX) {
    const std::optional<int> value = leadingInteger(next());
    if (!value) fail("not a number the game can hold");
    else if (*value < min || *value > max) fail(std::to_string(*value) + " is outside " + range(min, max));
    return value.value_or(0);
  }
  // 0 for a value out of range, so that no caller converts it further.
  double real(double min, double max) {
    const std::optional<double> value = leadingReal(next());
    if (!value) {
      fail("not a number the game can hold");
    } else if (*value < min || *value > max) {
      fail(formatReal(*value) + " is outside " + range(min, max));
    } else {
      return *value;
    }
    return 0;
  }
  // A real kept as a float, checked as the float it becomes ("0.070000" is 0.07f, inside).
  float single(float min, float max) {
    // The wide limits come first so that the conversion to float is defined; the caller's limits
    // are then applied to the rounded float.
    const float value = float(real(-FLT_MAX, FLT_MAX));
    if (value < min || value > max) fail(formatReal(value) + " is outside " + range(min, max));
    return value;
  }
  // A whole number written as a real ("3.000000"): the attribute levels.
  float wholeSingle(int min, int max) {
    const float value = single(float(min), float(max));
    // The range is tested again because single also returns values it has failed, and converting a
    // float too large for int is undefined. For example, 2.5 turns into 2, differs, and is
    // refused.
    if (value >= float(min) && value <= float(max) && value != float(int(value)))
      fail(formatReal(value) + " is not a whole level");
    return value;
  }
  bool flag() { return integer() != 0; }

  static std::string range(double min, double max) {
    // The comparisons with INT_MIN and INT_MAX stand first to guard the casts after them. Limits 0
    // and 100 print as "0..100"; if either limit has a fraction, both print as reals.
    const bool whole = min >= INT_MIN && max <= INT_MAX && min == double(int(min)) && max == double(int(max));
    return whole ? std::to_string(int(min)) + ".." + std::to_string(int(max))
                 : formatReal(min) + ".." + formatReal(max);
  }
};

void appendLine(std::string& text, int value) { text += std::to_string(value) + "\n"; }
void appendLine(std::string& text, double value) { text += formatReal(value) + "\n"; }

}  // namespace

// Each appendLine here pairs with one read in parseSaveSlot, so the two must change together. The
// argument's type picks the overload: the casts to int and double decide whether a line is written
// as an integer or a real.
std::string formatSaveSlot(const SavedGame& saved) {
  const CurrentGame& game = saved.game;
  const audio::SoundSettings& sound = saved.sound;
  std::string text;
  appendLine(text, int(game.race));
  appendLine(text, game.levelIndex);
  appendLine(text, game.difficulty);
  appendLine(text, int(game.campaignRace));
  appendLine(text, game.lastLevelScore);
  appendLine(text, game.shipLevel);
  appendLine(text, double(game.attributePoints));
  for (float level : game.attributeLevels) appendLine(text, double(level));
  appendLine(text, int(game.regenerationGained));
  appendLine(text, game.score);
  appendLine(text, game.nextLevelScore);
  appendLine(text, game.reservedCounter);
  appendLine(text, game.attributePoints);
  appendLine(text, sound.musicVolume);
  appendLine(text, sound.effectsVolume);
  // The switches run effects then music, the reverse of the two volumes above; parseSaveSlot reads
  // them in this same order.
  appendLine(text, int(sound.effectsOn));
  appendLine(text, int(sound.musicOn));
  appendLine(text, int(sound.engineEffects));
  appendLine(text, int(sound.reversePanning));
  appendLine(text, double(saved.turnRate));
  return text;
}

// Everything is read into a local SavedGame and copied out only when the whole text is good, so a
// refused slot leaves saved unchanged. Each reader call consumes one line, which makes the order
// of the statements the file format. Text after the last expected line is not looked at.
bool parseSaveSlot(std::string_view text, SavedGame& saved, std::string* fault) {
  text = skipByteOrderMark(text);
  if (emptySlot(text)) {
    if (fault) *fault = "an empty slot";
    return false;
  }
  // The full ladder gives the widest limits any slot may have; the check at the end narrows them
  // to what this game's score has reached.
  const LadderGrant ladder = fullLadder();
  LineReader in{text};
  SavedGame read;
  CurrentGame& game = read.game;
  audio::SoundSettings& sound = read.sound;
  game.race = Race(in.integer(0, kSides - 1));
  game.levelIndex = in.integer(0, kCampaignLevels - 1);
  game.difficulty = in.integer(0, kDifficulties - 1);
  game.campaignRace = Race(in.integer(0, kSides - 1));
  game.lastLevelScore = in.real(0, kRegenerationScore);
  game.shipLevel = in.integer(0, ladder.levels);
  in.real(0, INT_MAX);  // the attribute points as a real; line 17 holds the value that counts
  for (float& level : game.attributeLevels) level = in.wholeSingle(kMinAttributeLevel, kMaxAttributeLevel);
  game.regenerationGained = in.flag();
  game.score = in.integer(0, kMaxExperience);
  game.nextLevelScore = in.integer(0, kRegenerationScore);
  game.reservedCounter = in.integer();
  game.attributePoints = in.integer(0, ladder.points);
  sound.musicVolume = in.integer(0, 100);
  sound.effectsVolume = in.integer(0, 100);
  sound.effectsOn = in.flag();
  sound.musicOn = in.flag();
  sound.engineEffects = in.flag();
  sound.reversePanning = in.flag();
  read.turnRate = in.single(kMinTurnRate, kMaxTurnRate);
  // Skipped after a fault, since the fields compared may then hold 0 or an out-of-range value.
  if (in.good) {
    // No more than the ladder gave up to the level floor, so that play after loading (level-ups,
    // points moved) keeps every value inside what a slot may hold.
    const LadderGrant reached = ladderGrantAt(game.lastLevelScore);
    if (game.shipLevel > reached.levels) {
      in.number = 6;
      in.fail("ship level " + std::to_string(game.shipLevel) + " is more than the " + std::to_string(reached.levels) +
              " reached at the level floor " + formatReal(game.lastLevelScore));
    } else if (heldAttributePoints(game) > reached.points) {
      in.number = 17;
      in.fail(std::to_string(heldAttributePoints(game)) +
              " attribute points held (spent and unspent) are more than the " + std::to_string(reached.points) +
              " granted up to the level floor " + formatReal(game.lastLevelScore));
    }
  }
  // Also done on success, where it clears whatever the caller's string held.
  if (fault) *fault = in.fault;
  if (!in.good) return false;
  saved = read;
  return true;
}

// Reads just the first three lines, so damage further down goes unnoticed here; judgeSlot parses
// the whole text. An empty slot counts as success and resets entry, while a bad line leaves entry
// as it was.
bool parseSlotSummary(std::string_view text, SlotSummaryEntry& entry) {
  text = skipByteOrderMark(text);
  if (emptySlot(text)) {
    entry = SlotSummaryEntry{};
    return true;
  }
  LineReader in{text};
  SlotSummaryEntry read{true};
  read.race = in.integer(0, kSides - 1);
  read.levelIndex = in.integer(0, kCampaignLevels - 1);
  read.difficulty = in.integer(0, kDifficulties - 1);
  if (!in.good) return false;
  entry = read;
  return true;
}

SlotSummaryEntry judgeSlot(std::string_view text, std::string* fault) {
  SlotSummaryEntry entry;
  SavedGame saved;
  // Tested before parsing because parseSaveSlot returns false for an empty slot too, which would
  // mark it damaged.
  if (emptySlot(skipByteOrderMark(text))) {
    if (fault) fault->clear();
    return entry;
  }
  if (!parseSaveSlot(text, saved, fault)) {
    // Race, level and difficulty keep their defaults, as nothing from a refused text is used.
    entry.damaged = true;
    return entry;
  }
  entry.used = true;
  entry.race = saved.game.race;
  entry.levelIndex = saved.game.levelIndex;
  entry.difficulty = saved.game.difficulty;
  return entry;
}
