/*
 * Holds the one shared controller state, which the report reads.
 */
#include "shell/controller_state.h"

platform::ControllerState gController;
