#pragma once
// A closed-loop test pilot: plays a campaign mission inside the test program, reading the game
// state every frame and answering with keys and pointer moves through the game's own input
// path, as a player would. It never writes game state.
#include <string>

#include "core/current_game.h"
#include "core/vec.h"

namespace pilot {

// What the pilot does in one frame: the world-axis flight keys held (W, S, A, D), the point the
// ship faces (the pointer is put over it) and the trigger (Space).
struct Controls {
  bool north = false, south = false, west = false, east = false;
  bool fire = false;
  bool ability = false;  // the side's ability (right Ctrl): the Earth turbo, the Lords flame
  bool aiming = false;
  Vec3 aim;
};

// Decides the controls of the frame from the game state.
using Strategy = Controls (*)();

struct Outcome {
  int objective = -1;   // of the mission as it was loaded
  int startLevel = 0;   // campaign level index at the start
  int endLevel = 0;     // and at the end of the run
  int attempt = 0;      // attempt of the mission running at the end
  int screen = 0;       // screen at the end
  bool failed = false;  // a failure was seen during the run
  long frames = 0;      // frames run after the start
};

// Starts the game once per process (headless, fixed 50 ms steps), enters the mission (for
// example "lords:7:easy") and flies it with the strategy until the next level is loaded, the
// mission fails, or frameCap frames have run.
Outcome fly(const std::string& mission, Strategy strategy, long frameCap);
// The same for a campaign game resumed as a loaded saved game leaves it: side, level,
// difficulty and the ship's progression come from `saved`.
Outcome flySavedGame(const CurrentGame& saved, Strategy strategy, long frameCap);

// ---- What the game shows the pilot ----

// Per-frame movement of the player, of a ship slot and of a rock, measured from the previous
// frame (zero in the first frame of a mission).
Vec3 playerMotion();
Vec3 shipMotion(int slot);
Vec3 rockMotion(int rock);

// The live hostile ship (any team but the player's) nearest to `from`, or -1.
int nearestHostile(const Vec3& from);
// The live rock that will pass within `margin` of a point moving by `motion` per frame in the
// next `frames` frames, going by the current motions; the soonest such rock, or -1.
int rockOnCollisionCourse(const Vec3& at, const Vec3& motion, float margin, int frames);

// ---- Behaviours ----

// Holds the world-axis keys that bring the ship onto `point` moving at `pointMotion` per frame:
// full thrust while far, counter-thrust to brake as it closes in.
void steerTo(Controls& controls, const Vec3& point, const Vec3& pointMotion, float topSpeed = 1.25f);
// Faces a moving point, leading it by the flight time of a primary shot.
void aimAhead(Controls& controls, const Vec3& point, const Vec3& pointMotion);
// Fires when the aimed point lies within the primary weapon's reach.
void fireWithinReach(Controls& controls, float reach);
// Aims at and fires on the nearest hostile within `reach`; false when there is none.
bool engageNearestHostile(Controls& controls, const Vec3& from, float reach);
// When a rock is about to hit the ship, turns the guns on it; true when it did.
bool shootRockInPath(Controls& controls);

// Reach of the primary weapon of the side being flown (shot life x speed, a margin off).
float primaryReach();

}  // namespace pilot
