#pragma once
// The gameplay frame: the screen function of Playing. One mission frame: the
// mission's end, input and menus; then, unless the game is paused, the world's update (the
// player's ship, the camera, the clocks, particles, rocks, bonus items, ships, missiles, the
// objective and the player's fate), which also lists what is shown; then the drawing of that
// list, the HUD and the briefing. A paused frame updates nothing and shows the world as it stands.
void gameplayFrame();

// The frame's clocks, by themselves: the spin angles turn, the bonus timers count down (Time
// Distortion by the unscaled step).
void advanceSharedClocks(double step, double unscaledStep);
