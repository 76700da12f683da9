#pragma once
// The contact sheet: PNG renderings of the generated art so anyone can look at it without
// starting the game. Models are drawn from the play camera by a small software rasteriser
// with the game's transforms, lighting and texture conventions; every picture is written as
// the game shows it; mock screens put the menu, side selection and HUD pieces together.
#include <string>

namespace contentgen {

// Reads the data directory dataDir (its Pics/) and writes PNG files under outDir.
bool writeContactSheet(const std::string& dataDir, const std::string& outDir);

}  // namespace contentgen
