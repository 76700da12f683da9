#pragma once
// Room and echo effects for the music mix: each reads a mono send and adds its stereo result.
#include "sound/dsp.h"

namespace contentgen::sound {

// A Schroeder-Moorer hall: parallel damped combs into series allpasses, with slightly
// different delays per channel for width.
void addReverb(const Signal& send, Signal& left, Signal& right, float roomSize = 0.84f);

// A ping-pong echo: repeats alternate between the channels and darken as they fade.
void addEcho(const Signal& send, Signal& left, Signal& right, int delaySamples, float feedback);

}  // namespace contentgen::sound
