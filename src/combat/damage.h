#pragma once
// What hits cost: shields then hull, recharge, blasts, ramming and the explosions of ships and
// of the player.
#include "combat/player_ship.h"
#include "combat/ship.h"

void shieldHitSound(float x, float y);
void armourHitSound(float x, float y);
// "Sounds/shield depowered.wav" placed at (x, y).
void shieldDepoweredSound(float x, float y);

// Damage to the player from a shot or a rock: the shield takes all of it while up (it may go
// below 0), else the hull. A shot's impact sounds on the shield once more before the damage.
// Nothing happens while the player is invincible.
void hurtPlayer(PlayerShip& player, int damage, bool shotImpact);
// The shield of a ship whose shield is up takes the damage and may go below 0; true while it
// holds (the shield-hit sound), false when it broke (the depowered sound).
bool hitShipShield(Ship& ship, int damage);

// An explosion that hurts the first thing its damaging shot reaches.
void blast(float x, float y, int side, int damage);
// The death explosion of a ship of the given hit radius and role (the slot is already free).
void explodeShip(float x, float y, float size, int role);
// The player's death explosion.
void explodePlayer(float x, float y);

// AI shield recharge for one ship (run by the shield pass) and the player's (run by the player
// controller).
void rechargeShipShield(Ship& ship, double step);
void rechargePlayerShield(PlayerShip& player, double step);

// Ramming by an asteroid ship or the boss in the given slot (the ship update runs it).
void ramWithShip(int slot);
