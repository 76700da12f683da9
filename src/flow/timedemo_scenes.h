#pragma once
// The mission scenes of the timedemos, set up directly after start-up (no menus, no briefing):
// arena: the player's ship among a dozen ships of every class and a few hundred particles, one
// scene per side; stress: all 400 ship slots live and the particle pool full.
void setupArenaEarth();
void setupArenaVudariian();
void setupArenaBlackFaith();
void setupArenaLords();
void setupStress();
