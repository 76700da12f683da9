#pragma once
// What the ending and the credits scenes share: their clock and their fixed camera in front of
// the backdrop body.

// The scene clock runs at 0.01 per step unit: 100 units are 2.5 seconds.
inline constexpr double kSceneClockRate = 0.01;

// Clears the picture and looks from (0, 0, 20) at the origin with y up.
void beginStageFrame();
