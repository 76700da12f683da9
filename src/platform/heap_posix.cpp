#include "platform/heap.h"

// The GNU C library: one arena for every thread, and free pages trimmed on request.
#include <malloc.h>

namespace platform {

void useOneHeap() { mallopt(M_ARENA_MAX, 1); }

void returnFreeMemory() { malloc_trim(0); }

}  // namespace platform
