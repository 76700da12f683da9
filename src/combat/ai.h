#pragma once
// The ship update: the AI of every live ship, the boss phases, drawing, and the judgement of the
// DestroyAll and DestroyTarget objectives at the end of the walk.
void updateShips();
