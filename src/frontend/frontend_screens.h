#pragma once
// Registers the front end's screens (the title menu and the side selection) with the screen
// machine; start-up calls it before the first screen is entered.
void registerFrontEndScreens();
