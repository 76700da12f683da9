/*
 * Runs the title menu as one screen with five pages that share gMainMenu. Each frame runMainMenu
 * polls input, clears the hovered item, lets the current page's handler act, advances the clocks
 * and then draws, so the drawing shows the hover that the handler has just found. Pages change
 * through openPage, while a pending screen switch or quit stops the menu's input but not its
 * drawing or fading. enterMainMenu has to come first, as it resets this state, reads the save
 * slots and loads the title picture and the sky.
 */
#include "frontend/main_menu.h"

#include <array>

#include "audio/music.h"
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
#include "frontend/credits_page.h"
#include "frontend/file_problem_message.h"
#include "frontend/menu_drawing.h"
#include "frontend/menu_layout.h"
#include "frontend/menu_pages.h"
#include "frontend/menu_sounds.h"
#include "frontend/menu_sparkles.h"
#include "platform/gl.h"
#include "platform/message_box.h"
#include "render/primitives.h"
#include "render/shared_art.h"

MainMenuState gMainMenu;

namespace {

constexpr RenderState kImageState{false, true,  true, false, false, false, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                  false, GL_CCW};

// Degrees per step unit: a full turn takes 1200 units.
constexpr float kCursorSpinRate = 0.3f;
constexpr float kSkyScrollRate = 0.003f;
constexpr float kPanelAlpha = 0.3f;

// The title screen's own pictures, freed when it is left.
struct MenuArt {
  Texture title;
  // Filled when the story page is first opened; a zero name in the first picture means the set
  // still has to be read.
  StoryPictures story;
};
MenuArt gMenuArt;
constexpr ImageFile kTitlePicture{"Pics/title.tga", ImageFormat::Tga};
constexpr ImageFile kMenuSky{"Pics/b1.jpg", ImageFormat::Jpeg};
// The files enterMainMenu loads, as handed out by mainMenuImages; keep the two in step. The story
// pictures are left out because they are read on demand.
constexpr std::array kEntryPictures{kTitlePicture, kMenuSky};

// The focus is dropped because an item number from the old page would mean a different item on the
// new one.
void openPage(int page) {
  gMainMenu.page = page;
  gMainMenu.navigation.focus = -1;
}

// The flag makes switchPending true, so the menu takes no more input while runMainMenu goes on
// stepping the fade.
void quitGame() {
  gShell.quitRequested = true;
  startFade(FadeMode::FadeOut);
}

// A left click, or Enter, Space or the controller's A.
bool chosen(const NavigationInput& input) { return takeLeftClick() || input.choose; }

// The item shown hovered on a page of items first..last, by mouse or by keys.
int hoverItems(const NavigationInput& input, int mouseItem, ItemRange items) {
  gMainMenu.hoveredItem = navigateItems(gMainMenu.navigation, mouseItem, verticalStep(input), items, gMouse);
  return gMainMenu.hoveredItem;
}

void chooseMainItem(int item) {
  CurrentGame& game = currentGame();
  switch (item) {
    case 0:
      // The campaign and Survival open the same difficulty page, so this flag is what tells them
      // apart afterwards.
      game.survival = false;
      openPage(DifficultyPage);
      break;
    case 1:
      game.survival = true;
      openPage(DifficultyPage);
      break;
    case 2:
      // Read when first opened: most visits to the title never show them.
      if (gMenuArt.story[0].name == 0) loadStoryPictures(gMenuArt.story);
      restartStory(gMainMenu.story);
      openPage(StoryMenuPage);
      break;
    case 3:
      game.survival = false;
      openPage(SavedGamesPage);
      break;
    case 4: openPage(CreditsMenuPage); break;
    default: quitGame(); break;
  }
  playOptionSelect();
}

void mainItemsInput(const NavigationInput& input) {
  const int item = hoverItems(input, itemUnderCursor(gMouse.x, gMouse.y, 0, kMenuItems - 1), {0, kMenuItems - 1});
  if (chosen(input) && item >= 0) chooseMainItem(item);
}

void difficultyInput(const NavigationInput& input) {
  const int item = hoverItems(input, itemUnderCursor(gMouse.x, gMouse.y, 1, 3), {1, 3});
  if (!chosen(input) || item < 1) return;
  // Items 1 to 3 become difficulties 0 to 2.
  currentGame().difficulty = item - 1;
  requestScreen(RaceSelect);
}

// A used slot is loaded whole or not at all: a damaged one stays on the list, is reported when
// chosen, and the game does not resume from it.
void savedGamesInput(const NavigationInput& input) {
  const int slot = hoverItems(input, slotUnderCursor(gMouse.x, gMouse.y), {0, kSlotRows - 1});
  if (!chosen(input) || slot < 0) return;
  const SlotSummaryEntry& entry = gMainMenu.slots[size_t(slot)];
  // An empty slot is ignored without a sound. A damaged one goes on to loadGame, so that choosing
  // it brings up the error message.
  if (!entry.used && !entry.damaged) return;
  playOptionSelect();
  if (loadGame(slot)) requestScreen(Playing, Switch::ResumeSaved);
  else platform::showMessage("Error", "Save Files Corrupt!");
}

void creditsInput(const NavigationInput& input) {
  if (!chosen(input)) return;
  playOptionDeselect();
  openPage(MainItemsPage);
}

void storyInput(const NavigationInput& input) {
  if (chosen(input)) clickStory(gMainMenu.story);
}

void menuInput() {
  const NavigationInput input = readNavigation(gMainMenu.navigation, gKeyboard, gController);
  // Back is handled ahead of the pages and ends the input for this frame, so a choice made in the
  // same frame does not also act on the page.
  if (input.back) {
    if (gMainMenu.page == MainItemsPage) quitGame();
    else {
      playOptionSelect();
      openPage(MainItemsPage);
    }
    return;
  }
  switch (gMainMenu.page) {
    case MainItemsPage: mainItemsInput(input); break;
    case DifficultyPage: difficultyInput(input); break;
    case SavedGamesPage: savedGamesInput(input); break;
    case CreditsMenuPage: creditsInput(input); break;
    case StoryMenuPage: storyInput(input); break;
  }
  // The page is read again because its handler may have changed it. On the main items a right
  // click does nothing here, whereas back quits from there.
  if (gMainMenu.page != MainItemsPage && takeRightClick()) {
    playOptionDeselect();
    openPage(MainItemsPage);
  }
}

bool switchPending() { return screenSwitchPending() || gShell.quitRequested; }

void advanceClocks(double step) {
  // The loop below takes off as many whole turns as a long frame has added and keeps the rest: 725
  // becomes 5.
  gMainMenu.cursorSpin += float(kCursorSpinRate * step);
  while (gMainMenu.cursorSpin >= 360.0f) gMainMenu.cursorSpin -= 360.0f;
  gMainMenu.sparkleAccumulator += float(step);
  gMainMenu.skyOffset += float(kSkyScrollRate * step);
  advancePulse(step);
  // The story advances only while it is shown. This runs between input and drawing, so a finished
  // story gives way to the main items within the same frame.
  if (gMainMenu.page == StoryMenuPage && advanceStory(gMainMenu.story, step)) openPage(MainItemsPage);
}

void placeMenuCamera() {
  applyStoredClearColor();
  enableDepthWrite();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  gluLookAt(0, 3, 18, 0, 2, 0, 0, 1, 0);
}

void drawTitle() {
  setRenderState(kImageState);
  bindTexture(gMenuArt.title.name);
  setColor(1, 1, 1, 1);
  drawRect(0, 240, 1024, 512);
}

void drawPage() {
  const int hovered = gMainMenu.hoveredItem;
  switch (gMainMenu.page) {
    case MainItemsPage:
      drawPanel(372, 38, 280, 322, kPanelAlpha);
      drawMainItems(hovered);
      break;
    case DifficultyPage:
      drawPanel(372, 140, 280, 220, kPanelAlpha);
      drawDifficultyPage(hovered);
      break;
    case SavedGamesPage:
      drawPanel(262, 80, 500, 400, kPanelAlpha);
      drawSavedGames(gMainMenu.slots, hovered);
      break;
    case StoryMenuPage: drawStoryPage(gMainMenu.story, gMenuArt.story); break;
    case CreditsMenuPage: drawCreditsPage(); break;
  }
  const int page = gMainMenu.page;
  if (page == MainItemsPage || page == SavedGamesPage || page == DifficultyPage) drawTitle();
}

void drawMenu(double step) {
  placeMenuCamera();
  // Taking off 40 rather than resetting carries the remainder over: 50 leaves 10, and the next
  // sparkle is due 40 units later. A frame emits one at most, so after a long frame that leaves
  // 200, the following frames work off the surplus one by one.
  if (gMainMenu.sparkleAccumulator > 49) {
    emitMenuSparkle(gMouse.x, gMouse.y);
    gMainMenu.sparkleAccumulator -= 40;
  }
  updateMenuSparkles(step);
  enterOverlay();
  // Painted from back to front, with the pointer last so that it lies over the page and the
  // sparkles.
  drawScrollingSky(gMainMenu.skyOffset);
  drawPage();
  drawMenuSparkles();
  drawPointer(gMouse.x, gMouse.y, PointerStyle::Spinning, gMainMenu.cursorSpin);
  leaveOverlay();
}

}  // namespace

