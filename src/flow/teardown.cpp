#include "flow/teardown.h"

void exitTeardown() {}
