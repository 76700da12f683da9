/*
 * Drives the shared blink value; a full rise or fall takes 2500 step units.
 */
#include "core/gameplay_state.h"

GameplayState gPlay;

void advancePulse(double step) {
  if (gPlay.pulseRising) {
    gPlay.pulse += float(0.0002 * step);
    // Overshoot is dropped at the turn.
    if (gPlay.pulse >= 0.5f) {
      gPlay.pulse = 0.5f;
      gPlay.pulseRising = false;
    }
  } else {
    gPlay.pulse -= float(0.0002 * step);
    if (gPlay.pulse <= 0.0f) {
      gPlay.pulse = 0.0f;
      gPlay.pulseRising = true;
    }
  }
}
