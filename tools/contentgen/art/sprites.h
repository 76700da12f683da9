#pragma once
// Effect and pointer sprites: white or tinted glows on transparent TGA squares.
#include "art/image.h"

namespace contentgen::art {

Image glowSprite(int size);    // sphere.tga: round soft glow
Image sparkSprite(int size);   // particle.tga: hot core with a halo
Image targetSprite(int size);  // target.tga: the aiming reticle
Image boltSprite(int size);    // wide shot.tga: an energy bolt pointing up
Image arrowSprite(int size);   // arrow.tga: an arrow pointing up
Image ringSprite(int size);    // ring.tga: a shock ring
Image smokeSprite(int size);   // emission.tga: a billowing puff

}  // namespace contentgen::art
