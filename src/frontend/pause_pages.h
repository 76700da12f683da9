#pragma once
// What every page of the pause menu offers the menu, and the drawing its pages share. A page has
// controls 0..n-1 in reading order; the mouse reaches them through their hit boxes, the keyboard
// and the controller step through them in that order.

// The part of a control a press meant: the whole of it (a click on a box, Enter, button A) or the
// decrease or increase arrow beside a slider or bar (a click on the arrow, Left or Right).
enum class ControlPart { Whole, Decrease, Increase };

struct PageTarget {
  int control = -1;  // -1: none
  ControlPart part = ControlPart::Whole;
};

struct PausePage {
  // The controls the keys can reach now (0 for a page without controls).
  int (*controlCount)() = nullptr;
  // The control, and the part of it, under the mouse pointer.
  PageTarget (*targetAt)(float mouseX, float mouseY) = nullptr;
  // A click, Enter or a sideways step on a control.
  void (*act)(PageTarget target) = nullptr;
  // Draws the page with the shown control highlighted, and runs what it does every frame.
  void (*frame)(PageTarget shown) = nullptr;
  // Escape or button B on the page: steps back inside it (true), or false when there is nothing
  // to step back from.
  bool (*back)() = nullptr;
};

// The pages, by item.
extern const PausePage kBriefingPausePage;
extern const PausePage kControlsPausePage;
extern const PausePage kSoundPausePage;
extern const PausePage kSavePausePage;
extern const PausePage kLoadPausePage;
extern const PausePage kShipAbilitiesPausePage;
extern const PausePage kRestartPausePage;
extern const PausePage kExitPausePage;

// Whether the shown control is this one, as a whole or by the given arrow.
bool showsWhole(PageTarget shown, int control);
bool showsPart(PageTarget shown, int control, ControlPart part);

// Drawing shared by the pages, in the overlay space and unfaded (the mission behind is dimmed).
void usePauseTextState();
void setPauseTextColour(bool red);  // red (1, 0.2, 0.2) or white
void setPauseColour(float r, float g, float b, float a = 1.0f);
// A bar: a grey frame 204 wide around it, filled `width` from the left in a red to yellow
// gradient, height h, lower-left corner (x, y).
void drawPauseSlider(float x, float y, float h, float width);
// The two arrows beside a slider or bar at (x, y), each red while it is shown.
void drawArrowPair(float x, float y, bool decreaseRed, bool increaseRed);
// The arrow image as a 32 x 32 square centred on (x, y), turned by angle degrees, in the
// current colour.
void drawPauseArrow(float x, float y, float angle);
// A translucent panel under a page's texts.
void drawPagePanel(float y, float h);
