/*
 * Shows the outcome of a Survival run, takes the pilot's name if the run made a list, and then
 * offers the way on. Entering reads the lists, ranks the run into them and resets the screen's
 * state; each frame then reads input, draws and edits the name; leaving writes the lists.
 * gSurvivalResult carries the state between these steps, and its nameDone flag decides whether
 * keys go to the name or to the choices. The lists are changed in memory while the name is typed,
 * so they must be read before ranking and written after the last edit.
 */
#include "frontend/survival_result.h"

#include <cstring>
#include <string>
#include <string_view>

#include "assets/font.h"
#include "assets/text.h"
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
#include "frontend/file_problem_message.h"
#include "frontend/menu_drawing.h"
#include "frontend/survival_result_name.h"
#include "platform/gl.h"
#include "platform/message_box.h"
#include "render/primitives.h"

SurvivalResultScreen gSurvivalResult;

namespace {

constexpr RenderState kTextState{false, true,  true, false, false, false, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                 false, GL_CCW};
constexpr double kSkyScrollRate = 0.003;
constexpr float kPanelAlpha = 0.4f;
// The two columns are the centres of the list panels: 92 + 350 / 2 = 267 and 582 + 350 / 2 = 757.
// The choices at the top use them too.
constexpr int kEscapeColumn = 267;
constexpr int kKillerColumn = 757;

struct Colour {
  float red, green, blue;
};
constexpr Colour kWhite{1, 1, 1};
constexpr Colour kRed{1, 0.2f, 0.2f};
constexpr Colour kYellow{1, 1, 0.2f};

struct SideLine {
  const char* text;
  Colour colour;
};
// Indexed by the side number stored in an entry, so the order has to follow the race values.
constexpr SideLine kSideLines[RaceCount] = {{"Race: Earth", {0.2f, 0.2f, 1}},
                                            {"Race: Vudariian", {0.2f, 1, 0.2f}},
                                            {"Race: Black Faith", {1, 1, 0.2f}},
                                            {"Race: Lords of Polis", {1, 0.2f, 0.2f}}};

struct HoverBox {
  float x, y, w, h;
};
// The pointer's hot spot is 16 left of and 32 above the mouse position.
constexpr HoverBox kChoiceBoxes[2] = {{197, 708, 140, 30}, {717, 708, 80, 30}};

void colour(const Colour& c) { setColor(c.red, c.green, c.blue, 1); }

// Whole seconds as minutes, tens of seconds and seconds.
struct Clock {
  int minutes, tens, seconds;
};
// Tens and units are kept apart so that a zero is printed: 65.9 seconds is cut to 65 and gives 1,
// 0 and 5, shown as 1:05.
Clock clockOf(float seconds) {
  const int whole = int(seconds);
  return {whole / 60, whole % 60 / 10, whole % 10};
}

// The length is bounded by the array, so a name that fills it without a terminator is still read
// correctly. The view points into the entry and must not outlive it.
std::string_view entryName(const HighScoreEntry& entry) {
  return {entry.name.data(), strnlen(entry.name.data(), entry.name.size())};
}

// True from entering with a placed run until the name is confirmed; a run that made no list never
// types.
bool typing() { return gSurvivalResult.places.onAnyList() && !gSurvivalResult.nameDone; }

void drawSummary() {
  const CurrentGame& game = currentGame();
  const FontSet& fonts = gameFonts();
  colour(kRed);
  printCentred(fonts, LargeFont, 512, 703, 1.5f, "Kills: %d", game.score);
  const Clock t = clockOf(game.survivalSeconds);
  colour(kWhite);
  printCentred(fonts, SmallFont, 512, 653, 1.5f, "Time Survived - %d:%d%d", t.minutes, t.tens, t.seconds);
  if (gSurvivalResult.places.onAnyList()) {
    // The line pulses only while the name is open: a pulse of 0.4 gives a scale of 1.1, and a
    // confirmed name rests at 1.
    const float scale = gSurvivalResult.nameDone ? 1.0f : 1.0f + gPlay.pulse * 0.25f;
    colour(kYellow);
    const std::string_view name = gSurvivalName.view();
    // The name is a view with a length, so the precision limits what is printed; it has to be
    // passed as an int.
    printCentred(fonts, SmallFont, 512, 608, scale, "Great Job! Enter your Name: %.*s", int(name.size()), name.data());
  } else {
    colour(kYellow);
    printCentred(fonts, SmallFont, 512, 608, 1.0f, "Sorry, you did not make the high score lists this time...");
  }
}

void drawList(const HighScoreList& list, int x, int ownPlace) {
  const FontSet& fonts = gameFonts();
  for (int place = 0; place < kHighScorePlaces; ++place) {
    const HighScoreEntry& entry = list[std::size_t(place)];
    // A side outside the table falls back to the first row instead of indexing past the end.
    const SideLine& side = kSideLines[entry.side >= 0 && entry.side < RaceCount ? entry.side : 0];
    colour(side.colour);
    // Places are 40 apart, with the name 18 below its side: the first at 470 and 452, the second
    // at 430 and 412.
    printCentred(fonts, SmallFont, x, 470 - 40 * place, 0.7f, "%s", side.text);
    // The run's own row is red only during typing and turns white once the name is confirmed.
    colour(place == ownPlace && typing() ? kRed : kWhite);
    const Clock t = clockOf(entry.time);
    const std::string_view name = entryName(entry);
    printCentred(fonts, SmallFont, x, 452 - 40 * place, 0.8f, "%.*s - time - %d:%d%d - kills - %d", int(name.size()),
                 name.data(), t.minutes, t.tens, t.seconds, entry.kills);
  }
}

void drawLists() {
  const FontSet& fonts = gameFonts();
  colour(kWhite);
  printCentred(fonts, LargeFont, kEscapeColumn, 520, 0.8f, "Best Escape Artists");
  printCentred(fonts, LargeFont, kKillerColumn, 520, 0.8f, "Best Killers");
  drawList(gHighScores.escapeArtists, kEscapeColumn, gSurvivalResult.places.escape);
  drawList(gHighScores.killers, kKillerColumn, gSurvivalResult.places.killer);
}

void drawChoices(int shown) {
  const FontSet& fonts = gameFonts();
  colour(shown == TryAgainChoice ? kRed : kWhite);
  printCentred(fonts, LargeFont, kEscapeColumn, 723, 0.8f, "Try Again");
  colour(shown == ExitChoice ? kRed : kWhite);
  printCentred(fonts, LargeFont, kKillerColumn, 723, 0.8f, "Exit");
}

// Painted from back to front: sky, panels, texts and the pointer last, so that it lies over
// everything. The text state is set after the panels because the summary and the lists rely on it.
void drawScreen(int shown) {
  enterOverlay();
  drawScrollingSky(gSurvivalResult.skyScroll);
  drawPanel(92, 60, 350, 500, kPanelAlpha);
  drawPanel(582, 60, 350, 500, kPanelAlpha);
  drawPanel(172, 580, 680, 168, kPanelAlpha);
  setRenderState(kTextState);
  drawSummary();
  drawLists();
  if (gSurvivalResult.nameDone) drawChoices(shown);
  drawPointer(gMouse.x, gMouse.y, PointerStyle::Tilted);
  leaveOverlay();
}

// The run's own entries follow the name as it is typed.
void copyNameIntoLists() {
  const RunPlaces& places = gSurvivalResult.places;
  const std::string_view name = gSurvivalName.view();
  // The run may stand on one list or on both, so each place is checked by itself before it is used
  // as an index.
  if (places.escape < kNoPlace) setHighScoreName(gHighScores.escapeArtists[std::size_t(places.escape)], name);
  if (places.killer < kNoPlace) setHighScoreName(gHighScores.killers[std::size_t(places.killer)], name);
}

// A confirmation copies nothing, because each edit has already been copied into the lists.
void noteNameResult(NameKeyResult result) {
  if (result == NameKeyResult::Confirmed) gSurvivalResult.nameDone = true;
  if (result == NameKeyResult::Edited) copyNameIntoLists();
}

// The text typed this frame goes to the name, then every key press (each as often as it was
// pressed, in scan-code order) edits or confirms it; the controller's A button confirms it too.
void typeName(bool padConfirmed) {
  // Text goes first, so letters and an Enter arriving in the same frame both count, and a
  // Backspace in that frame removes the newest letter.
  noteNameResult(typeNameText(gSurvivalName, typedText(), gameFonts().fonts[SmallFont].table));
  for (int code = 0; code < KeyboardState::CodeCount; ++code)
    for (int press = 0; press < gKeyboard.pressCount(code); ++press) noteNameResult(typeNameKey(gSurvivalName, code));
  if (padConfirmed) gSurvivalResult.nameDone = true;
}

void choose(int choice) {
  if (choice == TryAgainChoice) requestScreen(Playing);  // a new Survival game, same side and difficulty
  if (choice == ExitChoice) requestScreen(MainMenu);
}

// Once the name is done: the pointer, the keys and the controller pick "Try Again" or "Exit";
// Escape (or B) leaves for the main menu. Returns the choice shown hovered.
int pickChoice(const NavigationInput& input) {
  const int mouseChoice = resultChoiceAt(gMouse.x, gMouse.y);
  // Both axes are added into one step, so the choices can be walked sideways as well as up and
  // down.
  const int shown = navigateItems(gSurvivalResult.navigation, mouseChoice, sidewaysStep(input) + verticalStep(input),
                                  {TryAgainChoice, ExitChoice}, gMouse);
  // At most one action a frame. A click acts on the box under the pointer and not on the
  // highlighted choice; a click beside both boxes falls through to the keys.
  if (takeLeftClick() && mouseChoice != NoChoice) choose(mouseChoice);
  else if (input.choose && shown != NoChoice) choose(shown);
  else if (input.back) choose(ExitChoice);  // Escape or B
  return shown;
}

}  // namespace

