// contentgen OUTDIR: writes the complete data directory of the game.
// contentgen --contact-sheet DATADIR OUTDIR: renders every model and texture into PNG files.
// contentgen --icons ICONDIR NAME: writes the desktop icons (hicolor sizes and SVG) as NAME.
// contentgen --windows-icon FILE.ico: writes the icon of the Windows programs.
#include <cstdio>
#include <future>
#include <string>

#include "art/contact_sheet.h"
#include "art/icon.h"
#include "generators.h"

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--contact-sheet")
    return contentgen::writeContactSheet(argv[2], argv[3]) ? 0 : 1;
  if (argc == 4 && std::string(argv[1]) == "--icons")
    return contentgen::art::writeDesktopIcons(argv[2], argv[3]) ? 0 : 1;
  if (argc == 3 && std::string(argv[1]) == "--windows-icon") return contentgen::art::writeWindowsIcon(argv[2]) ? 0 : 1;
  if (argc != 2) {
    std::fprintf(
        stderr,
        "usage: contentgen OUTDIR | contentgen --contact-sheet DATADIR OUTDIR | contentgen --icons ICONDIR NAME |"
        " contentgen --windows-icon FILE.ico\n");
    return 2;
  }
  const std::string out = argv[1];
  // Sound synthesis and picture making are independent; run them side by side.
  auto sounds = std::async(std::launch::async, [&] { return contentgen::generateSounds(out); });
  bool ok = contentgen::generatePictures(out);
  ok = contentgen::generateModels(out) && ok;
  ok = contentgen::generateFonts(out) && ok;
  ok = contentgen::generateSaveFiles(out) && ok;
  ok = contentgen::art::writeWindowIcon(out) && ok;
  ok = sounds.get() && ok;
  return ok ? 0 : 1;
}
