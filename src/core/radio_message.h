#pragma once
// The radio message: one line of text shown centred near the bottom of the HUD for a few
// seconds. Missions and bonus items start it; the HUD draws it and lets it run down.
#include <array>

struct HudMessage {
  const char* text = nullptr;  // the game's own constant text, never from files or players
  float timer = 0.0f;          // shown while above 0
  float decay = 0.0f;          // the timer falls by decay x 0.01 per step unit
  // Red, green, blue: white for every message; the HUD scales it by the fade.
  std::array<float, 3> colour{1.0f, 1.0f, 1.0f};
};

extern HudMessage gHudMessage;

// Style 0: 0.5 falling at 0.003 (about 4 s); style 1: 0.8 falling at 0.005. A newer message
// replaces the current one.
void showHudMessage(const char* text, int style);

// No message (a level starting).
void clearHudMessage();

// The HUD's share: the message is shown this frame.
inline bool hudMessageShown() { return gHudMessage.timer > 0.0f && gHudMessage.text != nullptr; }
// Lowers the timer after the message has been drawn.
void runDownHudMessage(double frameStep);