// Works on the shifted hot spot: a mouse at (213, 676) becomes (197, 708), the corner of the first
// box. The edges count as inside.
int resultChoiceAt(float mouseX, float mouseY) {
  const float x = mouseX - 16;
  const float y = mouseY + 32;
  for (int choice = TryAgainChoice; choice <= ExitChoice; ++choice) {
    const HoverBox& box = kChoiceBoxes[choice];
    if (x >= box.x && x <= box.x + box.w && y >= box.y && y <= box.y + box.h) return choice;
  }
  return NoChoice;
}

// The order matters: the lists are read before the run is ranked, and the screen is reset before
// its places are filled in, since the reset would wipe them.
void enterSurvivalResult() {
  setClearColor(0, 0, 0, 1);
  readHighScores();
  tellNewFileProblems();
  const CurrentGame& game = currentGame();
  const SurvivalRun run{game.score, game.survivalSeconds, int(game.race)};
  gSurvivalResult = SurvivalResultScreen{};
  // The run is ranked with the name typed last, because an Enter pressed at once confirms without
  // copying any name into the lists.
  gSurvivalResult.places = rankRun(gHighScores, run, gSurvivalName.view());
  // Without a place there is nothing to type, so the choices are open from the first frame.
  gSurvivalResult.nameDone = !gSurvivalResult.places.onAnyList();
  offerLastName(gSurvivalName);
  // Keys held from the mission (thrust, fire) type nothing: the entry reads only new presses.
  consumeHeldInput();
}

