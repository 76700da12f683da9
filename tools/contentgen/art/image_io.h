#pragma once
// Writers of the game's picture formats and readers that decode them the way the game's
// loaders do (rows in texture order: row 0 is texture row t = 0).
#include <cstdint>
#include <string>
#include <vector>

#include "art/image.h"

namespace contentgen::art {

// How an upright picture reaches texture rows:
// BottomUp: the bottom row of the picture becomes texture row 0, so the picture stands
//   upright when texture (0, 0) is drawn at a rectangle's bottom-left corner (every flat
//   rectangle of the game: HUD, menus, panels, story, sky, sprites).
// TopDown: the top row becomes texture row 0 (font sheets, whose cells are addressed from
//   their top edge; model skins and sphere maps, which are addressed in that order).
enum class RowOrder { BottomUp, TopDown };

// Uncompressed (type 2) or run-length (type 10) true-colour TGA, 24 or 32 bits. The file's
// first stored row is texture row 0; the descriptor's origin bit says which end it is, for
// other viewers (the game ignores it).
bool writeTga(const std::string& path, const Image& img, RowOrder order, bool alpha, bool rle);
// Baseline JPEG; the file's top row is texture row 0, so BottomUp pictures are stored flipped.
bool writeJpeg(const std::string& path, const Image& img, RowOrder order, int quality, bool fullChroma);
bool writePng(const std::string& path, const Image& img);  // upright picture, RGBA

struct Texture {
  int width = 0;
  int height = 0;
  int channels = 0;
  std::vector<uint8_t> pixels;  // row 0 = texture row t = 0
  bool valid() const { return width > 0 && height > 0; }
};

// Decoders following the game's loader rules; an empty Texture on any failure.
Texture readTga(const std::string& path);
Texture readJpeg(const std::string& path);
// Either, by file name extension.
Texture readPicture(const std::string& path);

// Creates the parent directories of path.
bool makeParentDirs(const std::string& path);

}  // namespace contentgen::art
