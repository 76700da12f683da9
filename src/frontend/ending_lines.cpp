// The ending lines, each in the voice its side's briefings speak with: the Admiralty, the
// Elders of the Song, the Dark Father's priests and the Throne of Polis.
#include "frontend/ending_lines.h"

#include <cstddef>

namespace {

using Lines = const char* const[kEndingLineCount];

constexpr Lines kEarth = {
    "The machine is gone, Commander. Its light has died.",
    "Beyond the western fields, the fleets it drove",
    "have fallen silent and turned for their own stars.",
    "The Vudariians have withdrawn past the outer line.",
    "The Lords of Polis ask for terms, and the Black Faith",
    "has vanished into the dark it came from.",
    "You held the line when it broke. You brought the",
    "transports home, you stood at the Alamo, and you",
    "flew alone to mark the machine when no one else could.",
    "The Admiralty has no medal equal to that.",
    "Every ship that came home can rest now.",
    "Set your course for Earth, Commander. She is waiting.",
    "Thank you, for everyone we did not lose.",
    "The war is over.",
};

// The spaceport's heart gives way while line 3 is shown (scene clock 700).
constexpr Lines kVudariian = {
    "The Last Guardian falls silent beneath you.",
    "Its shield will not rise again. The port is free.",
    "But the Lords left one last cruelty in its heart...",
    "The spaceport's core is breaking! Fly clear!",
    "The old port burns away in a storm of light.",
    "The Song is quiet for a moment, and then it swells.",
    "The Lords of Polis are broken, their last fleet gone.",
    "Earth and the Black Faith have turned for home.",
    "From Vudariia to the moon, our skies are our own.",
    "The Elders will raise a new port from the ashes,",
    "and at its heart they will set your name.",
    "You never surrendered, Child of the Light.",
    "Rest now. The Song will carry you home.",
    "The Light is free.",
};

constexpr Lines kBlackFaith = {
    "The source is torn out. The ancients' eye is blind.",
    "Above the red world the enemy fleets falter;",
    "without the voice that drove them, they fall apart.",
    "The Dark Father has watched you, initiate.",
    "You learned the shroud, you crossed the border,",
    "you held our home when two hundred ships came.",
    "Now the shrouded brothers gather at the station,",
    "more of them than any of us has seen in one sky.",
    "They have come for you.",
    "Kneel no longer, initiate. Rise, Hand of the Faith.",
    "Earth, Vudariia and Polis will learn our name,",
    "and they will learn to fear the dark between stars.",
    "The Faith is eternal.",
    "The stars are ours.",
};

// The Throne's picture rises over the fleet from line 6 (scene clock 1300).
constexpr Lines kLordsOfPolis = {
    "The machine is rubble, Lord Commander.",
    "Its fighters go dark and drift like dead leaves.",
    "The road to Polis lies open before the fleet.",
    "Form up! The Empire's ships fly home together,",
    "forty strong, over the world that defied us.",
    "Vudariia will remember the Slaughter.",
    "Earth sues for peace. The Faith hides in the dark.",
    "At Polis, the Throne awaits its champion.",
    "The Lords have gathered in the great hall,",
    "and the carvers have already begun their work.",
    "Your name will stand upon the Throne itself,",
    "beside the first Lords who built the Empire.",
    "Long live Polis. Long live the Empire.",
    "Long live the Lord Commander.",
};

// Indexed by race, so the order must follow the race numbers. Pointers to whole arrays keep the
// count of fourteen in the type, which lets endingLines build its fixed-size span without passing
// a length.
constexpr const Lines* kSides[] = {&kEarth, &kVudariian, &kBlackFaith, &kLordsOfPolis};

}  // namespace

// A race outside 0 to 3 gets Earth's lines: both -1 and 4 pick entry 0. The bounds are tested on
// the signed number before the cast, because a negative value turned into size_t would become a
// huge index. The span points into static tables, so it outlives the call.
std::span<const char* const, kEndingLineCount> endingLines(int race) {
  const bool known = race >= 0 && race < int(std::size(kSides));
  return *kSides[known ? std::size_t(race) : 0];
}
