#pragma once
// MD2 models as the game keeps and draws them: the mesh of the file's first frame plus a skin.
#include <cstddef>
#include <string>
#include <string_view>

#include "assets/md2_parser.h"
#include "assets/texture.h"

inline constexpr std::size_t kMaxSkinFileName = 254;

struct Md2Model {
  Texture skin;              // filled by the loading code from skinFileName
  std::string skinFileName;  // empty when the model has no skin of its own
  int meshCount = 0;         // 1 once loaded
  Md2Mesh mesh;
};

// Reads the model file (and stores the skin path, cut to 254 characters, when one is given).
// Empty on success; otherwise the model is left empty and the message says what is wrong:
// "Unable to find the file: %s!" for a missing file, "Unable to read the file: %s! (why)" for
// one refused or unreadable, "Invalid file format (why): %s!" for one that is no valid model.
std::string readMd2(Md2Model& model, std::string_view path, std::string_view skinPath = {});

// As readMd2; a model that cannot be read ends the program with the message (a ship drawn from
// an empty model would be invisible).
void loadMd2(Md2Model& model, std::string_view path, std::string_view skinPath = {});

// Sends the mesh as one batch of triangles: per corner the negated normal, the texture
// coordinate when the mesh has them, and the position. Nothing for an empty model.
void drawMd2(const Md2Model& model);
