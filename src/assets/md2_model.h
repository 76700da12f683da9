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
// A missing file shows "Unable to find the file: %s!", a file that is not a valid version 8
// model "Invalid file format (Version not 8): %s!"; either leaves the model empty and returns
// false. The game goes on.
bool loadMd2(Md2Model& model, std::string_view path, std::string_view skinPath = {});

// Sends the mesh as one batch of triangles: per corner the negated normal, the texture
// coordinate when the mesh has them, and the position. Nothing for an empty model.
void drawMd2(const Md2Model& model);
