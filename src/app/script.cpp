/*
 * Turns script text into events sorted by frame, and single events back into script lines. Each
 * line loses its comment, is split at white space and is matched by its verb and word count; the
 * helpers return false for a word they cannot read, and the first bad line ends the parse with its
 * number in the error. Key words are read by keyCodeFromName, and keyWord writes the codes 1 to
 * 255 in a form that reads back as the same code.
 */
#include "app/script.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "platform/file_system.h"

namespace {

struct NamedKey {
  const char* name;
  int code;
};

// Names stand here in capitals because keyCodeFromName raises the word to upper case before
// comparing.
constexpr NamedKey kNamedKeys[] = {
    {"ESCAPE", 1}, {"BACK", 14},      {"TAB", 15}, {"RETURN", 28}, {"LCONTROL", 29}, {"LSHIFT", 42}, {"RSHIFT", 54},
    {"SPACE", 57}, {"RCONTROL", 157}, {"UP", 200}, {"LEFT", 203},  {"RIGHT", 205},   {"DOWN", 208},  {"F1", 59},
    {"F2", 60},    {"F3", 61},        {"F4", 62},  {"F5", 63},     {"F6", 64},       {"F7", 65},     {"F8", 66},
    {"F9", 67},    {"F10", 68},       {"F11", 87}, {"F12", 88},    {"LALT", 56},     {"RALT", 184},
};

// The letter rows and the digit row of the set-1 numbering.
constexpr const char* kLetterRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
// Code of the first letter of the row with the same index. Codes rise by one along a row, so D,
// two places into the second row, is 30 + 2 = 32.
constexpr int kLetterRowStart[] = {16, 30, 44};

int letterOrDigitCode(const std::string& name) {
  if (name.size() != 1) return -1;
  char c = char(std::toupper(static_cast<unsigned char>(name[0])));
  if (c >= '1' && c <= '9') return 2 + (c - '1');
  // Zero follows 9 in the digit row: 9 is 2 + 8 = 10, so 0 is 11.
  if (c == '0') return 11;
  for (int row = 0; row < 3; ++row) {
    const char* found = std::strchr(kLetterRows[row], c);
    // strchr also finds the terminating null, so without the test of c a null character would
    // match at the end of the first row.
    if (found && c) return kLetterRowStart[row] + int(found - kLetterRows[row]);
  }
  return -1;
}

// Takes an optional minus and decimal digits, ten characters at most; "+5" and "12a" are refused.
// On failure value keeps what it held.
bool parseNumber(const std::string& word, long& value) {
  if (word.empty()) return false;
  size_t start = word[0] == '-' ? 1 : 0;
  if (start == word.size() || word.size() > 10) return false;
  for (size_t i = start; i < word.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(word[i]))) return false;
  value = std::stol(word);
  return true;
}

bool parseFloat(const std::string& word, float& value) {
  std::istringstream in(word);
  in >> value;
  // The whole word must be used up: "12.5x" leaves characters unread and is refused.
  return !in.fail() && in.eof();
}

bool parseButton(const std::string& word, platform::MouseButton& button) {
  if (word == "left") button = platform::MouseButton::Left;
  else if (word == "right") button = platform::MouseButton::Right;
  else if (word == "middle") button = platform::MouseButton::Middle;
  else return false;
  return true;
}

bool parseDirection(const std::string& word, bool& down) {
  if (word != "down" && word != "up") return false;
  down = word == "down";
  return true;
}

const char* buttonName(platform::MouseButton button) {
  switch (button) {
    case platform::MouseButton::Right: return "right";
    case platform::MouseButton::Middle: return "middle";
    case platform::MouseButton::Left: break;
  }
  return "left";
}

// Parses the words after the frame number; appends one or two events.
bool parseEvent(long frame, const std::vector<std::string>& w, std::vector<ScriptEvent>& out) {
  ScriptEvent e;
  e.frame = frame;
  long number = 0;
  const std::string& verb = w[0];
  if (verb == "key" && w.size() == 3) {
    e.kind = ScriptEventKind::Key;
    e.code = keyCodeFromName(w[2]);
    // An unknown key name arrives here as -1 and makes the line unreadable.
    if (e.code < 0 || !parseDirection(w[1], e.down)) return false;
  } else if (verb == "mouse" && w.size() == 3) {
    e.kind = ScriptEventKind::MouseMove;
    if (!parseFloat(w[1], e.x) || !parseFloat(w[2], e.y)) return false;
  } else if (verb == "button" && w.size() == 3) {
    e.kind = ScriptEventKind::Button;
    if (!parseDirection(w[1], e.down) || !parseButton(w[2], e.button)) return false;
  } else if (verb == "click" && w.size() == 2) {
    e.kind = ScriptEventKind::Button;
    e.down = true;
    if (!parseButton(w[1], e.button)) return false;
    out.push_back(e);
    // The press is already stored, and the same event is reused for the release: "10 click left"
    // gives down on frame 10 and up on frame 11.
    e.frame = frame + 1;
    e.down = false;
  } else if (verb == "pad" && w.size() == 4 && w[1] == "axis") {
    e.kind = ScriptEventKind::PadAxis;
    if ((w[2] != "x" && w[2] != "y") || !parseNumber(w[3], number) || number < -1000 || number > 1000) return false;
    e.axis = w[2][0];
    e.code = int(number);
  } else if (verb == "pad" && w.size() == 4 && w[1] == "button") {
    e.kind = ScriptEventKind::PadButton;
    if (!parseNumber(w[2], number) || number < 0 || number > 127 || !parseDirection(w[3], e.down)) return false;
    e.code = int(number);
  } else if (verb == "step" && w.size() == 2) {
    e.kind = ScriptEventKind::Step;
    if (!parseNumber(w[1], number) || number < 0 || number > 60000) return false;
    e.code = int(number);
  } else {
    return false;
  }
  // Reached only when all the words were accepted, so a refused line appends nothing.
  out.push_back(e);
  return true;
}

