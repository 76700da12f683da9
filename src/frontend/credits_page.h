#pragma once
// The credits page of the title menu: who made the game and what it is built with.

// The heading and the nineteen lines, in the overlay space.
void drawCreditsPage();
