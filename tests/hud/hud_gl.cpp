/*
 * Turns OpenGL drawing into data the HUD tests can check. captureOverlay runs a draw function in
 * feedback mode and parses the returned floats into points, lines and polygons, and rectanglesOf
 * joins the triangles among them into rectangles. For tests that look at real pixels, loadHudArt
 * loads fonts and pictures and readScreen copies the back buffer. The fixture opens the display
 * once per suite and, before each test, resets the global game state that drawing reads, so a
 * derived fixture must call its SetUp before setting its own values.
 */
#include "hud_gl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "assets/font.h"
#include "assets/texture.h"
#include "combat/player_ship.h"
#include "combat/rocks.h"
#include "combat/ship.h"
#include "combat/world.h"
#include "core/controller_state.h"
#include "core/current_game.h"
#include "core/fade.h"
#include "core/frame_clock.h"
#include "core/gameplay_state.h"
#include "core/input.h"
#include "core/keyboard_state.h"
#include "core/mission.h"
#include "core/radio_message.h"
#include "core/render_state.h"
#include "platform/data_files.h"
#include "platform/display.h"
#include "platform/gl.h"
#include "render/shared_art.h"

namespace {

// Room for 262144 floats. A triangle takes 35, a token, a vertex count and three vertices of 11,
// so about 7400 fit.
constexpr int kFeedbackFloats = 1 << 18;
// This layout belongs to GL_3D_COLOR_TEXTURE in captureOverlay; another feedback type would change
// the stride.
constexpr int kVertexFloats = 11;  // x, y, z, r, g, b, a, s, t, r, q

// Leaves out z and the last two texture coordinates, which flat overlay drawing does not need.
FeedbackVertex readVertex(const float* v) { return {v[0], v[1], v[3], v[4], v[5], v[6], v[7], v[8]}; }

std::vector<FeedbackPrimitive> parse(const std::vector<GLfloat>& buffer, int count) {
  std::vector<FeedbackPrimitive> primitives;
  int i = 0;
  // Moves i past the vertices it reads, which keeps the loop on a token each time round.
  auto take = [&](FeedbackKind kind, int n) {
    FeedbackPrimitive primitive{kind, {}};
    for (int k = 0; k < n; ++k, i += kVertexFloats) primitive.vertices.push_back(readVertex(&buffer[size_t(i)]));
    primitives.push_back(primitive);
  };
  while (i < count) {
    const int token = int(buffer[size_t(i++)]);
    switch (token) {
      case GL_POINT_TOKEN: take(FeedbackKind::Point, 1); break;
      case GL_LINE_TOKEN:
      case GL_LINE_RESET_TOKEN: take(FeedbackKind::Line, 2); break;
      // The vertex count follows the token. The argument is evaluated before take runs, so i is
      // already at the first vertex.
      case GL_POLYGON_TOKEN: take(FeedbackKind::Polygon, int(buffer[size_t(i++)])); break;
      case GL_BITMAP_TOKEN:
      case GL_DRAW_PIXEL_TOKEN:
      case GL_COPY_PIXEL_TOKEN: i += kVertexFloats; break;
      case GL_PASS_THROUGH_TOKEN: i += 1; break;
      // The length of an unknown entry is not known, so the next token cannot be found; parsing
      // stops with what it has.
      default: ADD_FAILURE() << "unknown feedback token " << token; return primitives;
    }
  }
  return primitives;
}

}  // namespace

std::vector<FeedbackPrimitive> captureOverlay(const std::function<void()>& draw) {
  std::vector<GLfloat> buffer(kFeedbackFloats);
  // Larger than the 512 x 384 display, which is fine here because feedback mode writes no pixels.
  glViewport(0, 0, 1024, 768);
  glFeedbackBuffer(kFeedbackFloats, GL_3D_COLOR_TEXTURE, buffer.data());
  glRenderMode(GL_FEEDBACK);
  enterOverlay();
  draw();
  leaveOverlay();
  // Leaving feedback mode returns the number of floats written, or a negative number if the buffer
  // was too small. An overflow fails the test and yields an empty list.
  const int count = glRenderMode(GL_RENDER);
  EXPECT_GE(count, 0) << "feedback buffer overflow";
  return parse(buffer, std::max(count, 0));
}

