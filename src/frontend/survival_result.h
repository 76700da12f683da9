#pragma once
// The SurvivalResult screen after a lost Survival game: the run's kills and time, the name
// entry when the run made a high-score list, both lists, and the way on ("Try Again" or "Exit").
// The lists are read when the screen is entered and written when it is left.
#include "frontend/menu_navigation.h"
#include "frontend/survival_result_ranking.h"

struct SurvivalResultScreen {
  RunPlaces places;
  bool nameDone = true;  // confirmed with Enter, or nothing to enter
  float skyScroll = 0.0f;
  MenuNavigation navigation;  // "Try Again" and "Exit" by keys and controller
};

extern SurvivalResultScreen gSurvivalResult;

// The two choices once the name is done.
enum ResultChoice : int { TryAgainChoice = 0, ExitChoice = 1, NoChoice = -1 };

// The choice under the pointer at (mouseX, mouseY), or NoChoice.
int resultChoiceAt(float mouseX, float mouseY);

void enterSurvivalResult();
void runSurvivalResult();
// Writes the lists.
void leaveSurvivalResult();
