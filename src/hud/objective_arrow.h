#pragma once
// The objective arrow of a campaign mission: an arrow near the upper right pointing from the
// player toward the objective, "Target Distance: %d", and for the Tail objective the distance
// meter with its warnings and the Tail judgement.
#include "combat/ship.h"
#include "core/mission.h"
#include "core/vec.h"

// Where the objective is; not found when a DestroyAll (or Vudariian Defend) mission has no
// hostile ship left or a Collect mission no sphere left.
struct ObjectiveFix {
  bool found = false;
  Vec3 position;
};
ObjectiveFix objectivePosition(const Mission& mission, const ShipTable& ships, int race, const Vec3& player);

// The arrow's turn in degrees 0..360 for an objective at a distance above 0: 0 points up the
// screen, 90 left, 270 right.
float objectiveArrowAngle(const Vec3& player, const Vec3& objective);

// The Tail band is 50 to 100 units; the warnings start 18 units inside its edges.
enum class TailWarning { None, TooClose, TooFar };
TailWarning tailWarning(float distance);
// How far left of the meter's right end the marker stands.
float tailMarkerOffset(float distance);

// Failed when the player left the band or the tailed ship (slot 0) died; complete, independently,
// when the tailed ship came within 20 units of the mission's target point.
struct TailVerdict {
  bool failed = false;
  bool complete = false;
};
TailVerdict judgeTail(float distance, const Ship& tailed, const Vec3& target);

// The whole pass over the current mission; nothing in Survival or once the mission is decided.
// The Tail judgement waits for the briefing to close, like every objective.
void drawObjectiveArrow();
