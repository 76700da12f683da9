#pragma once
// The generators of the data directory. Each writes its files under outDir (Pics/, Sounds/,
// Save/, Oggdata.z), deterministically, and returns false after printing what failed.
#include <string>

namespace contentgen {

bool generatePictures(const std::string& outDir);   // art/: JPEG and TGA pictures
bool generateModels(const std::string& outDir);     // art/: MD2 models
bool generateFonts(const std::string& outDir);      // art/: font sheets and width files
bool generateSounds(const std::string& outDir);     // sound/: WAV effects, Ogg music and Oggdata.z
bool generateSaveFiles(const std::string& outDir);  // sound/ owner also writes Save/: slots, scores, level names

}  // namespace contentgen
