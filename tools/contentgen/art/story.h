#pragma once
// The story pictures: painted scenes built from the world, sky and star painters.
#include "art/image.h"

namespace contentgen::art {

Image storyPicture(int index);  // 1..6, each at the size the story page draws it

}  // namespace contentgen::art
