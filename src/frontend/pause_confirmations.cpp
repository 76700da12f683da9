// The two questions of the pause menu: restart the mission, or leave it for the main menu. Only
// the "YES" does anything; the menu's items are the way back.
#include "assets/font.h"
#include "assets/text.h"
#include "combat/world.h"
#include "core/input.h"
#include "core/mission.h"
#include "core/screens.h"
#include "frontend/menu_sounds.h"
#include "frontend/pause_layout.h"
#include "frontend/pause_menu.h"
#include "frontend/pause_pages.h"

namespace {

constexpr int kYes = 0;

int oneControl() { return 1; }

PageTarget yesAt(float mouseX, float mouseY) {
  return boxHolds(confirmYesBox(), pointerPoint(mouseX, mouseY)) ? PageTarget{kYes} : PageTarget{};
}

void drawQuestion(const char* question, PageTarget shown) {
  usePauseTextState();
  setPauseTextColour(false);
  printCentred(gameFonts(), LargeFont, 682, 414, 1.0f, "%s", question);
  setPauseTextColour(showsWhole(shown, kYes));
  printCentred(gameFonts(), LargeFont, 682, 354, 1.0f, "YES");
}

// The mission counts as lost; the gameplay frame loads it again (a Survival game ends).
void restartMission(PageTarget target) {
  if (target.part != ControlPart::Whole) return;
  playOptionSelect();
  gMission.failed = true;
  closePauseMenu();
}

// The picture fades out with the menu showing "Exiting Game"; once dark the main menu takes over.
void exitGame(PageTarget target) {
  if (target.part != ControlPart::Whole) return;
  playOptionSelect();
  requestScreen(MainMenu);
}

void restartFrame(PageTarget shown) { drawQuestion("Start Mission Over?", shown); }
void exitFrame(PageTarget shown) { drawQuestion("Exit Game, Are You Sure?", shown); }

}  // namespace

const PausePage kRestartPausePage = {oneControl, yesAt, restartMission, restartFrame};
const PausePage kExitPausePage = {oneControl, yesAt, exitGame, exitFrame};
