// The Windows C runtime keeps one heap for every thread already; freed blocks go back through
// _heapmin.
#include <malloc.h>

#include "platform/heap.h"

namespace platform {

void useOneHeap() {}

void returnFreeMemory() { _heapmin(); }

}  // namespace platform