// A line quoted in a message: cut, and with control characters shown as '?', so that a long or
// binary line can neither flood nor drive the terminal.
std::string shortened(const std::string& line) {
  constexpr size_t kShown = 60;
  std::string shown = line.size() <= kShown ? line : line.substr(0, kShown) + "...";
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return shown;
}

// Codes below 10 would read back as digit keys, so they are written by name.
std::string keyWord(int code) {
  if (code == 1) return "ESCAPE";
  // Code 5 becomes "4", which reads back as 2 + 3 = 5; written as "5" it would come back as 6.
  if (code >= 2 && code <= 10) return std::string(1, char('1' + code - 2));
  return std::to_string(code);
}

// The text of a text line: everything after the word "text" and the one space that follows it.
ScriptEvent textEvent(long frame, const std::string& line) {
  ScriptEvent e;
  e.frame = frame;
  e.kind = ScriptEventKind::Text;
  // Only the frame number stands before the verb, so the first "text" found is the verb itself. A
  // line that ends there gives an empty text; a second space after the verb belongs to the text.
  const size_t start = line.find("text") + 4;
  e.text = start < line.size() ? line.substr(start + 1) : "";
  return e;
}

}  // namespace

// Tries a numeric code first, then the named keys, then a single letter or digit, in either case.
// A number above 255 gives -1 at once.
int keyCodeFromName(const std::string& name) {
  // A single character names a key ("1" is the key 1, code 2); longer numbers are codes.
  long number = 0;
  if (name.size() > 1 && parseNumber(name, number)) return number >= 0 && number <= 255 ? int(number) : -1;
  std::string upper = name;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  for (const NamedKey& key : kNamedKeys)
    if (upper == key.name) return key.code;
  return letterOrDigitCode(upper);
}

// On failure the script still holds the unsorted events of the lines before the bad one, so it is
// fit for use only after a true result.
bool parseScript(const std::string& text, Script& script, std::string& error) {
  script.events.clear();
  std::istringstream lines(text);
  std::string line;
  for (int lineNumber = 1; std::getline(lines, line); ++lineNumber) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    long frame = 0;
    // Text lines are taken before the general parser because they need the line itself: splitting
    // it into words would lose the spacing inside the text.
    if (w.size() >= 2 && w[1] == "text" && parseNumber(w[0], frame) && frame >= 0) {
      script.events.push_back(textEvent(frame, line));
      continue;
    }
    std::vector<std::string> rest(w.begin() + 1, w.end());
    // The order of the tests matters: parseEvent reads the first word of rest without checking, so
    // an empty rest must be refused before the call.
    if (!parseNumber(w[0], frame) || frame < 0 || rest.empty() || !parseEvent(frame, rest, script.events)) {
      error = "line " + std::to_string(lineNumber) + ": cannot read '" + shortened(line) + "'";
      return false;
    }
  }
  // Lines may come in any frame order, and a click stores its release one frame ahead of the lines
  // that follow. The sort must be stable so that a down and an up on the same frame keep their
  // file order.
  std::stable_sort(script.events.begin(), script.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return true;
}

bool loadScript(const std::string& path, Script& script, std::string& error) {
  std::ifstream in(platform::nativePath(path));
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  std::stringstream text;
  // An empty file sets the fail bit of text here, but str() still returns an empty string, which
  // parses as a script without events.
  text << in.rdbuf();
  if (!parseScript(text.str(), script, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

std::string formatScriptEvent(const ScriptEvent& e) {
  std::ostringstream out;
  // Nine significant digits are enough for a float to come back from text unchanged, so mouse
  // positions survive being written and read again.
  out << std::setprecision(9) << e.frame << ' ';
  switch (e.kind) {
    case ScriptEventKind::Key: out << "key " << (e.down ? "down " : "up ") << keyWord(e.code); break;
    case ScriptEventKind::MouseMove: out << "mouse " << e.x << ' ' << e.y; break;
    case ScriptEventKind::Button: out << "button " << (e.down ? "down " : "up ") << buttonName(e.button); break;
    case ScriptEventKind::PadAxis: out << "pad axis " << e.axis << ' ' << e.code; break;
    case ScriptEventKind::PadButton: out << "pad button " << e.code << (e.down ? " down" : " up"); break;
    case ScriptEventKind::Step: out << "step " << e.code; break;
    case ScriptEventKind::Text: out << "text " << e.text; break;
  }
  return out.str();
}
