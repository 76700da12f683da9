// The story's page turning: fade in, a click only on a fully shown page, fade out, next page.
#include "frontend/story_page.h"

#include <gtest/gtest.h>

#include "frontend/story_text.h"

namespace {

// The click arrives halfway through the fade-in and is dropped, not kept for later. The two steps
// add up to 1100, past the 1000 that a fade takes, so alpha has to stop at exactly 1.
TEST(Story, AClickWhileAPageFadesInDoesNothing) {
  StoryState story;
  restartStory(story);
  advanceStory(story, 500);  // half way in
  clickStory(story);
  EXPECT_FALSE(story.fadingOut);
  EXPECT_FALSE(advanceStory(story, 600));
  EXPECT_EQ(story.alpha, 1.0f);
  EXPECT_FALSE(story.fadingIn);
  EXPECT_EQ(story.page, 0);
}

TEST(Story, AClickOnAShownPageFadesItOutAndTheNextOneIn) {
  StoryState story;
  restartStory(story);
  advanceStory(story, 1000);
  clickStory(story);
  ASSERT_TRUE(story.fadingOut);
  EXPECT_FALSE(advanceStory(story, 400));
  EXPECT_FLOAT_EQ(story.alpha, 0.6f);
  EXPECT_EQ(story.page, 0);
  // 400 + 700 overshoots the fade-out by 100. The page turns, but the surplus is not carried over:
  // the new page starts at alpha 0.
  EXPECT_FALSE(advanceStory(story, 700));
  EXPECT_EQ(story.page, 1);
  EXPECT_EQ(story.alpha, 0.0f);
  EXPECT_TRUE(story.fadingIn);
  clickStory(story);  // the new page is fading in
  EXPECT_FALSE(story.fadingOut);
}

TEST(Story, TheLastPageFadingOutEndsTheStory) {
  StoryState story;
  restartStory(story);
  int pagesRead = 0;
  bool over = false;
  // A round reads one page: fade in fully, click, fade out fully. The cap of 20 keeps a story that
  // does not end from hanging the test.
  while (!over && pagesRead < 20) {
    advanceStory(story, 1000);
    clickStory(story);
    over = advanceStory(story, 1000);
    ++pagesRead;
  }
  EXPECT_TRUE(over);
  EXPECT_EQ(pagesRead, kStoryPages);
  restartStory(story);
  EXPECT_EQ(story.page, 0);
  EXPECT_TRUE(story.fadingIn);
}

TEST(StoryText, EveryPageHasTheLinesItsLayoutShows) {
  const size_t expected[kStoryPages] = {6, 12, 13, 13, 15, 14, 5};
  for (int page = 0; page < kStoryPages; ++page) {
    const auto lines = storyLines(page);
    EXPECT_EQ(lines.size(), expected[page]) << "page " << page;
    for (const char* line : lines) EXPECT_LT(std::string(line).size(), 60u) << line;
  }
  // One past the last page gives an empty list.
  EXPECT_TRUE(storyLines(kStoryPages).empty());
}

}  // namespace
