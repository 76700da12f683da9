#include "core/gameplay_state.h"

GameplayState gPlay;
