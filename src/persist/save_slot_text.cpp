// The text of a saved-game slot: 24 lines in a fixed order, integers as "%d", reals as "%f".
#include <cfloat>
#include <climits>

#include "core/input.h"
#include "persist/save_slots.h"
#include "persist/text_lines.h"

namespace {

constexpr std::string_view kEmptySlotMark = "NONE";
constexpr int kSides = RaceCount;
constexpr int kDifficulties = 3;
constexpr float kMinAttributeLevel = 1;
constexpr float kMaxAttributeLevel = 8;

bool emptySlot(std::string_view text) { return text.substr(0, kEmptySlotMark.size()) == kEmptySlotMark; }

// Reads the lines in order; any missing line or value out of range marks the whole text bad.
struct LineReader {
  std::string_view rest;
  bool good = true;

  std::string_view next() {
    std::string_view line;
    if (!takeLine(rest, line)) good = false;
    return line;
  }
  int integer(int min = INT_MIN, int max = INT_MAX) {
    const std::optional<int> value = leadingInteger(next());
    if (!value || *value < min || *value > max) good = false;
    return value.value_or(0);
  }
  double real(double min, double max) {
    const std::optional<double> value = leadingReal(next());
    if (!value || *value < min || *value > max) good = false;
    return value.value_or(0);
  }
  // A real kept as a float, checked as the float it becomes ("0.070000" is 0.07f, inside).
  float single(float min, float max) {
    const float value = float(real(-FLT_MAX, FLT_MAX));
    if (value < min || value > max) good = false;
    return value;
  }
  bool flag() { return integer() != 0; }
};

void appendLine(std::string& text, int value) { text += std::to_string(value) + "\n"; }
void appendLine(std::string& text, double value) { text += formatReal(value) + "\n"; }

}  // namespace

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
  appendLine(text, int(sound.effectsOn));
  appendLine(text, int(sound.musicOn));
  appendLine(text, int(sound.engineEffects));
  appendLine(text, int(sound.reversePanning));
  appendLine(text, double(saved.turnRate));
  return text;
}

bool parseSaveSlot(std::string_view text, SavedGame& saved) {
  if (emptySlot(text)) return false;
  LineReader in{text};
  SavedGame read;
  CurrentGame& game = read.game;
  audio::SoundSettings& sound = read.sound;
  game.race = Race(in.integer(0, kSides - 1));
  game.levelIndex = in.integer(0, kCampaignLevels - 1);
  game.difficulty = in.integer(0, kDifficulties - 1);
  game.campaignRace = Race(in.integer(0, kSides - 1));
  game.lastLevelScore = in.real(0, INT_MAX);  // a score threshold, and its "%f" line must stay short
  game.shipLevel = in.integer(0);
  in.real(0, INT_MAX);  // the attribute points as a real; line 17 holds the value that counts
  for (float& level : game.attributeLevels) level = in.single(kMinAttributeLevel, kMaxAttributeLevel);
  game.regenerationGained = in.flag();
  game.score = in.integer(0);
  game.nextLevelScore = in.integer(0);
  game.reservedCounter = in.integer();
  game.attributePoints = in.integer(0);
  sound.musicVolume = in.integer(0, 100);
  sound.effectsVolume = in.integer(0, 100);
  sound.effectsOn = in.flag();
  sound.musicOn = in.flag();
  sound.engineEffects = in.flag();
  sound.reversePanning = in.flag();
  read.turnRate = in.single(kMinTurnRate, kMaxTurnRate);
  if (!in.good) return false;
  saved = read;
  return true;
}

bool parseSlotSummary(std::string_view text, SlotSummaryEntry& entry) {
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
