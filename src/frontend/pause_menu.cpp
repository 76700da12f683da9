#include "frontend/pause_menu.h"

#include <utility>

#include "assets/font.h"
#include "assets/text.h"
#include "combat/player_ship.h"
#include "combat/world.h"
#include "core/controller_state.h"
#include "core/fade.h"
#include "core/gameplay_state.h"
#include "core/input.h"
#include "core/keyboard_state.h"
#include "core/mission.h"
#include "core/screens.h"
#include "frontend/file_problem_message.h"
#include "frontend/menu_drawing.h"
#include "frontend/menu_sounds.h"
#include "frontend/menu_stack.h"
#include "frontend/pause_layout.h"
#include "platform/keyboard.h"

PauseMenu gPauseMenu;

namespace {

constexpr int kPadStartButton = 8;

constexpr const char* kItemTexts[kPauseItems] = {"Display Objective",   "Unpause Game",    "Control Options",
                                                 "Sound Options",       "Save Game",       "Load Game",
                                                 "View Ship Abilities", "Restart Mission", "Exit Game"};

constexpr float kItemTextX = 256.0f;
constexpr float kColumnPanelX = 56.0f;
constexpr float kColumnPanelY = 105.0f;
constexpr float kColumnPanelWidth = 400.0f;
constexpr float kColumnPanelHeight = 630.0f;
constexpr float kPagePanelY = 40.0f;
constexpr float kPagePanelHeight = 690.0f;
constexpr float kPanelAlpha = 0.45f;

const PausePage* pageOf(int page) {
  switch (page) {
    case BriefingPausePage: return &kBriefingPausePage;
    case ControlsPausePage: return &kControlsPausePage;
    case SoundPausePage: return &kSoundPausePage;
    case SavePausePage: return &kSavePausePage;
    case LoadPausePage: return &kLoadPausePage;
    case ShipAbilitiesPausePage: return &kShipAbilitiesPausePage;
    case RestartPausePage: return &kRestartPausePage;
    case ExitPausePage: return &kExitPausePage;
    default: return nullptr;
  }
}

int controlCount(const PausePage* page) { return page && page->controlCount ? page->controlCount() : 0; }

// The mission is under way: the briefing closed, nobody dying, no outcome yet.
bool missionRunning() {
  return !briefingUp(gMission) && gWorld.clocks.deathTimer <= 0 && !gMission.complete && !gMission.failed;
}

// The menu does not close while the picture is dimming or fading out, and takes no input at all
// while it fades out (a game is being loaded or left).
bool closingAllowed() { return gFade.mode != FadeMode::FadeOut && gFade.mode != FadeMode::DimToQuarter; }
bool inputAllowed() { return gFade.mode != FadeMode::FadeOut; }

// The keys lead on the page's controls from this control on.
void focusPageControl(int control) {
  gPauseMenu.pageNavigation.focus = control;
  gPauseMenu.pageNavigation.anchorX = gMouse.x;
  gPauseMenu.pageNavigation.anchorY = gMouse.y;
}

// The keys go back to the item column, on the item of the page shown.
void focusItemColumn() {
  PauseMenu& menu = gPauseMenu;
  menu.pageNavigation.focus = -1;
  menu.navigation.focus = menu.page;
  menu.navigation.anchorX = gMouse.x;
  menu.navigation.anchorY = gMouse.y;
}

void chooseItem(int item) {
  PauseMenu& menu = gPauseMenu;
  playOptionSelect();
  menu.page = item;
  menu.pageChosen = true;
  menu.selectedBinding = -1;
  menu.actionKeysShown = false;
  menu.pageNavigation.focus = -1;
  if (item == UnpausePausePage) closePauseMenu();
}

// Escape or button B steps back one level, however the page was reached (mouse, keys or
// controller): out of a key capture or a sub-view of the page, else from the page to the item
// column. False when there is nothing to step back from: the menu itself then closes.
bool stepBack(const PausePage* page, bool inPage) {
  PauseMenu& menu = gPauseMenu;
  if (page && page->back && page->back()) return true;
  if (!inPage && !menu.pageChosen) return false;
  menu.pageChosen = false;
  focusItemColumn();
  return true;
}

void pageKeys(const PausePage* page, const NavigationInput& input, int control) {
  if (gPauseMenu.selectedBinding >= 0) {
    return;  // every other key may be the one being waited for
  } else if (input.choose) {
    page->act({control, ControlPart::Whole});
  } else if (input.left || input.right) {
    page->act({control, input.left ? ControlPart::Decrease : ControlPart::Increase});
  }
}

void columnKeys(const PausePage* page, const NavigationInput& input) {
  PauseMenu& menu = gPauseMenu;
  const bool keysLead = menu.navigation.focus >= 0;
  if (input.choose && menu.hovered != kNoPauseItem) {
    chooseItem(menu.hovered);
    if (controlCount(pageOf(menu.page)) > 0) focusPageControl(0);
  } else if (input.right && keysLead && controlCount(page) > 0) {
    focusPageControl(0);
  }
}

void mouseClick(const PausePage* page, int mouseItem, PageTarget mouseTarget) {
  if (!takeLeftClick()) return;
  if (mouseItem >= 0) chooseItem(mouseItem);
  else if (mouseTarget.control >= 0) page->act(mouseTarget);
}

// Hover, keys and clicks of one frame. Returns true when Escape or B stepped back inside the menu.
bool readMenuInput() {
  PauseMenu& menu = gPauseMenu;
  const NavigationInput& input = menu.input;
  const PausePage* page = pageOf(menu.page);
  const int count = controlCount(page);
  const int mouseItem = pauseItemAt(pointerPoint(gMouse.x, gMouse.y));
  const PageTarget mouseTarget = page && page->targetAt ? page->targetAt(gMouse.x, gMouse.y) : PageTarget{};

  const bool wasInPage = menu.pageNavigation.focus >= 0 && count > 0;
  const bool waiting = menu.selectedBinding >= 0;
  int control = -1;
  if (count > 0) {
    if (menu.pageNavigation.focus >= count) menu.pageNavigation.focus = count - 1;
    const int step = wasInPage && !waiting ? verticalStep(input) : 0;
    control = navigateItems(menu.pageNavigation, mouseTarget.control, step, {0, count - 1}, gMouse);
  } else {
    menu.pageNavigation.focus = -1;
  }
  const bool inPage = menu.pageNavigation.focus >= 0;
  // While a new key is awaited the keyboard belongs to it: only Escape or B acts.
  const int itemStep = inPage || waiting ? 0 : verticalStep(input);
  menu.hovered = navigateItems(menu.navigation, mouseItem, itemStep, {0, kPauseItems - 1}, gMouse);
  if (inPage || menu.hovered < 0) menu.hovered = kNoPauseItem;
  menu.shown = inPage ? PageTarget{control, ControlPart::Whole} : mouseTarget;

  bool backUsed = false;
  if (input.back) backUsed = stepBack(page, inPage);
  else if (inPage) pageKeys(page, input, control);
  else if (!waiting) columnKeys(page, input);
  mouseClick(page, mouseItem, mouseTarget);
  return backUsed;
}

void drawItems() {
  const PauseMenu& menu = gPauseMenu;
  const float pulse = gPlay.pulse;
  usePauseTextState();
  for (int item = 0; item < kPauseItems; ++item) {
    float scale = 1.0f;
    if (item == menu.page) {
      setPauseColour(1, item == menu.hovered ? 0.2f : 1.0f, 0.2f, pulse + 0.5f);
      scale += 0.5f * pulse;
    } else {
      setPauseTextColour(item == menu.hovered);
    }
    printCentred(gameFonts(), LargeFont, int(kItemTextX), int(pauseItemTextY(item)), scale, "%s", kItemTexts[item]);
  }
}

void drawExiting() {
  usePauseTextState();
  setPauseColour(1, 1, 0.2f, 1);
  printCentred(gameFonts(), LargeFont, 512, 384, 1.0f, "Exiting Game");
}

bool closeRequested(bool backUsedInPage) {
  const PauseMenu& menu = gPauseMenu;
  const bool rightClick = clickWaiting(platform::MouseButton::Right);
  const bool back = menu.input.back && !backUsedInPage;
  // While a new key is awaited, the pause key is a key like any other.
  const bool pauseKey = menu.selectedBinding < 0 && gKeyboard.pressed(gInputSettings.actionKeys.pause);
  return back || rightClick || menu.startPressed || pauseKey;
}

}  // namespace

