/*
 * Plays the story as a sequence of pages that fade in, hold until a click and fade out. The caller
 * owns the StoryState: restartStory sets it up, clickStory asks for the fade out, and advanceStory
 * moves the alpha and the page number. drawStoryPage only reads that state, joining a layout from
 * the table here with the words from storyLines and a loaded picture. The pictures therefore have
 * to be loaded before the first draw.
 */
#include "frontend/story_page.h"

#include <string>

#include "assets/font.h"
#include "assets/text.h"
#include "core/colour.h"
#include "core/render_state.h"
#include "frontend/story_text.h"
#include "platform/gl.h"
#include "render/primitives.h"

namespace {

constexpr RenderState kTextState{false, true,  true, false, false, false, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                 false, GL_CCW};
// A full fade takes 1000 units: a frame step of 20 changes the alpha by 0.02, so 50 such frames
// complete it.
constexpr float kFadeRate = 0.001f;  // alpha per frame-step unit
// Room for the longest page, the fifth, which uses all 15 heights.
constexpr int kMaxLines = 15;

struct PictureSpot {
  float x, y, w, h;
};

// One page's layout: its picture (none on the last page) raised by pictureShift, and the
// heights of its lines raised by textShift.
struct PageLayout {
  bool hasPicture;
  PictureSpot picture;
  float pictureShift;
  int lineCount;
  float lineY[kMaxLines];
  float textShift;
};

// The index is the page number. Each line count matches the number of strings of that page in the
// story text, and a wider gap between heights starts a new paragraph: on the first page 376 to 330
// sets off the heading, then the steps are 25.
constexpr PageLayout kLayouts[kStoryPages] = {
    {true, {262, 440, 512, 350}, -100, 6, {376, 330, 305, 280, 255, 230}, -100},
    {true, {312, 400, 412, 320}, 0, 12, {380, 355, 330, 305, 280, 255, 230, 185, 160, 135, 110, 85}, -20},
    {true, {256, 100, 512, 160}, 0, 13, {700, 675, 650, 625, 575, 550, 525, 500, 475, 450, 425, 400, 375}, -20},
    {true, {384, 300, 256, 256}, 20, 13, {700, 675, 650, 625, 275, 250, 225, 200, 175, 150, 125, 100, 75}, 0},
    {true,
     {337, 10, 350, 264},
     10,
     15,
     {750, 725, 675, 650, 625, 600, 550, 525, 500, 475, 425, 400, 375, 350, 325},
     -10},
    {true, {256, 470, 512, 256}, 0, 14, {395, 370, 345, 320, 270, 245, 220, 195, 145, 120, 95, 70, 45, 20}, 30},
    {false, {}, 0, 5, {650, 625, 600, 575, 550}, 30},
};

// The archive heading of the first page.
constexpr float kGold[3] = {0.73f, 0.67f, 0.37f};

void drawPicture(const PageLayout& layout, const Texture& picture, float alpha) {
  setRenderState(kTextState);
  bindTexture(picture.name);
  setColor(1, 1, 1, alpha);
  const PictureSpot& p = layout.picture;
  drawRect(p.x, p.y + layout.pictureShift, p.w, p.h);
}

void drawLines(int page, const PageLayout& layout, float alpha) {
  setRenderState(kTextState);
  const auto lines = storyLines(page);
  // Bounded twice: lineCount keeps the index inside the heights, and the span's size keeps it
  // inside the words if the two tables differ.
  for (int i = 0; i < layout.lineCount && i < int(lines.size()); ++i) {
    const bool heading = page == 0 && i == 0;
    if (heading) setColor(kGold[0], kGold[1], kGold[2], alpha);
    else setColor(1, 1, 1, alpha);
    printCentred(gameFonts(), SmallFont, 512, int(layout.lineY[i] + layout.textShift), 1.0f, "%s", lines[i]);
  }
}

}  // namespace

void restartStory(StoryState& story) { story = StoryState{0, 0.0f, true, false}; }

void clickStory(StoryState& story) {
  // The flag stays set until the page has gone, so further clicks during the fade out change
  // nothing.
  if (!story.fadingIn) story.fadingOut = true;
}

bool advanceStory(StoryState& story, double frameStep) {
  const float change = float(kFadeRate * frameStep);
  if (story.fadingIn) {
    story.alpha += change;
    if (story.alpha >= 1.0f) {
      story.alpha = 1.0f;
      story.fadingIn = false;
    }
  }
  // A page that is fading in or waiting stops here; only a click lets it go further.
  if (!story.fadingOut) return false;
  story.alpha -= change;
  if (story.alpha > 0.0f) return false;
  story.alpha = 0.0f;
  story.fadingOut = false;
  story.fadingIn = true;
  // After the last page this becomes 7, which drawStoryPage refuses, so a finished story draws
  // nothing until it is restarted.
  story.page += 1;
  return story.page >= kStoryPages;
}

void drawStoryPage(const StoryState& story, const StoryPictures& pictures) {
  if (story.page < 0 || story.page >= kStoryPages) return;
  const PageLayout& layout = kLayouts[story.page];
  // There are six pictures for seven pages. The last layout has no picture, which keeps its page
  // number from indexing past the array.
  if (layout.hasPicture) drawPicture(layout, pictures[size_t(story.page)], story.alpha);
  drawLines(story.page, layout, story.alpha);
}

void loadStoryPictures(StoryPictures& pictures) {
  for (int i = 0; i < kStoryPictures; ++i)
    loadJpegTexture(pictures[size_t(i)], "Pics/story" + std::to_string(i + 1) + ".jpg");
}

void releaseStoryPictures(StoryPictures& pictures) {
  for (Texture& picture : pictures) releaseTexture(picture);
}
