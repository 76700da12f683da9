/*
 * Defines the shared gameplay frame values, initially unpaused with a zero step.
 */
#include "flow/gameplay_state.h"

GameplayState gPlay;
