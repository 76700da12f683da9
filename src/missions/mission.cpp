/*
 * Defines the one global Mission, which dispatchMission has setupLevel refill for each level.
 */
#include "missions/mission.h"

Mission gMission;
