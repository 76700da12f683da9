#include "pilot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "app/main_loop.h"
#include "app/options.h"
#include "app/run_session.h"
#include "app/screen_entry.h"
#include "app/screen_machine.h"
#include "app/window.h"
#include "app/window_events.h"
#include "combat/player_ship.h"
#include "combat/rocks.h"
#include "combat/ship.h"
#include "combat/world.h"
#include "core/current_game.h"
#include "core/gameplay_state.h"
#include "core/input.h"
#include "core/mission.h"
#include "core/random.h"
#include "core/screens.h"
#include "platform/data_files.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/scripted_input.h"

namespace pilot {
namespace {

// The pointer image's corner sits 16 overlay units before its centre; 512, 384 is the screen
// centre, and one overlay unit is one world unit.
constexpr float kPointerCentreX = 512.0f - 16.0f;
constexpr float kPointerCentreY = 384.0f - 16.0f;
// Primary shots: speed per frame at 50 ms steps, by side (Earth, Vudariian, Black Faith, Lords).
constexpr float kShotSpeed[RaceCount] = {2.8f, 6.0f, 2.8f, 3.2f};
constexpr float kShotReach[RaceCount] = {43.0f, 45.0f, 45.0f, 36.0f};
// Counter-thrust takes off about this much speed per frame.
constexpr float kBraking = 0.05f;

struct Run {
  Strategy strategy = nullptr;
  long frameCap = 0;
  long startFrame = -1;  // main-loop frame of the mission start
  Outcome outcome;
  FrameHooks session;
  std::array<Vec3, kShipSlots> shipBefore{}, shipNow{};
  std::array<Vec3, kRockSlots> rockBefore{}, rockNow{};
  Vec3 playerBefore, playerNow;
  bool briefingWasUp = true;
};

Run gRun;

// Space also dismisses the briefing; it is tapped (pressed on one frame, released on the
// next) until the briefing is gone. The press that closed it is consumed, so Space is let go
// for a frame before the pilot fires.
void pressKeys(const Controls& c, long frame) {
  platform::scriptKey(key::W, c.north);
  platform::scriptKey(key::S, c.south);
  platform::scriptKey(key::A, c.west);
  platform::scriptKey(key::D, c.east);
  const bool briefing = briefingUp(gMission);
  const bool space = briefing ? frame % 2 == 0 : c.fire && !gRun.briefingWasUp;
  gRun.briefingWasUp = briefing;
  platform::scriptKey(key::Space, space);
  platform::scriptKey(key::RightControl, c.ability);
}

// The pointer over the aimed point: the game turns the ship towards it as the move arrives.
void movePointer(const Controls& c) {
  if (!c.aiming) return;
  platform::Event event;
  event.kind = platform::EventKind::MouseMove;
  event.overlayX = c.aim.x - gPlay.cameraEye.x + kPointerCentreX;
  event.overlayY = c.aim.y - gPlay.cameraEye.y + kPointerCentreY;
  handleWindowEvent(event);
}

void noteMotions() {
  for (int slot = 0; slot < kShipSlots; ++slot) {
    gRun.shipBefore[std::size_t(slot)] = gRun.shipNow[std::size_t(slot)];
    gRun.shipNow[std::size_t(slot)] = gShips.ships[std::size_t(slot)].position;
  }
  for (int rock = 0; rock < kRockSlots; ++rock) {
    gRun.rockBefore[std::size_t(rock)] = gRun.rockNow[std::size_t(rock)];
    gRun.rockNow[std::size_t(rock)] = gRocks.rocks[std::size_t(rock)].position;
  }
  gRun.playerBefore = gRun.playerNow;
  gRun.playerNow = gPlayer.position;
}

void beforeFrame(long frame) {
  gRun.session.beforeFrame(frame);
  if (gRun.startFrame < 0) {
    gRun.startFrame = frame;
    noteMotions();
  }
  noteMotions();
  if (gMission.failed) gRun.outcome.failed = true;
  const long missionFrame = frame - gRun.startFrame;
  const Controls controls = briefingUp(gMission) ? Controls{} : gRun.strategy();
  pressKeys(controls, missionFrame);
  movePointer(controls);
}

bool levelAdvanced() {
  return currentGame().levelIndex > gRun.outcome.startLevel && gShell.screen == Playing && !gMission.complete;
}

bool finished(long frame) {
  if (gMission.failed) gRun.outcome.failed = true;
  if (gRun.startFrame >= 0) gRun.outcome.frames = frame - gRun.startFrame;
  const bool over = levelAdvanced() || gRun.outcome.failed;
  return over || (gRun.startFrame >= 0 && frame - gRun.startFrame >= gRun.frameCap);
}

// Parses the command line the game would get and prepares its session; the window and the
// start-up loading happen once per process. `extra` are the words that choose the mission.
RunOptions startSession(const std::vector<std::string>& extra) {
  const char* dataDir = std::getenv("VS_DATA_DIR");
  std::vector<std::string> words = {"void-sentry",           "--headless",   "--size", "256x192", "--data",
                                    dataDir ? dataDir : ".", "--fixed-step", "50"};
  words.insert(words.end(), extra.begin(), extra.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  RunOptions options;
  if (parseOptions(int(argv.size()), argv.data(), options)) std::abort();
  platform::setDataDirectory(options.dataDir);
  if (!prepareSession(options, nullptr)) std::abort();
  static const bool windowOpen = createWindow(displayConfig(options));
  if (!windowOpen) std::abort();
  // Every mission starts from the same random sequence, whichever ran before it in the process.
  resetGameRand();
  return options;
}

void releaseEverything() {
  for (int code : {key::W, key::S, key::A, key::D, key::Space, key::RightControl}) platform::scriptKey(code, false);
}

float distance(const Vec3& a, const Vec3& b) { return length2d(a.x - b.x, a.y - b.y); }

// The speed wanted along one axis: towards the error, no faster than what counter-thrust can
// still take off before the point is reached.
float wantedSpeed(float error, float pointSpeed, float topSpeed) {
  const float closing = std::min(topSpeed, std::sqrt(2.0f * kBraking * std::fabs(error)));
  return std::clamp(pointSpeed + std::copysign(closing, error), -topSpeed, topSpeed);
}

constexpr float kDeadBand = 0.03f;  // speed differences smaller than this need no key

// Flies the mission just entered, with the strategy and frame cap of gRun.
Outcome flyEntered() {
  gRun.outcome.startLevel = currentGame().levelIndex;
  gRun.outcome.objective = gMission.objective;
  gRun.session = sessionHooks();
  FrameHooks hooks = gRun.session;
  hooks.beforeFrame = beforeFrame;
  hooks.finished = finished;
  runMainLoop(hooks);
  releaseEverything();
  gRun.outcome.endLevel = currentGame().levelIndex;
  gRun.outcome.attempt = gMission.attempt;
  gRun.outcome.screen = gShell.screen;
  return gRun.outcome;
}

void prepareRun(Strategy strategy, long frameCap) {
  gRun = Run{};
  gRun.strategy = strategy;
  gRun.frameCap = frameCap;
}

}  // namespace

Outcome fly(const std::string& mission, Strategy strategy, long frameCap) {
  prepareRun(strategy, frameCap);
  const RunOptions options = startSession({"--mission", mission});
  if (!options.quickStart) std::abort();
  startQuickGame(*options.quickStart);
  return flyEntered();
}

Outcome flySavedGame(const CurrentGame& saved, Strategy strategy, long frameCap) {
  prepareRun(strategy, frameCap);
  startSession({});
  currentGame() = saved;
  startScreen(Playing, Switch::ResumeSaved);
  return flyEntered();
}

Vec3 playerMotion() { return gRun.playerNow - gRun.playerBefore; }
Vec3 shipMotion(int slot) { return gRun.shipNow[std::size_t(slot)] - gRun.shipBefore[std::size_t(slot)]; }
Vec3 rockMotion(int rock) { return gRun.rockNow[std::size_t(rock)] - gRun.rockBefore[std::size_t(rock)]; }

int nearestHostile(const Vec3& from) {
  int nearest = -1;
  float best = 1e9f;
  for (int slot = 0; slot < kShipSlots; ++slot) {
    const Ship& ship = gShips.ships[std::size_t(slot)];
    if (freeSlot(ship) || ship.team == 0) continue;
    const float d = distance(ship.position, from);
    if (d < best) {
      best = d;
      nearest = slot;
    }
  }
  return nearest;
}

int rockOnCollisionCourse(const Vec3& me, const Vec3& myMotion, float margin, int frames) {
  int soonest = -1;
  float soonestTime = float(frames);
  for (int index = 0; index < kRockSlots; ++index) {
    const Rock& rock = gRocks.rocks[std::size_t(index)];
    if (rock.alive == 0) continue;
    const Vec3 offset = rock.position - me;
    const Vec3 closing = rockMotion(index) - myMotion;
    const float speed2 = closing.x * closing.x + closing.y * closing.y;
    const float t = speed2 > 1e-6f
                        ? std::clamp(-(offset.x * closing.x + offset.y * closing.y) / speed2, 0.0f, float(frames))
                        : 0.0f;
    const float missBy = length2d(offset.x + closing.x * t, offset.y + closing.y * t);
    if (missBy < rockRadius(rock) + margin && t < soonestTime) {
      soonestTime = t;
      soonest = index;
    }
  }
  return soonest;
}

void steerTo(Controls& controls, const Vec3& point, const Vec3& pointMotion, float topSpeed) {
  const Vec3 motion = playerMotion();
  const float wantX = wantedSpeed(point.x - gPlayer.position.x, pointMotion.x, topSpeed);
  const float wantY = wantedSpeed(point.y - gPlayer.position.y, pointMotion.y, topSpeed);
  controls.east = wantX - motion.x > kDeadBand;
  controls.west = wantX - motion.x < -kDeadBand;
  controls.north = wantY - motion.y > kDeadBand;
  controls.south = wantY - motion.y < -kDeadBand;
}

void aimAhead(Controls& controls, const Vec3& point, const Vec3& pointMotion) {
  const int race = currentGame().race;
  const float flight = distance(point, gPlayer.position) / kShotSpeed[race];
  const Vec3 relative = pointMotion - playerMotion();
  controls.aiming = true;
  controls.aim = point + relative * flight;
}

void fireWithinReach(Controls& controls, float reach) {
  controls.fire = controls.aiming && distance(controls.aim, gPlayer.position) < reach;
}

bool engageNearestHostile(Controls& controls, const Vec3& from, float reach) {
  const int slot = nearestHostile(from);
  if (slot < 0) return false;
  const Ship& ship = gShips.ships[std::size_t(slot)];
  if (distance(ship.position, gPlayer.position) > reach) return false;
  aimAhead(controls, ship.position, shipMotion(slot));
  fireWithinReach(controls, reach);
  return true;
}

bool shootRockInPath(Controls& controls) {
  const int rock = rockOnCollisionCourse(gPlayer.position, playerMotion(), 3.0f, 25);
  if (rock < 0) return false;
  aimAhead(controls, gRocks.rocks[std::size_t(rock)].position, rockMotion(rock));
  fireWithinReach(controls, primaryReach() + 20.0f);
  return true;
}

float primaryReach() { return kShotReach[currentGame().race] - 4.0f; }

}  // namespace pilot
