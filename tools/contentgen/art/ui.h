#pragma once
// Menu and cockpit art: the title logotype, the four side panels and the selection box of
// the side selection, and each side's HUD frame cut into the pieces the HUD draws.
#include <string>
#include <vector>

#include "art/image.h"

namespace contentgen::art {

enum class Side { Earth, Vudariian, BlackFaith, Lords };

Image titleLogo();           // 1024 x 512, "VOID SENTRY"
Image sidePanel(Side side);  // 256 x 768
Image selectionBox();        // 256 x 768

struct HudPiece {
  std::string file;  // under the side's overlay folder
  Image image;
};
std::vector<HudPiece> hudPieces(Side side);
std::string overlayFolder(Side side);  // "Earth Overlay" ...

}  // namespace contentgen::art
