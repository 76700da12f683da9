#pragma once
// The mission briefing laid over the first frames of every mission: the briefing background, the
// mission's lines, the side's level list and the call to start; and its dismissal, which starts
// the mission and brings the dimmed picture up to full brightness.
#include <string>

#include "assets/texture.h"
#include "core/input.h"
#include "core/keyboard_state.h"
#include "platform/controller.h"

// The briefing's background picture ("Pics/map_bck.jpg"), loaded by every level load; the
// briefing overlay draws it and dismissing the briefing releases it.
extern Texture gBriefingBackground;

// The level list's row for level index 0..13: "LV %d - name" up to the current level, question
// marks for the levels not reached yet.
std::string briefingLevelLine(int level, int currentLevel);

// Drawn by the gameplay frame last, in the overlay space, while the briefing is up.
void drawBriefing();
// Whether the briefing on screen lays its opaque background over the whole picture (a campaign
// briefing, not paused): then nothing drawn beneath it could show.
bool briefingCoversScreen();
// The heading and the mission's lines, centred on the column x (the pause menu shows them too).
void drawMissionBriefingText(int column);

// A new press of Space, Enter or F1, a controller fire button (primary or secondary) held, or a
// left or right mouse click.
bool briefingDismissRequested(const KeyboardState& keyboard, const platform::ControllerState& controller,
                              const MouseState& mouse);

struct BriefingDismissal {
  bool dismissed = false;
  // The ship had levelled up: the pause menu should open at its Ship Abilities page. The
  // level-up flag has been cleared.
  bool openShipAbilities = false;
};

// Ends the briefing: frees its background, consumes the mouse clicks and every held key and
// button (they act in the mission only after a release and a new press), lets the mission run
// and starts the fade-in to full brightness.
BriefingDismissal dismissBriefing();

// Once per gameplay frame after the input poll: while the briefing is up and the game is not
// paused, dismisses it when the player asks.
BriefingDismissal checkBriefingDismissal();
