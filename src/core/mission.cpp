/*
 * Defines the shared mission object, which starts as DestroyAll with no briefing.
 */
#include "core/mission.h"

Mission gMission;
