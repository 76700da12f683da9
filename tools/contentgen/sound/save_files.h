#pragma once
// The shipped contents of Save/: empty game slots, the starting high-score lists and the
// mission names of each side's campaign, as the text the game reads.
#include <string>

namespace contentgen::save {

constexpr int kSlotCount = 6;
constexpr int kSideCount = 4;
constexpr int kLevelsPerSide = 14;
constexpr int kScorePlaces = 10;

std::string emptySlotText();           // a slot never written: "NONE"
std::string highScoreText();           // ten records of a killer and an escape artist, best first
std::string levelNamesText(int side);  // fourteen lines, side 0 Earth .. 3 Lords of Polis

}  // namespace contentgen::save
