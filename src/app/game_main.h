#pragma once
// The game program: options, window, main loop, and the headless run machinery around it.
int runGame(int argc, char** argv);
