/*
 * Gives the screen machine the enter, run and leave functions of the title menu and the side
 * selection.
 */
#include "frontend/frontend_screens.h"

#include "core/screens.h"
#include "frontend/main_menu.h"
#include "frontend/race_select.h"

void registerFrontEndScreens() {
  registerScreen(MainMenu, {enterMainMenu, runMainMenu, leaveMainMenu});
  registerScreen(RaceSelect, {enterRaceSelect, runRaceSelect, leaveRaceSelect});
}
