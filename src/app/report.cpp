/*
 * Gathers the state of the game into one JSON object and writes it to a file. buildReport fills
 * each larger section through a helper; only the frame count and the input trace are passed in,
 * while the rest is read from globals at the moment of the call. The report therefore shows the
 * state as it stands then, not a history, apart from the trace and the timing samples gathered
 * during the run. Fade modes, ship roles and objectives go out as names, whereas races and
 * difficulties stay numbers.
 */
#include "app/report.h"

#include <fstream>

#include "app/input_trace.h"
#include "combat/bonus_items.h"
#include "combat/missiles.h"
#include "combat/player_ship.h"
#include "combat/rocks.h"
#include "combat/ship.h"
#include "combat/world.h"
#include "core/controller_state.h"
#include "core/current_game.h"
#include "core/fade.h"
#include "core/frame_timing.h"
#include "core/input.h"
#include "core/keyboard_state.h"
#include "core/mission.h"
#include "core/screens.h"
#include "frontend/credits_scene.h"
#include "frontend/ending_scene.h"
#include "frontend/main_menu.h"
#include "frontend/menu_stack.h"
#include "frontend/pause_menu.h"
#include "frontend/survival_result.h"
#include "frontend/survival_result_name.h"
#include "persist/settings.h"
#include "platform/file_system.h"
#include "platform/input_latch.h"
#include "render/particles.h"

