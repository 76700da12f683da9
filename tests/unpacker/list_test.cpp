// The list file: counts, names, cuts and the names refused before any file is touched.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "unpacker/ogg_list.h"
#include "unpacker/wav_format.h"

namespace {

using unpacker::ListStatus;
using unpacker::NameProblem;
using unpacker::OggList;

// Feeds list texts straight to the parser, with no file on disk, and checks the status, counts and
// entries it returns. A fault of the whole list shows in the status, with no entries kept, while a
// bad or clashing name marks only its own entry. The output name rule is tested by itself at the
// end, and the clash cases follow from it. Passing the size explicitly lets zero bytes inside the
// text reach the parser.
OggList parse(const std::string& text) { return unpacker::parseOggList(text.data(), text.size()); }

struct ListCase {
  const char* title;
  std::string text;
  ListStatus status;
  int count;
  std::vector<std::string> names;
};

class unpackList : public ::testing::TestWithParam<ListCase> {};

TEST_P(unpackList, GivesStatusAndNames) {
  const ListCase& c = GetParam();
  const OggList list = parse(c.text);
  EXPECT_EQ(list.status, c.status);
  // A wrong count ends the test here, because the loop takes list.count as the range for both the
  // entries and the expected names.
  ASSERT_EQ(list.count, c.count);
  for (int i = 0; i < list.count; ++i) {
    EXPECT_EQ(list.entries[i].name, c.names.at(i)) << "entry " << i;
    EXPECT_EQ(list.entries[i].problem, NameProblem::None) << "entry " << i;
  }
}

// The longest name that is accepted; one character more is the TooLong case further down.
const std::string k79(79, 'a');

INSTANTIATE_TEST_SUITE_P(
    unpack, unpackList,
    ::testing::Values(ListCase{"plain", "2\nSounds/a.ogg\nb.ogg\n", ListStatus::Ok, 2, {"Sounds/a.ogg", "b.ogg"}},
                      ListCase{"no_final_newline", "1\nb.ogg", ListStatus::Ok, 1, {"b.ogg"}},
                      ListCase{"windows_line_ends", "2\r\na.ogg\r\nb.ogg\r\n", ListStatus::Ok, 2, {"a.ogg", "b.ogg"}},
                      ListCase{"count_zero", "0\na.ogg\n", ListStatus::Ok, 0, {}},
                      ListCase{"more_names_than_count", "1\na.ogg\nb.ogg\nc.ogg\n", ListStatus::Ok, 1, {"a.ogg"}},
                      ListCase{"longest_name", "1\n" + k79 + "\n", ListStatus::Ok, 1, {k79}},
                      ListCase{"spaces_around_count", " 1 \na.ogg\n", ListStatus::Ok, 1, {"a.ogg"}},
                      ListCase{"empty_file", "", ListStatus::MissingCountLine, 0, {}},
                      ListCase{"count_not_a_number", "two\na.ogg\nb.ogg\n", ListStatus::BadCountLine, 0, {}},
                      ListCase{"negative_count", "-1\n", ListStatus::BadCountLine, 0, {}},
                      ListCase{"count_with_garbage", "2x\na.ogg\nb.ogg\n", ListStatus::BadCountLine, 0, {}},
                      ListCase{"empty_count_line", "\na.ogg\n", ListStatus::BadCountLine, 0, {}},
                      ListCase{"missing_name_line", "3\na.ogg\nb.ogg\n", ListStatus::MissingNameLine, 0, {}}),
    [](const auto& test) { return std::string(test.param.title); });

// The declared count stays at 25 while the stored count stops at the limit. Names start at f0, so
// entry 19, the last one kept, is f19.ogg.
TEST(unpackList, LongListKeepsTheFirstTwentyNames) {
  std::string text = "25\n";
  for (int i = 0; i < 25; ++i) text += "f" + std::to_string(i) + ".ogg\n";
  const OggList list = parse(text);
  EXPECT_EQ(list.status, ListStatus::Ok);
  EXPECT_EQ(list.declaredCount, 25);
  ASSERT_EQ(list.count, unpacker::kMaxListedFiles);
  EXPECT_STREQ(list.entries[19].name, "f19.ogg");
}

TEST(unpackList, MissingNameLineIsReportedWithItsLineNumber) {
  const OggList list = parse("3\na.ogg\nb.ogg\n");
  EXPECT_EQ(list.lineNumber, 4);
  EXPECT_EQ(list.declaredCount, 3);
}

struct NameCase {
  const char* title;
  std::string line;
  NameProblem problem;
};

class unpackBadName : public ::testing::TestWithParam<NameCase> {};

// A bad name spoils only its own entry: the next line is still read as the next name.
TEST_P(unpackBadName, IsRefusedAndTheNextNameStillRead) {
  const NameCase& c = GetParam();
  // The name under test comes first, so finding next.ogg in entry 1 shows that reading went on at
  // the following line. The rest of an overlong name, for instance, must not turn up as a name of
  // its own.
  const OggList list = parse("2\n" + c.line + "\nnext.ogg\n");
  ASSERT_EQ(list.status, ListStatus::Ok);
  ASSERT_EQ(list.count, 2);
  EXPECT_EQ(list.entries[0].problem, c.problem);
  EXPECT_STREQ(list.entries[1].name, "next.ogg");
  EXPECT_EQ(list.entries[1].problem, NameProblem::None);
}

// The zero_byte case gives its length, 7, because a string built from the literal alone would end
// after the "a" and lose the zero. In inner_parent the first ".." only undoes "Sounds"; the second
// one leaves the directory.
INSTANTIATE_TEST_SUITE_P(unpack, unpackBadName,
                         ::testing::Values(NameCase{"empty", "", NameProblem::Empty},
                                           NameCase{"eighty_characters", std::string(80, 'b'), NameProblem::TooLong},
                                           NameCase{"absolute", "/etc/passwd", NameProblem::UnsafePath},
                                           NameCase{"parent", "../outside.ogg", NameProblem::UnsafePath},
                                           NameCase{"inner_parent", "Sounds/../../x.ogg", NameProblem::UnsafePath},
                                           NameCase{"zero_byte", std::string("a\0b.ogg", 7), NameProblem::UnsafePath}),
                         [](const auto& test) { return std::string(test.param.title); });

// Two dots count as a parent only when they are a whole path component; a plain search for ".."
// would refuse both of these names.
TEST(unpackList, DotsInsideNamesAreNotParents) {
  const OggList list = parse("2\n..hidden.ogg\nSounds/a..b.ogg\n");
  EXPECT_EQ(list.entries[0].problem, NameProblem::None);
  EXPECT_EQ(list.entries[1].problem, NameProblem::None);
}

// Two entries that would write the same WAV file, or where one writes the other's input,
// cannot be decoded side by side; the later one is refused.
TEST(unpackList, LaterEntrySharingAFileIsRefused) {
  // The first three entries all give a.wav, so the second and third are refused. Entry 3, "b",
  // writes b.wav, which is the input of entry 4; that one is refused although its own output would
  // be b.wav.wav.
  const OggList list = parse("5\na.ogg\na.OGG\na.ogg\nb\nb.wav\n");
  EXPECT_EQ(list.entries[0].problem, NameProblem::None);
  EXPECT_EQ(list.entries[1].problem, NameProblem::SharedOutput);
  EXPECT_EQ(list.entries[2].problem, NameProblem::SharedOutput);
  EXPECT_EQ(list.entries[3].problem, NameProblem::None);
  EXPECT_EQ(list.entries[4].problem, NameProblem::SharedOutput);
}

struct NameRule {
  const char* ogg;
  const char* wav;
};

class unpackOutputName : public ::testing::TestWithParam<NameRule> {};

TEST_P(unpackOutputName, FollowsTheOggEndingRule) {
  EXPECT_EQ(unpacker::wavOutputName(GetParam().ogg), GetParam().wav);
}

// The ending is replaced only when the name's last four characters are ".ogg" in any letter case;
// otherwise ".wav" is added, even after another extension.
INSTANTIATE_TEST_SUITE_P(unpack, unpackOutputName,
                         ::testing::Values(NameRule{"music.ogg", "music.wav"},
                                           NameRule{"Sounds/End.OGG", "Sounds/End.wav"}, NameRule{"x.Ogg", "x.wav"},
                                           NameRule{"music.ogg.bak", "music.ogg.bak.wav"},
                                           NameRule{"noext", "noext.wav"}, NameRule{"a.oggx", "a.oggx.wav"},
                                           NameRule{"v1.2/track", "v1.2/track.wav"}, NameRule{".ogg", ".wav"}));

}  // namespace
