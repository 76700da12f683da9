/*
 * Hands the screen machine the enter, run and leave functions of the three closing screens;
 * Credits passes nullptr for leave.
 */
#include "frontend/ending_screens.h"

#include "core/screens.h"
#include "frontend/credits_scene.h"
#include "frontend/ending_scene.h"
#include "frontend/survival_result.h"

void registerEndScreens() {
  registerScreen(Ending, {enterEnding, runEnding, leaveEnding});
  registerScreen(Credits, {enterCredits, runCredits, nullptr});
  registerScreen(SurvivalResult, {enterSurvivalResult, runSurvivalResult, leaveSurvivalResult});
}
