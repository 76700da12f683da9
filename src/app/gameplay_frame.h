#pragma once
// The gameplay frame: the screen function of Playing and ResumeGame. One mission frame in a
// fixed order: end-of-mission handling, input, the player controller, camera and sky, the shared
// timers, every simulation and drawing pass, the player's death and the messages.
void gameplayFrame();

// The frame's clocks, by themselves: the spin angles turn, the bonus timers count down (Time
// Distortion by the unscaled step).
void advanceSharedClocks(double step, double unscaledStep);
