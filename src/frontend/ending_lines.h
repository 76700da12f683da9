#pragma once
// The closing words of each side's campaign: fourteen lines, shown one after another under the
// side's ending scene.
#include <span>

inline constexpr int kEndingLineCount = 14;

// The side's fourteen lines (Earth, Vudariian, Black Faith, Lords of Polis).
std::span<const char* const, kEndingLineCount> endingLines(int race);
