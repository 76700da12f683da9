#pragma once
// The screens that close a game: the Ending and its Credits after a won campaign, and the
// Survival result after a lost Survival game.

// Registers their modules with the screen machine (start-up, before the first screen).
void registerEndScreens();
