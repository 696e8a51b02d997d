#include "core/heap_keeping.h"

#include <climits>  // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kiv {

void KeepFreedHeap() {
#if defined(__GLIBC__)
    // No trimming of the heap's top, and blocks up to the largest mapping
    // threshold come from the heap, so that they are kept too.
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
}

}  // namespace kiv