namespace {

// The texts are part of the report's interface, so renaming an enumerator must not change them.
// None and a value outside the enum both end at the last return.
const char* fadeModeName(FadeMode mode) {
  switch (mode) {
    case FadeMode::FadeIn: return "FadeIn";
    case FadeMode::FadeOut: return "FadeOut";
    case FadeMode::DimToQuarter: return "DimToQuarter";
    case FadeMode::RaiseToQuarter: return "RaiseToQuarter";
    case FadeMode::None: break;
  }
  return "None";
}

// Reduces a list of samples in milliseconds to five figures, so the report does not grow with the
// length of the run.
nlohmann::json summaryJson(const std::vector<double>& samples) {
  TimingSummary s = summarise(samples);
  return {{"min", s.min}, {"median", s.median}, {"max", s.max}, {"mean", s.mean}, {"stddev", s.stddev}};
}

// The keys held now come from gKeyboard, the keys seen at some time in the run from the trace.
// Both are lists of key codes from 0 to 255.
nlohmann::json inputJson(const InputTrace& trace) {
  // Made arrays explicitly: a default json value is null, and with no key down the report would
  // show null instead of an empty list.
  nlohmann::json keysDown = nlohmann::json::array();
  nlohmann::json keysSeen = nlohmann::json::array();
  for (int code = 0; code < 256; ++code) {
    if (gKeyboard.held(code)) keysDown.push_back(code);
    if (trace.keysSeen.test(std::size_t(code))) keysSeen.push_back(code);
  }
  // A braced list whose elements are all pairs starting with a string becomes an object, any other
  // an array. That is why buttonPresses comes out as three plain numbers, in the order of the
  // mouse button enum.
  return {{"mouse",
           {{"x", gMouse.x},
            {"y", gMouse.y},
            {"left", gMouse.leftDown},
            {"right", gMouse.rightDown},
            {"middle", gMouse.middleDown}}},
          {"buttonPresses", {trace.buttonPresses[0], trace.buttonPresses[1], trace.buttonPresses[2]}},
          {"keysDown", keysDown},
          {"keysSeen", keysSeen},
          {"controller", {{"x", gController.x}, {"y", gController.y}}},
          {"windowToggles", platform::windowToggles()}};
}

nlohmann::json playerJson() {
  return {{"x", gPlayer.position.x},
          {"y", gPlayer.position.y},
          {"heading", gPlayer.heading},
          {"hitPoints", gPlayer.hitPoints},
          {"maxHitPoints", gPlayer.maxHitPoints},
          {"shield", gPlayer.shield},
          {"maxShield", gPlayer.maxShield},
          {"energy", gPlayer.energy},
          {"ammo", gPlayer.ammo},
          {"selectedBonus", gPlayer.selectedBonus}};
}

// Roles without a name of their own are counted together as "Other", so the counts by role still
// add up to the ships counted.
const char* roleName(int role) {
  switch (role) {
    case ShipRole::Normal: return "Normal";
    case ShipRole::Asteroid: return "Asteroid";
    case ShipRole::Stationary: return "Stationary";
    case ShipRole::Boss: return "Boss";
    default: return "Other";
  }
}

// Counts the occupied slots three ways in one pass. The team and class numbers become text because
// JSON keys are strings: ships of teams 0, 0 and 1 give "0": 2 and "1": 1. A team with no ship has
// no key, so a reader must take a missing key as 0.
nlohmann::json shipsJson() {
  // These must start as objects, because value() throws on a null json, and an empty table should
  // print as {}.
  nlohmann::json byTeam = nlohmann::json::object();
  nlohmann::json byClass = nlohmann::json::object();
  nlohmann::json byRole = nlohmann::json::object();
  // A key not yet in the table reads as 0, so its first ship stores 1.
  auto count = [](nlohmann::json& table, const std::string& key) { table[key] = table.value(key, 0) + 1; };
  for (const Ship& ship : gShips.ships) {
    // A free slot may still lie between occupied ones, so the loop skips it and goes on.
    if (freeSlot(ship)) continue;
    count(byTeam, std::to_string(ship.team));
    count(byClass, std::to_string(ship.shipClass));
    count(byRole, roleName(ship.role));
  }
  return {{"live", liveShipCount(gShips)}, {"byTeam", byTeam}, {"byClass", byClass}, {"byRole", byRole}};
}

// The two races are cast to their enum numbers; a reader depends on the order of that enum.
nlohmann::json gameJson() {
  const CurrentGame& game = currentGame();
  return {{"race", int(game.race)},
          {"difficulty", game.difficulty},
          {"survival", game.survival},
          {"levelIndex", game.levelIndex},
          {"campaignRace", int(game.campaignRace)},
          {"score", game.score},
          {"shipLevel", game.shipLevel},
          {"nextLevelScore", game.nextLevelScore},
          {"attributePoints", game.attributePoints},
          {"attributeLevels", game.attributeLevels},
          {"regenerationGained", game.regenerationGained},
          {"survivalSeconds", game.survivalSeconds}};
}

// Takes the objective as an int and gives "Other" for a number without a case, so a new objective
// needs a case here to be told apart.
const char* objectiveName(int objective) {
  switch (objective) {
    case Defend: return "Defend";
    case DestroyAll: return "DestroyAll";
    case ReachPoint: return "ReachPoint";
    case Escort: return "Escort";
    case Collect: return "Collect";
    case Tail: return "Tail";
    case DestroyTarget: return "DestroyTarget";
    default: return "Other";
  }
}

// The load time comes from gFrameTiming; the other fields are read from gMission.
nlohmann::json missionJson() {
  const Mission& m = gMission;
  return {{"objective", objectiveName(m.objective)},
          {"complete", m.complete},
          {"failed", m.failed},
          {"briefingProgress", m.briefingProgress},
          {"lineCount", m.lineCount},
          {"attempt", m.attempt},
          {"spawnedCount", m.spawnedCount},
          {"spawnLimit", m.spawnLimit},
          {"itemsTaken", m.itemsTaken},
          {"itemCount", m.itemCount},
          {"countdown", m.countdown},
          {"loadMs", gFrameTiming.levelLoadMs}};
}

// The title menu's page and hover, and the saved-game slots it last read.
nlohmann::json menuJson() {
  return {{"page", gMainMenu.page}, {"hoveredItem", gMainMenu.hoveredItem}, {"storyPage", gMainMenu.story.page}};
}

// Unused slots are listed as well, so the position in the array is the position in the menu's
// list. Readers should check used before they rely on the other fields.
nlohmann::json slotsJson() {
  nlohmann::json slots = nlohmann::json::array();
  for (const SlotSummaryEntry& slot : gMainMenu.slots)
    slots.push_back({{"used", slot.used},
                     {"damaged", slot.damaged},
                     {"race", slot.race},
                     {"levelIndex", slot.levelIndex},
                     {"difficulty", slot.difficulty}});
  return slots;
}

// The closing screens: the ending and credits scenes and the Survival result.
nlohmann::json endScreensJson() {
  // The name is copied from its view into a string of its own before it goes into the report.
  return {{"ending",
           {{"sceneClock", gEnding.sceneClock},
            {"pictureAlpha", gEnding.pictureAlpha},
            {"pictureTint", gEnding.pictureTint},
            {"explosionDone", gEnding.explosionDone}}},
          {"credits", {{"sceneClock", gCredits.sceneClock}, {"sphereScale", gCredits.sphereScale}}},
          {"survivalResult",
           {{"killerPlace", gSurvivalResult.places.killer},
            {"escapePlace", gSurvivalResult.places.escape},
            {"nameDone", gSurvivalResult.nameDone},
            {"name", std::string(gSurvivalName.view())}}}};
}

// The pause menu: whether it is open, its page, the item hovered (9 for none), the key binding
// awaiting a new key (-1 for none) and the page control highlighted (-1 for none).
nlohmann::json pauseJson() {
  const PauseMenu& menu = gPauseMenu;
  // Null when no page has the focus; the report then gives an empty name instead of a null value.
  const MenuPageRecord* focused = focusedMenuPage(gMenuStack);
  return {{"open", openMenuPages(gMenuStack) > 0},
          {"focus", focused ? focused->name : ""},
          {"page", menu.page},
          {"hovered", menu.hovered},
          {"selectedBinding", menu.selectedBinding},
          {"actionKeys", menu.actionKeysShown},
          {"control", menu.shown.control}};
}

// The player's settings as the game holds them (what the settings file receives).
nlohmann::json settingsJson() {
  // One snapshot serves all fields, so they belong to the same moment. The movement keys are told
  // apart only by index: 0 forward, 1 back, 2 left, 3 right.
  const Settings settings = captureSettings();
  const ActionKeys& keys = settings.actionKeys;
  const audio::SoundSettings& sound = settings.sound;
  return {
      {"controlType", settings.controlType},
      {"rotationSpeed", settings.rotationSpeed},
      {"movementKeys",
       {{"forward", settings.movementKeys[0]},
        {"back", settings.movementKeys[1]},
        {"left", settings.movementKeys[2]},
        {"right", settings.movementKeys[3]}}},
      {"actionKeys",
       {{"fire", keys.fire}, {"secondary", keys.secondary}, {"bonusChange", keys.bonusChange}, {"pause", keys.pause}}},
      {"sound",
       {{"musicOn", sound.musicOn},
        {"musicVolume", sound.musicVolume},
        {"effectsOn", sound.effectsOn},
        {"effectsVolume", sound.effectsVolume},
        {"engineEffects", sound.engineEffects},
        {"reversePanning", sound.reversePanning}}}};
}

// The report's name of the screen: a mission waiting in its fade-out to resume a saved game is
// still reported as "ResumeGame", the name that state has always had in the report.
const char* reportedScreen() {
  // Both conditions are needed: the same pending switch on another screen, or another switch while
  // playing, keeps the ordinary screen name.
  if (gShell.screen == Playing && gShell.pendingSwitch == Switch::ResumeSaved) return "ResumeGame";
  return screenName(gShell.screen);
}

}  // namespace

