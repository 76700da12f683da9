// The save and load pages of the pause menu: the six saved-game slots. Saving is for campaign
// games only; a loaded game goes on from its own mission once the picture is dark. A damaged slot
// is shown as such; saving over it asks first, and loading it only says that it is damaged.
#include <string>
#include <utility>

#include "assets/font.h"
#include "assets/text.h"
#include "core/current_game.h"
#include "core/screens.h"
#include "frontend/menu_pages.h"
#include "frontend/menu_sounds.h"
#include "frontend/pause_layout.h"
#include "frontend/pause_menu.h"
#include "frontend/pause_pages.h"
#include "platform/message_box.h"

namespace {

constexpr int kRowsX = 682;
constexpr int kDifficultyX = 894;

int slotControls() { return currentGame().survival ? 0 : kSaveSlots; }

PageTarget slotAt(float mouseX, float mouseY) {
  if (currentGame().survival) return {};
  const PointerPoint point = pointerPoint(mouseX, mouseY);
  for (int row = 0; row < kSaveSlots; ++row)
    if (boxHolds(pauseSlotBox(row), point)) return {row};
  return {};
}

bool chosenRow(PageTarget target) {
  return target.part == ControlPart::Whole && target.control >= 0 && target.control < kSaveSlots;
}

// The damaged row the player was asked about ("Save Over It?"): choosing it again saves over it.
// The question lapses once another row (or none) is shown, and Escape or B takes it back.
int gOverwriteAsked = -1;

void saveInto(PageTarget target) {
  if (!chosenRow(target)) return;
  playOptionSelect();
  const int row = target.control;
  if (gPauseMenu.slots[std::size_t(row)].damaged && gOverwriteAsked != row) {
    gOverwriteAsked = row;
    return;
  }
  gOverwriteAsked = -1;
  std::string why;
  if (!saveGame(row, &why)) platform::showMessage("Error", ("Could not save: " + why).c_str());
  readPauseSlotSummary();
}

bool takeBackQuestion() { return std::exchange(gOverwriteAsked, -1) >= 0; }

// A slot that cannot be read is reported and changes nothing: the mission goes on.
void loadFrom(PageTarget target) {
  const SlotSummaryEntry* slot = chosenRow(target) ? &gPauseMenu.slots[std::size_t(target.control)] : nullptr;
  if (!slot || !(slot->used || slot->damaged)) return;
  playOptionSelect();
  if (!loadGame(target.control)) {
    platform::showMessage("Error", "Save Files Corrupt!");
    return;
  }
  requestScreen(Playing, Switch::ResumeSaved);
}

void drawRow(int row, bool hovered, bool loading) {
  const SlotSummaryEntry& slot = gPauseMenu.slots[std::size_t(row)];
  const int y = int(pauseSlotTextY(row));
  if (!loading && row == gOverwriteAsked) {
    setPauseTextColour(true);
    printCentred(gameFonts(), LargeFont, kRowsX, y, 1.0f, "Save Over It?");
    return;
  }
  if (slot.damaged) {
    const SlotColour colour = damagedSlotColour(hovered);
    setPauseColour(colour.r, colour.g, colour.b);
    printCentred(gameFonts(), LargeFont, kRowsX, y, 1.0f, "%s", kDamagedSlotLabel);
    return;
  }
  if (!slot.used && loading) setPauseColour(0.4f, 0.4f, 0.4f);
  else setPauseTextColour(hovered);
  if (!slot.used) {
    printCentred(gameFonts(), LargeFont, kRowsX, y, 1.0f, "EMPTY");
    return;
  }
  printCentred(gameFonts(), LargeFont, kRowsX, y, 1.0f, "%s", slotLabel(slot).c_str());
  const SlotColour colour = slotDifficultyColour(slot.difficulty);
  setPauseColour(colour.r, colour.g, colour.b);
  printCentred(gameFonts(), LargeFont, kDifficultyX, y, 1.0f, "%s", slotDifficultyLabel(slot.difficulty));
}

void drawSlotPage(PageTarget shown, bool loading) {
  usePauseTextState();
  if (currentGame().survival) {
    setPauseTextColour(false);
    printCentred(gameFonts(), SmallFont, 682, 384, 1.0f, "%s",
                 loading ? "Cannot Load During Survival Game!" : "Cannot Save During Survival Game!");
    return;
  }
  setPauseColour(1, 1, 0.2f);
  printCentred(gameFonts(), LargeFont, kRowsX, 600, 0.8f, "%s", loading ? "Load Game" : "Save Game");
  for (int row = 0; row < kSaveSlots; ++row) drawRow(row, showsWhole(shown, row), loading);
}

void saveFrame(PageTarget shown) {
  if (gOverwriteAsked >= 0 && !showsWhole(shown, gOverwriteAsked)) gOverwriteAsked = -1;
  drawSlotPage(shown, false);
}
void loadFrame(PageTarget shown) {
  gOverwriteAsked = -1;  // the save page has been left
  drawSlotPage(shown, true);
}

}  // namespace

const PausePage kSavePausePage = {slotControls, slotAt, saveInto, saveFrame, takeBackQuestion};
const PausePage kLoadPausePage = {slotControls, slotAt, loadFrom, loadFrame};
