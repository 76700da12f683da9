/*
 * Holds the words of the story and hands them out page by page as spans over constant arrays, so
 * nothing is copied and a span stays valid for the whole run. The strings are already broken into
 * screen lines: the story page prints each one centred at a height from its own layout table and
 * does no wrapping. A line added or removed here therefore needs the matching line count and
 * heights there.
 */
#include "frontend/story_text.h"

namespace {

// The first string is drawn in gold as the heading; the other five are white.
constexpr const char* kPage0[] = {
    "FROM THE ARCHIVES OF THE VOID SENTRY",
    "Four peoples share the Cygnus Reach: the blue world",
    "of Earth, the singing moons of Vudariia, the hidden",
    "temples of the Black Faith and the iron hives of Polis.",
    "For two hundred years a fragile treaty kept them apart,",
    "watched over by the sentries of the old void gates.",
};

// Twelve lines in two paragraphs. The layout leaves its wider gap after the seventh, so "In the
// third year" has to stay the eighth string.
constexpr const char* kPage1[] = {
    "The gates were not built by any of the four.",
    "They were found already turning, ancient and silent,",
    "at the edge of every system in the Reach.",
    "Earth charted them, the Vudariians sang to them,",
    "the Black Faith worshipped them as the Dark Father,",
    "and the Lords of Polis tried to break them open",
    "for the power sleeping inside.",
    "In the third year of the drought of metals, a Polis",
    "survey fleet woke something at the red world.",
    "The gates flared once, every one of them at once,",
    "and across the Reach the old treaty beacons went dark.",
    "Each people blamed the others.",
};

// Two strings share most source rows; they read left to right and then down, thirteen lines in
// all. The paragraph gap falls after the fourth string.
constexpr const char* kPage2[] = {
    "The Vudariian Elders heard the Song of their moons",   "turn to a scream, and saw ships of Earth where no",
    "ship of Earth should fly. They named them raiders",    "and sent the Sentinels of the Light to meet them.",
    "Earth saw only a fleet of living ships crossing",      "the outer line, and the Admiralty called the Home",
    "Fleet to arms. The first wave broke against it,",      "and the second wave did not.",
    "In the dark between the stars the Black Faith",        "watched and waited. Their shrouded ships slipped",
    "through the gates unseen, taking what the two fleets", "left behind: wrecks, secrets and the will of the",
    "Dark Father, who spoke to them in the static.",
};

// The picture stands between the fourth and the fifth line: four heights lie above it and nine
// below, so moving a string across that point moves it to the other side of the picture.
constexpr const char* kPage3[] = {
    "On Polis the Throne saw its chance. The Lords had",
    "waited centuries for the other peoples to bleed.",
    "They rebuilt their heavy hives for war and raised",
    "flame-ships that no shield in the Reach could hold.",
    "Their generals swore to take every gate for Polis,",
    "and with the gates the power of the ancients,",
    "whatever the price for the hives and for the Reach.",
    "But the machine at the red world had not gone back",
    "to sleep. It watched the four peoples tear at each",
    "other, and it learned from every battle.",
    "Its guardians rose in the shipyards and the ports,",
    "turned against the peoples that had woken them,",
    "and hungry for the power of the gates.",
};

// Fifteen lines, as many as a layout can hold, in groups of two, four, four and five. One more
// string would not be drawn unless kMaxLines and the layout grew too.
constexpr const char* kPage4[] = {
    "Now the war spreads through every system of the Reach.",
    "Convoys burn, stations fall, and moons go quiet.",
    "Earth fights to hold its last lines and bring its",
    "transports home through the asteroid belts.",
    "The Vudariians fight for the Song and their moons,",
    "led by the Elders and their Sentinels of the Light.",
    "The Black Faith fights unseen, for the Dark Father,",
    "for the old station hidden above the red world.",
    "The Lords of Polis fight for the Throne and the gates,",
    "and for the glory of the iron hives.",
    "Every side believes that the others woke the machine.",
    "Every side is wrong. It was never one people's doing,",
    "and no single fleet will end it. Yet each side",
    "has one pilot the war has not yet broken:",
    "a ship, a wing of allies and a chance.",
};

// Fourteen lines in groups of four, four and six. The lowest is printed at 20 + 30 = 50, so there
// is little room for more below it.
constexpr const char* kPage5[] = {
    "You are that pilot. Choose the people you fly for,",
    "learn your ship on the training range, and take it",
    "into the fourteen battles of your side's campaign.",
    "Every kill brings experience and a stronger ship.",
    "Spend your points on armour, shield and engine,",
    "on your main weapon and on your side's gift:",
    "Earth's turbo, the Vudariian chain orb, the shroud",
    "of the Black Faith or the Polis flame-thrower.",
    "Collect what the wrecks leave behind.",
    "Fly well and your side may win the war.",
    "Fly better and you may find the truth behind it,",
    "waiting at the end of the road for whoever",
    "is strong enough to reach it first.",
    "The gates are turning.",
};

// Five lines without a picture, evenly spaced as one paragraph. As on the third page, two strings
// can share a source row.
constexpr const char* kPage6[] = {
    "And if the campaigns are not enough, the Reach keeps", "an endless proving ground, where wave after wave comes",
    "faster and stronger until the last ship falls.",       "Only the best killers and the best escape artists",
    "are remembered there. Good hunting, pilot.",
};

// The position is the page number. Each span takes its length from its array, so an edited page
// reports its new number of lines by itself.
constexpr std::span<const char* const> kPages[kStoryPages] = {kPage0, kPage1, kPage2, kPage3, kPage4, kPage5, kPage6};

}  // namespace

// A page outside 0..6 gives an empty span, so a caller that loops over the lines simply does
// nothing.
std::span<const char* const> storyLines(int page) {
  if (page < 0 || page >= kStoryPages) return {};
  return kPages[page];
}
