#pragma once
// The music instruments: each patch turns one note into synthesiser layers.
#include "sound/layers.h"

namespace contentgen::sound {

// Tonal voices (hz, seconds held, velocity 0..1).
Layers padPatch(float hz, float seconds, float velocity);       // wide detuned saws, slow filter
Layers warmPadPatch(float hz, float seconds, float velocity);   // soft triangles for calm parts
Layers pluckPatch(float hz, float seconds, float velocity);     // filtered saw pluck for arpeggios
Layers bellPatch(float hz, float seconds, float velocity);      // FM bell
Layers bassPatch(float hz, float seconds, float velocity);      // saw with sine sub
Layers hardBassPatch(float hz, float seconds, float velocity);  // bright resonant square/saw
Layers leadPatch(float hz, float seconds, float velocity);      // detuned saw lead with vibrato
Layers brassPatch(float hz, float seconds, float velocity);     // swelling brass section
Layers stabPatch(float hz, float seconds, float velocity);      // short chord stab

// Drums (the pitch is ignored; velocity sets the level).
Layers kickPatch(float hz, float seconds, float velocity);
Layers snarePatch(float hz, float seconds, float velocity);
Layers hatPatch(float hz, float seconds, float velocity);
Layers openHatPatch(float hz, float seconds, float velocity);
Layers crashPatch(float hz, float seconds, float velocity);
Layers timpaniPatch(float hz, float seconds, float velocity);  // pitched: uses hz
Layers riserPatch(float hz, float seconds, float velocity);    // noise sweep over the note

}  // namespace contentgen::sound
