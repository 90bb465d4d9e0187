/*
 * Tunes glibc's allocator, and folds repeated requests to trim the heap into a single trim at the
 * next check.
 */
#include "engine/core/heap.h"

#include <malloc.h>

#include <utility>

namespace Tavo::Heap {
namespace {

bool shrinkAsked = false;

}  // namespace

void ShareAmongThreads() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

void Shrink() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void ShrinkLater() { shrinkAsked = true; }

void ShrinkIfAsked() {
    if (std::exchange(shrinkAsked, false)) Shrink();
}

}  // namespace Tavo::Heap
