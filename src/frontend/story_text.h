#pragma once
// The words of the seven story pages shown from the title menu.
#include <span>

inline constexpr int kStoryPages = 7;

// The lines of page 0..6, top to bottom. Page 0 begins with its archive heading.
std::span<const char* const> storyLines(int page);