void readSlotSummary() {
  // The check comes before the message, so whatever it reports is told on the same visit.
  checkSaveSlots(gMainMenu.slots);
  tellNewFileProblems();
}

void enterMainMenu() {
  audio::changeMusic(audio::kMenuMusicFile, audio::MusicTrack::Menu);
  gMainMenu.hoveredItem = 0;
  gMainMenu.navigation = MenuNavigation{};
  openPage(MainItemsPage);
  // Each entry puts the race back to this side, so one picked for an earlier game does not carry
  // over.
  currentGame().race = Vudariian;
  readSlotSummary();
  loadTexture(gMenuArt.title, kTitlePicture);
  // A level's sky must never show behind the menu.
  loadTexture(gArt.sky, kMenuSky);
  // The same colour as the cleared background, so that fogged things fade into it; change both
  // together.
  const GLfloat fog[4] = {0.01f, 0.01f, 0.1f, 1};
  setFog(GL_LINEAR, fog, 0, 150, 0.2f);
  setClearColor(0.01f, 0.01f, 0.1f, 1);
  gMainMenu.cursorSpin = 0;
  gMainMenu.sparkleAccumulator = 0;
  gMainMenu.skyOffset = 0;
}

void runMainMenu() {
  pollInput();
  audio::setListener(gPlayer.position.x, gPlayer.position.y);
  // Only pages with items set this again, so nothing is highlighted on the others or while a
  // switch is pending.
  gMainMenu.hoveredItem = -1;
  if (!switchPending()) menuInput();
  const double step = gFrameClock.frameStep;
  advanceClocks(step);
  drawMenu(step);
  stepFade(step);
}

std::span<const ImageFile> mainMenuImages() { return kEntryPictures; }

// Frees the menu's own pictures only; the sky loaded on entry is held in gArt and stays.
void leaveMainMenu() {
  releaseTexture(gMenuArt.title);
  releaseStoryPictures(gMenuArt.story);
}