void readPauseSlotSummary() {
  checkSaveSlots(gPauseMenu.slots);
  tellNewFileProblems();
}

void openPauseMenu(int page) {
  PauseMenu& menu = gPauseMenu;
  menu.page = page;
  if (openMenuPages(gMenuStack) > 0 || !pushMenuPage(gMenuStack, {"Pause", pauseMenuFrame})) return;
  startFade(FadeMode::DimToQuarter);
  menu.hovered = kNoPauseItem;
  menu.selectedBinding = -1;
  menu.actionKeysShown = false;
  menu.pageChosen = false;
  menu.navigation.focus = -1;
  menu.pageNavigation.focus = -1;
  menu.shown = {};
  // The press that paused acts neither on the menu nor, later, in the mission.
  consumeHeldInput();
  menu.input = {};
  menu.startPressed = false;
  readPauseSlotSummary();
}

void checkPauseRequest() {
  PauseMenu& menu = gPauseMenu;
  menu.input = readNavigation(menu.navigation, gKeyboard, gController);
  const bool startDown = gController.buttons[kPadStartButton] != 0;
  menu.startPressed = startDown && !menu.startWasDown;
  menu.startWasDown = startDown;
  const bool focusLost = focusLostThisFrame();
  if (openMenuPages(gMenuStack) > 0) return;
  const bool asked =
      gKeyboard.pressed(gInputSettings.actionKeys.pause) || gKeyboard.pressed(key::Escape) || menu.startPressed;
  if (!asked && !(focusLost && missionRunning())) return;
  const bool levelUp = std::exchange(gPlayer.levelUp, false);
  openPauseMenu(levelUp ? ShipAbilitiesPausePage : BriefingPausePage);
}

void pauseMenuFrame() {
  PauseMenu& menu = gPauseMenu;
  if (returningToMenu()) {
    drawExiting();
    return;
  }
  const bool acting = inputAllowed();
  const bool backUsedInPage = acting && readMenuInput();
  if (menu.page != ControlsPausePage) menu.selectedBinding = -1;
  drawPanel(kColumnPanelX, kColumnPanelY, kColumnPanelWidth, kColumnPanelHeight, kPanelAlpha);
  drawItems();
  if (const PausePage* page = pageOf(menu.page)) {
    drawPagePanel(kPagePanelY, kPagePanelHeight);
    page->frame(menu.shown);
  }
  if (acting && openMenuPages(gMenuStack) > 0 && closingAllowed() && closeRequested(backUsedInPage)) closePauseMenu();
}

void closePauseMenu() {
  popMenuPage(gMenuStack);
  // Paused from the briefing, the mission stays dimmed behind it until the briefing is closed.
  startFade(briefingUp(gMission) ? FadeMode::RaiseToQuarter : FadeMode::FadeIn);
  takeLeftClick();
  takeRightClick();
  consumeHeldInput();
}
