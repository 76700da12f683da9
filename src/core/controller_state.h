#pragma once
// The game controller as last polled this frame: axes -1000..1000 and button bytes. Stays
// centred with every button up while no controller is attached.
#include "platform/controller.h"

extern platform::ControllerState gController;
