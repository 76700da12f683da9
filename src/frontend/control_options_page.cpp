// The control options of the pause menu: the control type, the turning rate, the four movement
// keys and, on a second view, the fire, secondary, bonus-change and pause keys. Every change is
// kept in the player's settings file.
#include <cmath>
#include <string>

#include "assets/font.h"
#include "assets/text.h"
#include "core/gameplay_state.h"
#include "core/input.h"
#include "core/keyboard_state.h"
#include "frontend/key_bindings.h"
#include "frontend/menu_sounds.h"
#include "frontend/pause_layout.h"
#include "frontend/pause_menu.h"
#include "frontend/pause_pages.h"
#include "persist/settings.h"

namespace {

// The main view's controls; the rotation speed shows with the keyboard-or-joystick type only.
enum ControlId : int { TypeBox, RotationSpeed, ForwardBox, LeftBox, RightBox, BackBox, ActionKeysBox, ControlIdCount };
// The second view's controls: the four action keys, then the way back.
inline constexpr int kActionRows = KeyBindingCount - kFirstActionBinding;
// The way back takes the index right after the last action row, so 0 to kActionBackRow covers the
// whole second view. With four action rows, Back is row 4.
inline constexpr int kActionBackRow = kActionRows;

constexpr Box kTypeBox{482.67f, 569, 400, 30};
constexpr Box kActionKeysBox{482.67f, 629, 400, 30};
constexpr float kSliderX = 582.67f;
constexpr float kSliderY = 214.0f;
constexpr float kSliderHeight = 30.0f;
constexpr float kTurnRateStep = 0.01f;

// The movement arrows: hit box, arrow centre and turn, in binding order (forward, left, right,
// back).
struct MovementArrow {
  Box box;
  float x, y, angle;
};
// The array index is the binding number. mainTargetAt adds it to ForwardBox and pressMain
// subtracts ForwardBox again, so ForwardBox to BackBox must stay consecutive and in the same order
// as these entries.
constexpr MovementArrow kMovementArrows[kFirstActionBinding] = {{{620, 464, 120, 80}, 680, 480, 0},
                                                                {{436, 404, 180, 60}, 600, 420, 90},
                                                                {{744, 404, 180, 60}, 760, 420, -90},
                                                                {{620, 294, 120, 80}, 680, 360, 180}};

constexpr float kActionRowTop = 584.0f;
constexpr float kActionRowSpacing = 60.0f;
// Indexed by binding number minus kFirstActionBinding, so a change in the order of the action
// bindings needs the same change here.
constexpr const char* kActionNames[kActionRows] = {"Main Weapon", "Secondary Weapon", "Change Bonus Weapon", "Pause"};

bool keyboardType() { return gInputSettings.controlType == 0; }

// The main view's controls in key order.
int visibleControls(ControlId* ids) {
  // The caller's array must have room for ControlIdCount entries. An index is a position in this
  // filtered list, not a ControlId: ForwardBox is index 2 with the keyboard type but 1 with the
  // mouse type, where RotationSpeed drops out.
  int count = 0;
  for (int id = 0; id < ControlIdCount; ++id)
    if (id != RotationSpeed || keyboardType()) ids[count++] = ControlId(id);
  return count;
}

// Turns a list index back into a control. ControlIdCount stands for "no control", which pressMain
// ignores.
ControlId controlAt(int index) {
  ControlId ids[ControlIdCount];
  const int count = visibleControls(ids);
  return index >= 0 && index < count ? ids[index] : ControlIdCount;
}

// The inverse of controlAt, or -1 for a control that the current type hides.
int indexOf(ControlId id) {
  ControlId ids[ControlIdCount];
  const int count = visibleControls(ids);
  for (int i = 0; i < count; ++i)
    if (ids[i] == id) return i;
  return -1;
}

// Rows run downwards in 60 unit steps: row 0 at 584, row 3 at 404 and Back, row 4, at 344.
float actionRowY(int row) { return kActionRowTop - kActionRowSpacing * float(row); }
// Starts 15 below the text position, so row 0 spans 569 to 599 and row 1 spans 509 to 539. The gap
// between rows keeps a point from falling into two of them.
Box actionRowBox(int row) { return {482.67f, actionRowY(row) - 15.0f, 400, 30}; }

// Seven controls with the keyboard type, six with the mouse type, and the action rows plus Back on
// the second view. It must agree with the indexes that controlsTargetAt returns and actOnControls
// accepts.
int controlsCount() {
  ControlId ids[ControlIdCount];
  return gPauseMenu.actionKeysShown ? kActionRows + 1 : visibleControls(ids);
}

PageTarget mainTargetAt(PointerPoint raised) {
  if (boxHolds(kTypeBox, raised)) return {indexOf(TypeBox)};
  // The slider is drawn for the keyboard type only. Without this test its arrows would still be
  // hit with the mouse type, where indexOf(RotationSpeed) is -1.
  if (keyboardType()) {
    if (boxHolds(decreaseArrowBox(kSliderX, kSliderY), raised)) return {indexOf(RotationSpeed), ControlPart::Decrease};
    if (boxHolds(increaseArrowBox(kSliderX, kSliderY), raised)) return {indexOf(RotationSpeed), ControlPart::Increase};
  }
  for (int binding = 0; binding < kFirstActionBinding; ++binding)
    if (boxHolds(kMovementArrows[binding].box, raised)) return {indexOf(ControlId(ForwardBox + binding))};
  if (boxHolds(kActionKeysBox, raised)) return {indexOf(ActionKeysBox)};
  return {};
}

PageTarget controlsTargetAt(float mouseX, float mouseY) {
  const PointerPoint raised = raisedPointerPoint(mouseX, mouseY);
  if (!gPauseMenu.actionKeysShown) return mainTargetAt(raised);
  for (int row = 0; row <= kActionBackRow; ++row)
    if (boxHolds(actionRowBox(row), raised)) return {row};
  return {};
}

// The turning rate stays on the hundredths between 0.07 and 0.17.
float steppedTurnRate(float rate, ControlPart part) {
  // The limits lie between two hundredths so that float error cannot let an extra step through:
  // 0.08 passes 0.079 and goes to 0.07, which then stops. Likewise 0.16 goes up to 0.17, which is
  // no longer below 0.163.
  if (part == ControlPart::Decrease && rate > 0.079f) rate -= kTurnRateStep;
  if (part == ControlPart::Increase && rate < 0.163f) rate += kTurnRateStep;
  // Rounding drops the error that repeated additions would build up, so the stored rate is again
  // the float nearest to a whole hundredth.
  return std::round(rate * 100.0f) / 100.0f;
}

// Waits for a new key for the binding. Whatever is held now (the Enter that chose it) cannot be
// taken: only a key pressed from now on.
void selectBinding(int binding) {
  gPauseMenu.selectedBinding = binding;
  consumeHeldInput();
}

void showActionKeys(bool shown) {
  PauseMenu& menu = gPauseMenu;
  menu.actionKeysShown = shown;
  // A binding still awaiting its key is dropped on a change of view, because captureSelectedKey
  // does not check which view is open and would go on waiting.
  menu.selectedBinding = -1;
  // The two views number their controls differently, so a focus in use is moved: to the first row
  // on the way in, and back to the entry that opened the view on the way out. A negative focus
  // stays as it is.
  if (menu.pageNavigation.focus >= 0) menu.pageNavigation.focus = shown ? 0 : indexOf(ActionKeysBox);
}

// What a press on a control did.
enum class Press { Ignored, Taken, SettingChanged };

Press pressMain(ControlId id, ControlPart part) {
  const bool whole = part == ControlPart::Whole;
  if (id == RotationSpeed) {
    // The slider reacts through its two arrows only; each of the other controls accepts only a
    // press on the whole.
    if (whole) return Press::Ignored;
    gInputSettings.rotationSpeed = steppedTurnRate(gInputSettings.rotationSpeed, part);
    return Press::SettingChanged;
  }
  if (!whole || id == ControlIdCount) return Press::Ignored;
  if (id == TypeBox) {
    // TypeBox is index 0 in both lists, so a focus on it survives the switch although the indexes
    // behind it shift by one.
    gInputSettings.controlType = keyboardType() ? 1 : 0;
    return Press::SettingChanged;
  }
  if (id == ActionKeysBox) showActionKeys(true);
  else selectBinding(id - ForwardBox);
  // Choosing a binding changes no setting yet, so nothing is saved here; captureSelectedKey saves
  // once the new key has arrived.
  return Press::Taken;
}

Press pressActionRow(int row, ControlPart part) {
  if (part != ControlPart::Whole || row < 0 || row > kActionBackRow) return Press::Ignored;
  if (row == kActionBackRow) showActionKeys(false);
  else selectBinding(kFirstActionBinding + row);
  return Press::Taken;
}

void actOnControls(PageTarget target) {
  // The second view uses the index directly as its row, while the main view must translate it,
  // since its list depends on the control type.
  const Press press = gPauseMenu.actionKeysShown ? pressActionRow(target.control, target.part)
                                                 : pressMain(controlAt(target.control), target.part);
  if (press == Press::Ignored) return;
  playOptionSelect();
  if (press == Press::SettingChanged) saveSettings();
}

bool controlsBack() {
  PauseMenu& menu = gPauseMenu;
  // Undoes one layer per call: first the wait for a key, then the second view. False means nothing
  // was left to undo on this page.
  if (menu.selectedBinding >= 0) {
    menu.selectedBinding = -1;
    return true;
  }
  if (!menu.actionKeysShown) return false;
  showActionKeys(false);
  return true;
}

// The arrows and labels of a binding: red while shown, blinking while awaiting its new key.
void setBindingColour(bool shown, bool selected, float alpha) {
  // Red wins over blinking when a binding is both shown and awaiting its key. The alpha applies to
  // the red only; the other two colours set their own.
  if (shown) setPauseColour(1, 0.2f, 0.2f, alpha);
  else if (selected) setPauseColour(1, 1, 0.2f, gPlay.pulse + 0.5f);
  else setPauseColour(1, 1, 1, 1);
}

void drawMovementBindings(PageTarget shown) {
  const FontSet& fonts = gameFonts();
  for (int binding = 0; binding < kFirstActionBinding; ++binding) {
    const MovementArrow& arrow = kMovementArrows[binding];
    const bool isShown = showsWhole(shown, indexOf(ControlId(ForwardBox + binding)));
    setBindingColour(isShown, gPauseMenu.selectedBinding == binding, 0.5f);
    drawPauseArrow(arrow.x, arrow.y, arrow.angle);
    setBindingColour(isShown, gPauseMenu.selectedBinding == binding, 1.0f);
    const std::string key(gKeyboard.keyName(boundKey(binding), true));
    switch (binding) {
      case ForwardBinding: printCentred(fonts, LargeFont, 680, 520, 1.0f, "%s/Up", key.c_str()); break;
      case LeftBinding: printRight(fonts, LargeFont, 560, 420, 1.0f, "%s/Left", key.c_str()); break;
      case RightBinding: printLeftLarge(fonts, 800, 420, 1.0f, "%s/Right", key.c_str()); break;
      default: printCentred(fonts, LargeFont, 680, 320, 1.0f, "%s/Down", key.c_str()); break;
    }
  }
}

struct HelpLines {
  const char* lines[4];
};
constexpr HelpLines kKeyboardHelp = {{"Main Weapon: Space or Left Mouse", "Secondary Weapon: Right Conrol or Mouse",
                                      "Change Bonus Weapon:", "-Enter, Q, or Middle Mouse Button"}};
constexpr HelpLines kMouseHelp = {{"Main Weapon: Left Mouse Button", "Secondary Weapon: Right Mouse Button",
                                   "Change Bonus Weapon:", "-Middle Mouse Button, Q, or Enter"}};

// The weapon help of the control type; once the action keys are rebound it names the new keys.
void drawWeaponHelp() {
  // The keyboard type starts lower, at 184, to stay below the rotation slider at 214. The mouse
  // type has no slider and starts at 264.
  const float top = keyboardType() ? 184.0f : 264.0f;
  const HelpLines& help = keyboardType() ? kKeyboardHelp : kMouseHelp;
  std::string lines[4] = {help.lines[0], help.lines[1], help.lines[2], help.lines[3]};
  if (!actionKeysAreDefaults()) {
    const std::string fire = actionKeyLabel(boundKey(FireBinding));
    const std::string secondary = actionKeyLabel(boundKey(SecondaryBinding));
    const std::string bonus = actionKeyLabel(boundKey(BonusChangeBinding));
    if (keyboardType()) {
      lines[0] = "Main Weapon: " + fire + " or Left Mouse";
      lines[1] = "Secondary Weapon: " + secondary + " or Mouse";
      lines[3] = "-" + bonus + ", Q, or Middle Mouse Button";
    } else {
      // Only this line of the mouse help names a key; its first two lines name mouse buttons and
      // stay unchanged.
      lines[3] = "-Middle Mouse Button, Q, or " + bonus;
    }
  }
  setPauseTextColour(false);
  for (int i = 0; i < 4; ++i)
    printCentred(gameFonts(), LargeFont, int(kPageCentreX), int(top - 40.0f * float(i)), 0.6f, "%s", lines[i].c_str());
}

void drawKeyPrompt(const char* first, const char* second) {
  setPauseTextColour(true);
  printCentred(gameFonts(), LargeFont, int(kPageCentreX), 184, 1.0f, "%s", first);
  printCentred(gameFonts(), LargeFont, int(kPageCentreX), 134, 1.0f, "%s", second);
}

// Takes the awaited key once one is pressed. The press that bound the key acts no further (a new
// pause key would close the menu at once): the key acts only once released and pressed again.
void captureSelectedKey() {
  PauseMenu& menu = gPauseMenu;
  // The selection is tested first because -1 is no binding that captureBinding could be asked for.
  if (menu.selectedBinding < 0 || !captureBinding(menu.selectedBinding)) return;
  playOptionSelect();
  menu.selectedBinding = -1;
  consumeHeldInput();
  saveSettings();
}

void drawMainView(PageTarget shown) {
  const FontSet& fonts = gameFonts();
  setPauseTextColour(showsWhole(shown, indexOf(ActionKeysBox)));
  printCentred(fonts, LargeFont, int(kPageCentreX), 644, 0.8f, "Weapon and Pause Keys");
  setPauseTextColour(showsWhole(shown, indexOf(TypeBox)));
  printCentred(fonts, LargeFont, int(kPageCentreX), 584, 1.0f, "%s",
               keyboardType() ? "Control Type: Keyboard or Joystick" : "Control Type: Keyboard and Mouse");
  if (keyboardType()) {
    setPauseTextColour(false);
    printCentred(fonts, LargeFont, int(kPageCentreX), 270, 1.0f, "Rotation Speed");
    // Maps the rate onto a slider position from 0 to 200: 0.07 gives 0, 0.12 gives 100 and 0.17
    // gives 200.
    drawPauseSlider(kSliderX, kSliderY, kSliderHeight, (gInputSettings.rotationSpeed - 0.07f) * 10.0f * 200.0f);
    const int rotation = indexOf(RotationSpeed);
    drawArrowPair(kSliderX, kSliderY, showsPart(shown, rotation, ControlPart::Decrease),
                  showsPart(shown, rotation, ControlPart::Increase));
  }
  drawMovementBindings(shown);
  // The prompt takes the place of the help, as both are printed in the same area of the page.
  if (gPauseMenu.selectedBinding < 0) drawWeaponHelp();
  else drawKeyPrompt("Enter new Movement", "Key from the Keyboard");
}

void drawActionView(PageTarget shown) {
  const FontSet& fonts = gameFonts();
  setPauseColour(1, 1, 0.2f);
  printCentred(fonts, LargeFont, int(kPageCentreX), 684, 1.0f, "Weapon and Pause Keys");
  for (int row = 0; row < kActionRows; ++row) {
    const int binding = kFirstActionBinding + row;
    setBindingColour(showsWhole(shown, row), gPauseMenu.selectedBinding == binding, 1.0f);
    printCentred(fonts, LargeFont, int(kPageCentreX), int(actionRowY(row)), 0.8f, "%s: %s", kActionNames[row],
                 actionKeyLabel(boundKey(binding)).c_str());
  }
  setPauseTextColour(showsWhole(shown, kActionBackRow));
  printCentred(fonts, LargeFont, int(kPageCentreX), int(actionRowY(kActionBackRow)), 0.8f, "Back");
  if (gPauseMenu.selectedBinding >= 0) drawKeyPrompt("Press the new key", "for this action");
}

void controlsFrame(PageTarget shown) {
  usePauseTextState();
  if (gPauseMenu.actionKeysShown) drawActionView(shown);
  else drawMainView(shown);
  // Runs after the drawing, so the frame that receives the key still shows the prompt and the new
  // name appears with the next one.
  captureSelectedKey();
}

}  // namespace

// The page's functions are private to this file and are reached through this table. Targets,
// counts and presses share one index numbering, so a control added to one function must be added
// to the others too.
const PausePage kControlsPausePage = {controlsCount, controlsTargetAt, actOnControls, controlsFrame, controlsBack};
