/*
 * Holds the one current message: showing a message overwrites text, timer and decay together, and
 * the run-down lowers the timer until the message no longer counts as shown.
 */
#include "core/radio_message.h"

HudMessage gHudMessage;

namespace {

struct MessageStyle {
  float timer;
  float decay;
};

constexpr MessageStyle kStyles[2] = {{0.5f, 0.003f}, {0.8f, 0.005f}};

}  // namespace

void showHudMessage(const char* text, int style) {
  // Any style other than 1 uses entry 0.
  const MessageStyle& chosen = kStyles[style == 1 ? 1 : 0];
  gHudMessage.text = text;
  gHudMessage.timer = chosen.timer;
  gHudMessage.decay = chosen.decay;
}

void clearHudMessage() {
  gHudMessage.timer = 0.0f;
  gHudMessage.decay = 0.0f;
}

// Style 0 lasts 0.5 / (0.003 x 0.01), about 16667 step units.
void runDownHudMessage(double frameStep) { gHudMessage.timer -= float(gHudMessage.decay * 0.01 * frameStep); }
