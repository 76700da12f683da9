/*
 * Holds the controller record that polling fills and movement tests read.
 */
#include "core/controller_state.h"

platform::ControllerState gController;
