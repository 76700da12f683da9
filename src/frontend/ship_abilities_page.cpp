// The Ship Abilities page of the pause menu: the ship level, the unspent attribute points and
// the five attributes, each with a bar and minus and plus buttons that move a point (not in a
// Survival game).
#include "assets/font.h"
#include "assets/text.h"
#include "combat/experience.h"
#include "combat/player_ship.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "frontend/pause_layout.h"
#include "frontend/pause_pages.h"

namespace {

// The count abilityControls reports, and the limit of valid control numbers for moveAbilityPoint.
constexpr int kRows = 5;
// The bar is 200 long, so starting 100 left of the centre centres it on the page.
constexpr float kBarX = kPageCentreX - 100.0f;
constexpr float kBarHeight = 30.0f;
constexpr float kBarLength = 200.0f;
// The level that fills the bar.
constexpr float kTopLevel = 8.0f;

// One control of the page. The format must keep exactly one %d, since the frame passes it a single
// int. Each label stands 58 above its bar, and the rows are 80 apart.
struct AbilityRow {
  Attribute attribute;
  const char* format;
  float textY;
  float barY;
};
// The row index is the control number in hit testing, moving and drawing alike, so reordering the
// rows changes all three together.
constexpr AbilityRow kAbilityRows[kRows] = {
    {ArmourAttribute, "Armor Level (increase hp): %d", 484, 426},
    {ShieldAttribute, "Shield Level (increase shield hp): %d", 404, 346},
    {EngineAttribute, "Engine Level (increase acc. and top speed): %d", 324, 266},
    {Weapon1Attribute, "Weapon 1 Level (increase weapon 1 abilities): %d", 244, 186},
    {Weapon2Attribute, "Weapon 2 Level (increase secondary abilities ): %d", 164, 106},
};

int abilityControls() { return kRows; }

PageTarget abilityTargetAt(float mouseX, float mouseY) {
  const PointerPoint raised = raisedPointerPoint(mouseX, mouseY);
  // Only the two arrows of a row are targets; a pointer on the label or on the bar itself gets the
  // empty target.
  for (int row = 0; row < kRows; ++row) {
    if (boxHolds(decreaseArrowBox(kBarX, kAbilityRows[row].barY), raised)) return {row, ControlPart::Decrease};
    if (boxHolds(increaseArrowBox(kBarX, kAbilityRows[row].barY), raised)) return {row, ControlPart::Increase};
  }
  return {};
}

// Plus (or Enter) spends a point, minus takes one back; the rules and sounds are the
// progression's own.
void moveAbilityPoint(PageTarget target) {
  // Keeps a target that names no row from indexing past the table.
  if (target.control < 0 || target.control >= kRows) return;
  const Attribute attribute = kAbilityRows[target.control].attribute;
  if (target.part == ControlPart::Decrease) lowerAttribute(gPlayer, attribute);
  else raiseAttribute(gPlayer, attribute);
}

void abilitiesFrame(PageTarget shown) {
  const CurrentGame& game = currentGame();
  const FontSet& fonts = gameFonts();
  const int x = int(kPageCentreX);
  usePauseTextState();
  setPauseColour(1, 1, 0.2f);
  printCentred(fonts, LargeFont, x, 684, 1.0f, "Ship Abilities");
  setPauseTextColour(false);
  // The stored level counts from zero: 0 is shown as 1.
  printCentred(fonts, LargeFont, x, 604, 0.8f, "Ship Level:%d", game.shipLevel + 1);
  printCentred(fonts, LargeFont, x, 554, 0.6f, "Available Attribute Points: %d", game.attributePoints);
  for (int row = 0; row < kRows; ++row) {
    const AbilityRow& ability = kAbilityRows[row];
    // Indexed by the attribute's own value, not by the row, so the order on screen is free of the
    // order in the game's data.
    const float level = game.attributeLevels[std::size_t(ability.attribute)];
    setPauseTextColour(false);
    printCentred(fonts, LargeFont, x, int(ability.textY), 0.8f, ability.format, int(level));
    // Level 6 gives 6 / 8 * 200, a filled length of 150.
    drawPauseSlider(kBarX, ability.barY, kBarHeight, level / kTopLevel * kBarLength);
    drawArrowPair(kBarX, ability.barY, showsPart(shown, row, ControlPart::Decrease),
                  showsPart(shown, row, ControlPart::Increase));
  }
}

}  // namespace

const PausePage kShipAbilitiesPausePage = {abilityControls, abilityTargetAt, moveAbilityPoint, abilitiesFrame};
