/*
 * Prints the credits as one centred column: a gold heading, a larger lead line and then the small
 * lines at an even spacing. The positions all derive from the heading's height, so moving it moves
 * the whole column. No state is kept between calls.
 */
#include "frontend/credits_page.h"

#include <iterator>

#include "assets/font.h"
#include "assets/text.h"
#include "core/colour.h"
#include "core/render_state.h"
#include "platform/gl.h"

namespace {

constexpr RenderState kTextState{false, true,  true, false, false, false, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                 false, GL_CCW};

constexpr const char* kLeadLine = "Void Sentry by the Void Sentry developers";

constexpr const char* kLines[] = {
    "Design, code, art, sound and music: the Void Sentry team",
    "Ships, worlds, fonts and music made by our own generator",
    "Window, input and controllers: SDL2",
    "Sound and music mixing: SDL2_mixer",
    "Drawing: OpenGL through Mesa, and GLU",
    "JPEG pictures: libjpeg-turbo",
    "PNG screenshots: libpng",
    "Music unpacking: libvorbis and libogg",
    "Generated fonts: FreeType and the DejaVu fonts",
    "Command line: CLI11",
    "Reports: nlohmann-json",
    "Tests: GoogleTest",
    "Built with GCC, CMake, Ninja and ccache",
    "Tested under Xvfb and xdotool",
    "Thanks to every tester who flew the first builds",
    "and to the authors of the free software above",
    "No gates were harmed in the making of this game",
    "Thank you for playing!",
};
// Eighteen lines at 30 units each end at y 148; every further line would move the end of the
// column 30 lower.
static_assert(std::size(kLines) == 18, "the page has room for eighteen small lines");

constexpr float kGold[3] = {0.73f, 0.67f, 0.37f};
constexpr int kHeadingY = 728;
constexpr int kLeadY = kHeadingY - 40;
constexpr int kLineSpacing = 30;

}  // namespace

void drawCreditsPage() {
  const FontSet& fonts = gameFonts();
  setRenderState(kTextState);
  setColor(kGold[0], kGold[1], kGold[2], 1);
  printCentred(fonts, LargeFont, 512, kHeadingY, 1.0f, "CREDITS:");
  setColor(1, 1, 1, 1);
  printCentred(fonts, LargeFont, 512, kLeadY, 0.7f, "%s", kLeadLine);
  int y = kLeadY;
  for (const char* line : kLines) {
    // Stepped before printing, so the first small line lands at 658, one spacing below the lead
    // line at 688, and not on top of it.
    y -= kLineSpacing;
    printCentred(fonts, LargeFont, 512, y, 0.6f, "%s", line);
  }
}
