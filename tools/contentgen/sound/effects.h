#pragma once
// Sound-effect recipes: each returns the layers of one catalogue effect with its finishing
// settings; renderEffect turns a recipe into the samples written to disk.
#include <cstdint>

#include "sound/layers.h"

namespace contentgen::sound {

struct EffectRecipe {
  Layers layers;
  float drive = 1.0f;        // above 1: soft saturation for a denser, punchier sound
  float peak = 0.85f;        // final peak level, full scale 1
  float loopSeconds = 0.0f;  // above 0: a seamless loop of this length (sustained layers)
};

Signal renderEffect(const EffectRecipe& recipe, uint32_t seed);

// Envelope shapes the recipes share.
Envelope percussive(float decay, float attack = 0.002f);
Envelope held(float attack, float hold, float release);

// Weapons.
EffectRecipe earthWeapon1();
EffectRecipe angelWeapon1();
EffectRecipe eagleWeapon1();
EffectRecipe waspWeapon1();
EffectRecipe earthWeapon2();
EffectRecipe angelWeapon2Shot();
EffectRecipe waspWeapon2();
EffectRecipe ionCannon();
EffectRecipe missileLaunch();

// Explosions in three sizes.
EffectRecipe podExplosion();
EffectRecipe astExplosion();
EffectRecipe missileExplosion();
EffectRecipe mainExplosion();
EffectRecipe playerExplosion();

// Shields, hull and cloak.
EffectRecipe shieldHit();
EffectRecipe armourHit();
EffectRecipe shieldCharge();
EffectRecipe shieldDepowered();
EffectRecipe weapon2Repowering();
EffectRecipe cloak();
EffectRecipe decloak();

// Menus, pick-ups, radio, warp and the gravity engine.
EffectRecipe optionSelect();
EffectRecipe optionDeselect();
EffectRecipe changeWeapon();
EffectRecipe getPowerUp();
EffectRecipe intercom();
EffectRecipe warpIn();
EffectRecipe gravity();

// Engine loops, one per motor file (1 and 3..9).
EffectRecipe motor(int number);

}  // namespace contentgen::sound