// A new section is added here; existing keys must keep their names, as tests and tools look them
// up.
nlohmann::json buildReport(long frames, const InputTrace& trace) {
  // firstFrameMs is written as null while it is not above 0, so a reader can tell a time never
  // measured from a real one. The session sets it when frame 1 begins, which a run with --frames 1
  // does not reach.
  return {
      {"frames", frames},
      {"screen", reportedScreen()},
      {"fade", {{"level", gFade.level}, {"mode", fadeModeName(gFade.mode)}}},
      {"input", inputJson(trace)},
      {"game", gameJson()},
      {"menu", menuJson()},
      {"slots", slotsJson()},
      {"pause", pauseJson()},
      {"settings", settingsJson()},
      {"mission", missionJson()},
      {"player", playerJson()},
      {"ships", shipsJson()},
      {"rocks", liveRockCount(gRocks)},
      {"missiles", liveMissileCount(gMissiles)},
      {"particles", gParticles.count},
      {"bonusItems", liveBonusItemCount(gBonusItems)},
      {"scenes", endScreensJson()},
      {"timing",
       {{"startupMs", gFrameTiming.startupMs},
        {"firstFrameMs", gFrameTiming.firstFrameMs > 0 ? nlohmann::json(gFrameTiming.firstFrameMs) : nlohmann::json()},
        {"frameMs", summaryJson(gFrameTiming.frameMs)},
        {"simMs", summaryJson(gFrameTiming.simMs)},
        {"drawMs", summaryJson(gFrameTiming.drawMs)}}},
  };
}

// A file that cannot be opened leaves the stream failed, the output goes nowhere and the result is
// false. Text placed in the report must be valid UTF-8, since dump throws on anything else.
bool writeReport(const std::string& path, long frames, const InputTrace& trace) {
  std::ofstream out(platform::nativePath(path));
  out << buildReport(frames, trace).dump(2) << '\n';
  return bool(out);
}
