/*
 * Moves the screen's brightness towards a target, one step per frame. startFade picks the mode;
 * stepFade moves the level and, on arrival, sets the mode back to None.
 */
#include "core/fade.h"

#include "core/colour.h"

ScreenFade gFade;

namespace {

constexpr double RatePerStep = 0.0004;
constexpr float QuarterLevel = 0.25f;

void finishAt(float target) {
  gFade.level = target;
  gFade.mode = FadeMode::None;
}

// The level moves by delta; once it has reached or passed target it snaps there and the fade ends.
void rise(float target, double delta) {
  gFade.level = static_cast<float>(gFade.level + delta);
  if (gFade.level >= target) finishAt(target);
}

void fall(float target, double delta) {
  gFade.level = static_cast<float>(gFade.level - delta);
  if (gFade.level <= target) finishAt(target);
}

}  // namespace

void startFade(FadeMode mode) { gFade.mode = mode; }

void stepFade(double frameStep) {
  const double delta = RatePerStep * frameStep;
  switch (gFade.mode) {
    case FadeMode::None: return;
    case FadeMode::FadeIn: rise(1.0f, delta); break;
    case FadeMode::FadeOut: fall(0.0f, delta); break;
    case FadeMode::DimToQuarter: fall(QuarterLevel, delta); break;
    // A level already above 0.25 drops to it at once, since rise snaps when the target is passed.
    case FadeMode::RaiseToQuarter: rise(QuarterLevel, delta); break;
  }
  // Runs on the final step too, so the background gets the exact target level.
  applyStoredClearColor();
}

bool screenDark() { return !(gFade.level > 0.0f); }

bool fadingIn() { return gFade.mode == FadeMode::FadeIn; }

bool fadingOut() { return gFade.mode == FadeMode::FadeOut || gFade.mode == FadeMode::DimToQuarter; }
