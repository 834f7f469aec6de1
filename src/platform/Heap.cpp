#include "platform/Heap.h"

#include <cstdlib> // defines __GLIBC__ where it applies

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void KeepFreedHeapMemory() {
#if defined(__GLIBC__)
    // Up to 32 MB of free memory may stay at the heap's top, and blocks up to that size come
    // from the heap too: a page buffer taken and freed per page is then reused, where a mapped
    // block would be mapped, faulted in and unmapped again for every page.
    static const bool done =
        mallopt(M_TRIM_THRESHOLD, 32 << 20) != 0 && mallopt(M_MMAP_THRESHOLD, 32 << 20) != 0;
    (void)done;
#endif
}

} // namespace platform
