// The settings file: "key = value" lines, one setting each, in a fixed order when written.
#include <variant>

#include "persist/settings.h"
#include "persist/text_lines.h"

namespace {

using IntegerRef = int& (*)(Settings&);
using FlagRef = bool& (*)(Settings&);
using RealRef = float& (*)(Settings&);

struct Field {
  std::string_view key;
  std::variant<IntegerRef, FlagRef, RealRef> value;
  double min = 0;  // flags are 0 or 1
  double max = 1;
};

// Settings lines are written by people too: room for a long comment.
constexpr std::size_t kMaxSettingsLineLength = 1024;

constexpr double kFirstKeyCode = 1;
constexpr double kLastKeyCode = 255;

const Field kFields[] = {
    {"control_type", +[](Settings& s) -> int& { return s.controlType; }},
    {"rotation_speed", +[](Settings& s) -> float& { return s.rotationSpeed; }, kMinTurnRate, kMaxTurnRate},
    {"key_forward", +[](Settings& s) -> int& { return s.movementKeys[0]; }, kFirstKeyCode, kLastKeyCode},
    {"key_back", +[](Settings& s) -> int& { return s.movementKeys[1]; }, kFirstKeyCode, kLastKeyCode},
    {"key_left", +[](Settings& s) -> int& { return s.movementKeys[2]; }, kFirstKeyCode, kLastKeyCode},
    {"key_right", +[](Settings& s) -> int& { return s.movementKeys[3]; }, kFirstKeyCode, kLastKeyCode},
    {"key_fire", +[](Settings& s) -> int& { return s.actionKeys.fire; }, kFirstKeyCode, kLastKeyCode},
    {"key_secondary", +[](Settings& s) -> int& { return s.actionKeys.secondary; }, kFirstKeyCode, kLastKeyCode},
    {"key_bonus_change", +[](Settings& s) -> int& { return s.actionKeys.bonusChange; }, kFirstKeyCode, kLastKeyCode},
    {"key_pause", +[](Settings& s) -> int& { return s.actionKeys.pause; }, kFirstKeyCode, kLastKeyCode},
    {"music_volume", +[](Settings& s) -> int& { return s.sound.musicVolume; }, 0, 100},
    {"effects_volume", +[](Settings& s) -> int& { return s.sound.effectsVolume; }, 0, 100},
    {"effects_on", +[](Settings& s) -> bool& { return s.sound.effectsOn; }},
    {"music_on", +[](Settings& s) -> bool& { return s.sound.musicOn; }},
    {"engine_effects", +[](Settings& s) -> bool& { return s.sound.engineEffects; }},
    {"reverse_panning", +[](Settings& s) -> bool& { return s.sound.reversePanning; }},
};

const Field* findField(std::string_view key) {
  for (const Field& field : kFields) {
    if (field.key == key) return &field;
  }
  return nullptr;
}

// File text quoted in a message, with control characters shown as '?' so that it cannot steer
// the terminal.
std::string quoted(std::string_view text) {
  std::string shown = "'";
  for (char c : text) shown += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
  return shown + "'";
}

// Sets the field from text; false when the text is not a value of its kind in its range.
bool setField(const Field& field, Settings& settings, std::string_view text) {
  if (std::holds_alternative<RealRef>(field.value)) {
    const std::optional<double> value = wholeReal(text);
    if (!value || float(*value) < float(field.min) || float(*value) > float(field.max)) return false;
    std::get<RealRef>(field.value)(settings) = float(*value);
    return true;
  }
  const std::optional<int> value = wholeInteger(text);
  if (!value || *value < field.min || *value > field.max) return false;
  if (std::holds_alternative<FlagRef>(field.value)) {
    std::get<FlagRef>(field.value)(settings) = *value != 0;
  } else {
    std::get<IntegerRef>(field.value)(settings) = *value;
  }
  return true;
}

// Takes a copy: the fields hand out references for reading and writing alike.
std::string formatField(const Field& field, Settings values) {
  if (std::holds_alternative<RealRef>(field.value)) return formatReal(std::get<RealRef>(field.value)(values));
  if (std::holds_alternative<FlagRef>(field.value)) return std::get<FlagRef>(field.value)(values) ? "1" : "0";
  return std::to_string(std::get<IntegerRef>(field.value)(values));
}

// One line of the file; an empty result when it was read (or is a comment or blank).
std::string readSettingLine(std::string_view line, Settings& settings) {
  const std::string_view text = trimBlanks(line);
  if (text.empty() || text[0] == '#' || text[0] == ';') return {};
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return "not a 'key = value' line: " + quoted(text);
  const std::string_view key = trimBlanks(text.substr(0, equals));
  const std::string_view value = trimBlanks(text.substr(equals + 1));
  const Field* field = findField(key);
  if (!field) return "unknown setting " + quoted(key);
  if (!setField(*field, settings, value)) return "value " + quoted(value) + " of " + quoted(key) + " is not valid";
  return {};
}

}  // namespace

void parseSettings(std::string_view text, Settings& settings, std::vector<std::string>& problems) {
  text = skipByteOrderMark(text);
  for (int number = 1; !text.empty(); ++number) {
    std::string_view line;
    std::string problem =
        takeLine(text, line, kMaxSettingsLineLength) ? readSettingLine(line, settings) : "line too long";
    if (!problem.empty()) problems.push_back("line " + std::to_string(number) + ": " + problem + ", ignored");
  }
}

std::string formatSettings(const Settings& settings) {
  std::string text =
      "# Void Sentry settings\n"
      "# control_type: 0 keyboard or joystick, 1 keyboard and mouse\n"
      "# keys: DirectInput scan codes (17 W, 57 Space, 157 right Control)\n";
  for (const Field& field : kFields) text += std::string(field.key) + " = " + formatField(field, settings) + "\n";
  return text;
}
