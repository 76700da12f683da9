#pragma once
// The model files of the game: which design each is, how the game turns its rest frame into
// the play frame, and how large it must come out.
#include <string>
#include <vector>

#include "art/geometry.h"

namespace contentgen::art {

struct Rotation {
  int axis;  // 0 x, 1 y, 2 z
  float degrees;
};

// The fixed orientation and scale a ship class's display list applies to its model.
struct ShipClass {
  int id;
  const char* model;                // file stem under Pics/
  std::vector<Rotation> rotations;  // applied in this order (the first is the outermost)
  float scale;
  float radius;
};
const std::vector<ShipClass>& shipClasses();  // classes 0..8

// Rest frame to play frame: rotations in call order, then the uniform scale.
Mat3 restToPlay(const std::vector<Rotation>& rotations, float scale);

struct ModelFile {
  std::string name;  // file stem under Pics/
  std::string skin;  // the skin JPEG written with it, empty when it borrows one
};
const std::vector<ModelFile>& modelFiles();

}  // namespace contentgen::art
