/*
 * Checks a text format for scripted input, one event per line with its frame number first, by
 * feeding short scripts to parseScript and looking at the events it leaves in the Script. On a bad
 * line parseScript returns false and fills the error string. keyCodeFromName is tested on its own,
 * and formatScriptEvent by parsing what it writes and comparing the two event lists.
 */
#include <gtest/gtest.h>

#include "app/script.h"

namespace {

TEST(Script, ReadsEveryEventKindInFrameOrder) {
  Script script;
  std::string error;
  ASSERT_TRUE(
      parseScript("# comment\n"
                  "5 key down W\n"
                  "2 mouse 100.5 200   # trailing comment\n"
                  "5 key up 57\n"
                  "7 click left\n"
                  "9 button down right\n"
                  "10 pad axis y -1000\n"
                  "10 pad button 8 down\n"
                  "11 step 16\n",
                  script, error))
      << error;
  const auto& e = script.events;
  // Eight event lines give nine events because the click makes two. The mouse line is second in
  // the text but comes first here, since frame 2 precedes frame 5.
  ASSERT_EQ(e.size(), 9u);
  EXPECT_EQ(e[0].kind, ScriptEventKind::MouseMove);
  EXPECT_EQ(e[0].x, 100.5f);
  EXPECT_EQ(e[1].code, 17);  // W, and file order within frame 5
  EXPECT_TRUE(e[1].down);
  EXPECT_EQ(e[2].code, 57);
  EXPECT_FALSE(e[2].down);
  EXPECT_EQ(e[3].frame, 7);  // a click is a press and, next frame, a release
  EXPECT_TRUE(e[3].down);
  EXPECT_EQ(e[4].frame, 8);
  EXPECT_FALSE(e[4].down);
  EXPECT_EQ(e[5].button, platform::MouseButton::Right);
  EXPECT_EQ(e[6].axis, 'y');
  EXPECT_EQ(e[6].code, -1000);
  EXPECT_EQ(e[7].code, 8);
  EXPECT_EQ(e[8].kind, ScriptEventKind::Step);
  EXPECT_EQ(e[8].code, 16);
}

TEST(Script, KeyNames) {
  struct Case {
    const char* name;
    int code;
  };
  // A single digit names a key, so "9" gives 10, while "10" is read as the code itself. 255 is
  // accepted as a code and 256 is not; -1 is the answer for that and for an unknown or empty name.
  const Case cases[] = {
      {"ESCAPE", 1},    {"space", 57},     {"RETURN", 28}, {"BACK", 14},  {"TAB", 15},   {"LSHIFT", 42}, {"RSHIFT", 54},
      {"LCONTROL", 29}, {"RCONTROL", 157}, {"UP", 200},    {"DOWN", 208}, {"LEFT", 203}, {"RIGHT", 205}, {"F1", 59},
      {"F10", 68},      {"F11", 87},       {"F12", 88},    {"Q", 16},     {"P", 25},     {"A", 30},      {"L", 38},
      {"Z", 44},        {"M", 50},         {"1", 2},       {"9", 10},     {"0", 11},     {"10", 10},     {"57", 57},
      {"255", 255},     {"256", -1},       {"F13", -1},    {"", -1},      {"?", -1}};
  for (const Case& c : cases) EXPECT_EQ(keyCodeFromName(c.name), c.code) << c.name;
}

TEST(Script, ErrorsNameTheLine) {
  const char* bad[] = {"x key down W",
                       "1 key down NOPE",
                       "1 key sideways W",
                       "1 mouse 1",
                       "1 pad axis z 5",
                       "1 pad axis x 1001",
                       "1 pad button 128 down",
                       "1 button down thumb",
                       "1 step -4",
                       "1",
                       "-1 key down W",
                       "1 fly"};
  for (const char* line : bad) {
    Script script;
    std::string error;
    EXPECT_FALSE(parseScript(std::string("1 key down W\n") + line + "\n", script, error)) << line;
    // With start position 0, rfind can match only at the beginning, so the message has to open
    // with the line number.
    EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
  }
}

TEST(Script, FormattedEventsReadBackTheSame) {
  Script script;
  std::string error;
  // ESCAPE is code 1: written back as a bare 1 it would be read as the digit key, code 2.
  ASSERT_TRUE(parseScript(
      "3 key down 157\n3 key down 5\n3 key up ESCAPE\n4 mouse 511.123456 0.5\n4 button up middle\n5 pad axis x 250\n"
      "5 pad button 2 up\n6 step 7\n",
      script, error));
  std::string text;
  for (const ScriptEvent& e : script.events) text += formatScriptEvent(e) + "\n";
  Script again;
  ASSERT_TRUE(parseScript(text, again, error)) << error;
  ASSERT_EQ(again.events.size(), script.events.size());
  for (size_t i = 0; i < script.events.size(); ++i) {
    EXPECT_EQ(formatScriptEvent(again.events[i]), formatScriptEvent(script.events[i]));
    // Comparing the text is not enough for coordinates: if formatting dropped digits of
    // 511.123456, both sides would still print alike.
    EXPECT_EQ(again.events[i].x, script.events[i].x);
  }
}

}  // namespace
