/*
 * Tunes glibc's malloc; with another C library these functions are empty.
 */
#include "platform/Heap.h"

#include <malloc.h>

namespace brackwell::Heap {

void keepLargeBlocksApart() {
#ifdef __GLIBC__
    constexpr int MEGABYTE = 1 << 20;
    // Setting a threshold also stops glibc from adjusting it by itself.
    mallopt(M_MMAP_THRESHOLD, MEGABYTE);
    mallopt(M_TRIM_THRESHOLD, 2 * MEGABYTE);
#endif
}

void shareOneHeap() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

void giveBackFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace brackwell::Heap
