/*
 * Limits glibc's malloc to two arenas and trims it on request.
 */
#include "engine/platform/heap.h"

#include <malloc.h>

namespace engine::heap {

void keepHeapsFew() {
    mallopt(M_ARENA_MAX, 2);
}

void giveBackFreePages() {
    malloc_trim(0);
}

}  // namespace engine::heap
