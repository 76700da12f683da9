#pragma once
// The screen fade: one brightness level that every faded colour, the clear colour and the
// materials are scaled by. Screens fade out before they switch and fade in when they begin.

enum class FadeMode { None = 0, FadeIn = 1, FadeOut = 2, DimToQuarter = 3, RaiseToQuarter = 4 };

struct ScreenFade {
  float level = 1.0f;
  FadeMode mode = FadeMode::None;
  // The colour last given to setClearColor, re-applied as the level moves.
  float clearRed = 0.0f;
  float clearGreen = 0.0f;
  float clearBlue = 0.0f;
  // The material preset last applied by setMaterial, 0 for none.
  int lastMaterial = 0;
};

extern ScreenFade gFade;

// Starts moving the level in the given direction; the level itself is not touched.
void startFade(FadeMode mode);
// Advances the fade by one frame of frameStep units (elapsed milliseconds x 4): a full fade
// from 0 to 1 takes 2500 units.
void stepFade(double frameStep);

// The picture is fully dark (level not above 0).
bool screenDark();
bool fadingIn();
// A FadeOut or a DimToQuarter is under way.
bool fadingOut();
