#pragma once
// The hit test every shot runs after it moved: rocks, missiles, the player, then ships, the
// first hit ending the search.
#include "combat/particle_update.h"

// True when the shot hit nothing and lives on. Uses the broadphase while a pass of
// updateParticlesWithHitTests runs, otherwise walks every slot.
bool hitTest(Particle& shot);
// The same test walking every slot in order: the reference the broadphase must match.
bool hitTestEverySlot(Particle& shot);

// The particle update of the gameplay frame: the broadphase is built for the pass, so every
// shot searches only the targets near it.
void updateParticlesWithHitTests(ParticleSystem& system, const ParticleStep& step);
