#include "core/heap_keeping.h"

#include <climits>  // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kiv {

void KeepFreedHeap() {
#if defined(__GLIBC__)
    // No trimming of the heap's top, and large blocks come from the heap
    // too instead of mappings of their own, so that they are kept as well.
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    mallopt(M_MMAP_MAX, 0);
#endif
}

long long KeptHeapBytes() {
#if defined(__GLIBC__)
    return static_cast<long long>(mallinfo2().fordblks);
#else
    return 0;
#endif
}

}  // namespace kiv
