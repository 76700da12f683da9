// The briefings every side shares: the tutorial's controls text and Survival's single line, and
// the lookup of a campaign briefing by side and level, and the mission titles their first lines give.
#include <string_view>

#include "core/current_game.h"
#include "missions/mission_table.h"
#include "missions/mission_table_rows.h"

namespace {

constexpr const char* kTutorial[] = {
    "Level 1 - Welcome to Void Sentry",
    "Welcome, pilot. Twenty training drones circle this",
    "sector: destroy them all to finish your first flight.",
    "Your ship turns to follow the mouse; W, A, S and D",
    "push it up, left, down and right across the sector.",
    "With Keyboard or Joystick in the control options,",
    "A and D turn the ship and W and S thrust instead.",
    "Fire your main weapon with the left mouse or Space.",
    "Your side's special ability: right mouse or right Ctrl.",
    "Wrecks may leave bonus items behind: fly over them.",
    "Q, Enter or the middle button picks a bonus weapon,",
    "which fires with your main weapon. Every new ship level",
    "gives points to spend in the pause menu (P or Escape).",
};

constexpr const char* kSurvival[] = {"Survive as long as you can, rack up your kills!"};

}  // namespace

std::span<const char* const> tutorialBriefing() { return kTutorial; }
std::span<const char* const> survivalBriefing() { return kSurvival; }

std::span<const char* const> campaignBriefing(int side, int level) {
  if (level <= 0) return tutorialBriefing();
  if (level >= kLevelsPerSide) level = kLevelsPerSide - 1;
  switch (side) {
    case Vudariian: return vudariianBriefing(level);
    case BlackFaith: return blackFaithBriefing(level);
    case LordsOfPolis: return lordsOfPolisBriefing(level);
    default: return earthBriefing(level);
  }
}

std::string_view missionTitle(int side, int level) {
  if (level < 0 || level >= kLevelsPerSide) return {};
  const std::span<const char* const> briefing = campaignBriefing(side, level);
  if (briefing.empty()) return {};
  std::string_view title = briefing.front();
  // "Level 7 - Unknown": the part after the first " - ".
  const std::size_t dash = title.find(" - ");
  if (dash != std::string_view::npos) title.remove_prefix(dash + 3);
  return title;
}
