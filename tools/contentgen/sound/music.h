#pragma once
// The four music tracks, stereo, each a seamless loop of at least 90 seconds.
#include <cstdint>

#include "sound/sequencer.h"

namespace contentgen::sound {

Channels theClimb(uint32_t seed);   // menus: slow minor-key build, pads and arpeggios
Channels backMusic(uint32_t seed);  // missions: driving bass, drums and lead
Channels xtronic(uint32_t seed);    // boss fights: faster and harder
Channels endTheme(uint32_t seed);   // ending and credits: broad and triumphant, then calm

}  // namespace contentgen::sound
