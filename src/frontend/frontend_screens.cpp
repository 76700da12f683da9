#include "frontend/frontend_screens.h"

#include "frontend/main_menu.h"
#include "frontend/race_select.h"
#include "shell/screens.h"

void registerFrontEndScreens() {
  registerScreen(MainMenu, {enterMainMenu, runMainMenu, leaveMainMenu});
  registerScreen(RaceSelect, {enterRaceSelect, runRaceSelect, leaveRaceSelect});
}
