#pragma once
// Judging a running mission: the objective kinds the gameplay frame evaluates itself (Defend,
// ReachPoint, Escort, Collect) and the Lords of Polis timed defence with its radio messages.
// DestroyAll and DestroyTarget are judged by the ship update, Tail by the distance meter.
#include "combat/ship.h"
#include "core/current_game.h"
#include "core/mission.h"
#include "core/vec.h"

// Once per gameplay frame, after the particles are drawn: dispatches on the objective.
void evaluateObjective();

// Complete when the player stands strictly inside the 20 x 20 square around the target.
void evaluateReachPoint(Mission& mission, const Vec3& player);

// Complete when the player and the protected ship both stand inside that square; failed when
// the protected ship is destroyed (even with its wreck on the target).
void evaluateEscort(Mission& mission, const Vec3& player, const ShipTable& table);

// Keeping the protected ship alive. On the Lords of Polis side a countdown with radio messages
// (the last one on completion); on the Vudariian and Black Faith sides until every hostile ship
// and every reinforcement is gone. Waits during the briefing.
void evaluateDefend(Mission& mission, Race campaignRace, ShipTable& table, double frameStep);

// "Sounds/intercom.wav" at the player, not rewound while it still plays.
void playRadioSound();
