#pragma once
// The mission scenes of the timedemos, set up directly after start-up (no menus, no briefing):
// arena: the player's ship among a dozen ships of every class and a few hundred particles, one
// scene per side; stress: every table full: 400 ships of four teams, 400 rocks, 450 missiles
// and the particle pool, half of it shots in flight.
void setupArenaEarth();
void setupArenaVudariian();
void setupArenaBlackFaith();
void setupArenaLords();
void setupStress();
// Heavy campaign rows at Hard, entered as a new game with the briefing closed.
void setupMissionEarth10();
void setupMissionBlackFaith13();
void setupMissionLords12();
// The stress scene's tables alone, without its art (benchmarks and tests).
void fillStressWorld();