namespace {

float triangleArea(const std::vector<FeedbackVertex>& v) {
  return std::fabs((v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[2].x - v[0].x) * (v[1].y - v[0].y)) / 2;
}

// Needs at least one corner. The exact comparisons work because the bounds are copies of vertex
// values; texture coordinates stay 0 if no vertex lies on that corner. The colour is the lower
// left one.
DrawnRect boundsOf(const std::vector<FeedbackVertex>& corners) {
  DrawnRect rect{};
  rect.left = rect.right = corners[0].x;
  rect.bottom = rect.top = corners[0].y;
  for (const FeedbackVertex& v : corners) {
    rect.left = std::min(rect.left, v.x);
    rect.right = std::max(rect.right, v.x);
    rect.bottom = std::min(rect.bottom, v.y);
    rect.top = std::max(rect.top, v.y);
  }
  for (const FeedbackVertex& v : corners) {
    if (v.x == rect.left && v.y == rect.bottom) {
      rect.uLeft = v.s;
      rect.vBottom = v.t;
      rect.r = v.r, rect.g = v.g, rect.b = v.b, rect.a = v.a;
    }
    if (v.x == rect.right && v.y == rect.top) {
      rect.uRight = v.s;
      rect.vTop = v.t;
    }
  }
  return rect;
}

}  // namespace

std::vector<DrawnRect> rectanglesOf(const std::vector<FeedbackPrimitive>& primitives) {
  // Consecutive triangles belong to one rectangle until they tile their bounding box.
  std::vector<DrawnRect> rects;
  std::vector<FeedbackVertex> corners;
  float area = 0;
  for (const FeedbackPrimitive& p : primitives) {
    // Anything but a triangle ends the run and drops an unfinished rectangle.
    if (p.kind != FeedbackKind::Polygon || p.vertices.size() != 3) {
      corners.clear();
      area = 0;
      continue;
    }
    corners.insert(corners.end(), p.vertices.begin(), p.vertices.end());
    area += triangleArea(p.vertices);
    const DrawnRect rect = boundsOf(corners);
    const float box = (rect.right - rect.left) * (rect.top - rect.bottom);
    // For a 10 x 4 rectangle the first triangle covers 20 of 40 and the second completes it. The
    // factor allows for rounding, and the box test keeps flat triangles from counting as finished.
    if (area >= box * 0.999f && box > 0) {
      rects.push_back(rect);
      corners.clear();
      area = 0;
    }
  }
  return rects;
}

bool loadHudArt() {
  // Runs once per program, so a first result of false also stays.
  static const bool loaded = [] {
    const char* dir = std::getenv("VS_DATA_DIR");
    if (!dir) return false;
    platform::setDataDirectory(dir);
    if (!platform::findDataFile("Pics/arrow.tga")) return false;
    loadFonts(gameFonts());
    loadTgaTexture(gArt.arrow, "Pics/arrow.tga");
    loadTgaTexture(gArt.target, "Pics/target.tga");
    return true;
  }();
  return loaded;
}

std::vector<unsigned char> readScreen() {
  std::vector<unsigned char> rgb(size_t(kShotWidth * kShotHeight * 3));
  // Rows are packed without padding, to match the size of the vector.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, kShotWidth, kShotHeight, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  return rgb;
}

void HudGlTest::SetUpTestSuite() {
  // Mesa's generated vertex code registers unwind tables, which deadlocks the sanitiser's slow
  // unwinder; the interpreted path draws the same. It must be set before the driver loads.
  setenv("DRAW_USE_LLVM", "0", 0);
  openHeadlessDisplay(kShotWidth, kShotHeight);
}

void HudGlTest::SetUp() {
  ASSERT_TRUE(platform::displayOpen());
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  gFade = ScreenFade{};
  gPlay = GameplayState{};
  resetWorld(gWorld, WorldReset::Fresh);
  gPlayer.maxHitPoints = 250;
  gPlayer.hitPoints = 250;
  gHudMessage = HudMessage{};
  currentGame() = CurrentGame{};
  gMouse = MouseState{};
  gKeyboard = KeyboardState{};
  gController = platform::ControllerState{};
  gFrameClock.frameStep = 40;
}
