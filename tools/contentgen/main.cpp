// contentgen OUTDIR: writes the complete data directory of the game.
#include <cstdio>
#include <future>
#include <string>

#include "generators.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: contentgen OUTDIR\n");
    return 2;
  }
  const std::string out = argv[1];
  // Sound synthesis and picture making are independent; run them side by side.
  auto sounds = std::async(std::launch::async, [&] { return contentgen::generateSounds(out); });
  bool ok = contentgen::generatePictures(out);
  ok = contentgen::generateModels(out) && ok;
  ok = contentgen::generateFonts(out) && ok;
  ok = contentgen::generateSaveFiles(out) && ok;
  ok = sounds.get() && ok;
  return ok ? 0 : 1;
}