void runSurvivalResult() {
  const double step = gFrameClock.frameStep;
  advancePulse(step);
  audio::setListener(gPlayer.position.x, gPlayer.position.y);
  gSurvivalResult.skyScroll += float(kSkyScrollRate * step);
  pollInput();
  // The controller's A: down now, and not at the navigation's last read.
  const bool padChooseBefore = gSurvivalResult.navigation.choose;
  const NavigationInput input = readNavigation(gSurvivalResult.navigation, gKeyboard, gController);
  // Compares the state before and after the read, so holding A confirms once and not on every
  // frame.
  const bool padConfirmed = gSurvivalResult.navigation.choose && !padChooseBefore;
  // The name takes the keys until it is confirmed; only then do they choose.
  const bool wasTyping = typing();
  int shown = NoChoice;
  if (!wasTyping) shown = pickChoice(input);
  enableDepthWrite();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  gluLookAt(0, 3, 18, 0, 2, 0, 0, 1, 0);
  drawScreen(shown);
  // Follows the typing state from the start of the frame, so the Enter that confirms the name
  // cannot also pick a choice in that frame. The edits show at the next draw.
  if (wasTyping) typeName(padConfirmed);
  stepFade(step);
}

void leaveSurvivalResult() {
  std::string why;
  // A failed save is only reported; the screen is left all the same.
  if (!writeHighScores(&why)) platform::showMessage("Error", ("Could not save the high scores: " + why).c_str());
}
