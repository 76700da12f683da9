/*
 * Runs the screen on which the player picks a side, from loading its pictures to releasing them. A
 * frame reads the input, advances the ship's turn and the pulse, draws, and then steps the fade.
 * The hovered side is kept directly in currentGame().race, which the input writes and the drawing
 * reads, so choosing needs only a switch to Playing. enterRaceSelect has to run first, since it
 * loads the textures and resets the navigation and the spin.
 */
#include "frontend/race_select.h"

#include <array>

#include "audio/sound_playback.h"
#include "combat/player_ship.h"
#include "combat/world.h"
#include "core/colour.h"
#include "core/controller_state.h"
#include "core/current_game.h"
#include "core/fade.h"
#include "core/frame_clock.h"
#include "core/gameplay_state.h"
#include "core/input.h"
#include "core/keyboard_state.h"
#include "core/render_state.h"
#include "core/screens.h"
#include "frontend/main_menu.h"
#include "frontend/menu_drawing.h"
#include "frontend/menu_layout.h"
#include "frontend/menu_sounds.h"
#include "frontend/selection_scene.h"
#include "platform/gl.h"
#include "render/primitives.h"

RaceSelectState gRaceSelect;

namespace {

constexpr RenderState kImageState{false, true,  true, false, false, false, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                  false, GL_CCW};
constexpr float kModelSpinRate = 0.01f;

// The side panels in column order, then the selection box; freed when the screen is left.
constexpr const char* kPanelFiles[kSideColumns] = {"Pics/arch_sel.tga", "Pics/bf_sel.tga", "Pics/lop_sel.tga",
                                                   "Pics/earth_sel.tga"};
std::array<Texture, kSideColumns> gPanels;
Texture gSelectionBox;

// The side under the pointer, or the one reached by Left and Right; a new side starts its
// ship's turn from the rest pose.
void followHoveredSide(const NavigationInput& input) {
  // Navigation counts columns from left to right, which is not the order of the side numbers, so
  // the result goes through sideOfColumn before it is stored.
  const int column =
      navigateItems(gRaceSelect.navigation, columnAt(gMouse.x), sidewaysStep(input), {0, kSideColumns - 1}, gMouse);
  const int side = sideOfColumn(column);
  CurrentGame& game = currentGame();
  // This comparison has to come before the assignment below; afterwards the change could not be
  // seen and the new ship would start at the old one's angle.
  if (side != game.race) gRaceSelect.modelSpin = 0;
  game.race = Race(side);
}

void selectionInput() {
  const NavigationInput input = readNavigation(gRaceSelect.navigation, gKeyboard, gController);
  followHoveredSide(input);
  // The side was updated just before, so a press takes the one found in this same frame. Choosing
  // wins when a press to go back arrives together with it.
  if (takeLeftClick() || input.choose) {
    playOptionSelect();
    requestScreen(Playing);
    // The press that chose the side does not also close the mission's briefing.
    consumeHeldInput();
  } else if (input.back || takeRightClick()) {
    requestScreen(MainMenu);
  }
}

void placeCamera() {
  applyStoredClearColor();
  // glClear obeys the depth mask: with depth writes off, the depths of the last frame would
  // survive and could hide the ships.
  enableDepthWrite();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  gluLookAt(0, 3, 18, 0, 2, 0, 0, 1, 0);
}

void drawPanels() {
  setRenderState(kImageState);
  setColor(1, 1, 1, 1);
  for (int column = 0; column < kSideColumns; ++column) {
    bindTexture(gPanels[size_t(column)].name);
    drawRect(kColumnWidth * float(column), 0, kColumnWidth, 768);
  }
  bindTexture(gSelectionBox.name);
  // The box's opacity follows the pulse, from 0.75 at a pulse of 0 to full at 0.5.
  setColor(1, 1, 1, 0.75f + gPlay.pulse * 0.5f);
  drawRect(kColumnWidth * float(columnOfSide(currentGame().race)), 0, kColumnWidth, 768);
}

// The panels come first as a flat backdrop, the ships go over them in the 3D view, and the pointer
// is drawn last so that it lies on top of both.
void drawSelection() {
  placeCamera();
  enterOverlay();
  drawPanels();
  leaveOverlay();
  drawSelectionScene(gRaceSelect.modelSpin, currentGame().race);
  enterOverlay();
  drawPointer(gMouse.x + 16, gMouse.y - 16, PointerStyle::Tilted);
  leaveOverlay();
}

}  // namespace

void enterRaceSelect() {
  readSlotSummary();
  for (int column = 0; column < kSideColumns; ++column) loadTgaTexture(gPanels[size_t(column)], kPanelFiles[column]);
  loadTgaTexture(gSelectionBox, "Pics/selection_box.tga");
  gPlayer.heading = 0;
  gPlay.paused = false;
  gRaceSelect = RaceSelectState{};
  currentGame().race = Vudariian;
  // The fog has the same black as the clear colour, so distant parts of a ship darken towards the
  // background.
  const GLfloat fog[4] = {0, 0, 0, 1};
  setFog(GL_LINEAR, fog, 0, 300, 0.3f);
  setClearColor(0, 0, 0, 1);
}

void runRaceSelect() {
  pollInput();
  audio::setListener(gPlayer.position.x, gPlayer.position.y);
  // Once a switch is pending the input is no longer acted on, so a second press cannot ask for
  // another screen. The ship and the pulse keep moving meanwhile.
  if (!screenSwitchPending()) selectionInput();
  const double step = gFrameClock.frameStep;
  // A step of 20 adds 0.2 degrees; the loop below then keeps the angle under 360.
  gRaceSelect.modelSpin += float(kModelSpinRate * step);
  while (gRaceSelect.modelSpin >= 360.0f) gRaceSelect.modelSpin -= 360.0f;
  advancePulse(step);
  drawSelection();
  stepFade(step);
}

void leaveRaceSelect() {
  for (Texture& panel : gPanels) releaseTexture(panel);
  releaseTexture(gSelectionBox);
}
