#pragma once
// The story: seven illustrated pages on the title menu, each fading in, waiting for a click and
// fading out before the next one.
#include <array>

#include "assets/texture.h"

struct StoryState {
  int page = 0;        // 0..6
  float alpha = 0.0f;  // 0..1
  bool fadingIn = false;
  bool fadingOut = false;
};

inline constexpr int kStoryPictures = 6;
using StoryPictures = std::array<Texture, kStoryPictures>;

// Back to the first page, fading in.
void restartStory(StoryState& story);

// A click (or a choose key) on the page: a fully shown page starts fading out; a page that is
// still fading in ignores it.
void clickStory(StoryState& story);

// Moves the fades on by one frame; a page that has faded out gives way to the next one. True
// when the last page has faded out (the story is over).
bool advanceStory(StoryState& story, double frameStep);

// The page's picture and lines at the story's alpha, in the overlay space.
void drawStoryPage(const StoryState& story, const StoryPictures& pictures);

// "Pics/story1.jpg" .. "Pics/story6.jpg" into the pictures.
void loadStoryPictures(StoryPictures& pictures);
void releaseStoryPictures(StoryPictures& pictures);
