#pragma once
// How the game uses the C library's heap. The library keeps memory freed in the middle of its
// heaps (decoded pictures released after upload, a finished worker's allocations) resident
// until it is reused, and keeps a heap per thread; after a load that freed much, that memory
// would count against the game for the whole level.
namespace platform {

// Makes every thread allocate from one heap (called before any thread starts). The game's few
// threads allocate little, and a heap per thread would keep each one's free pages besides.
void useOneHeap();
// Hands the heap's free pages back to the system.
void returnFreeMemory();

}  // namespace platform
