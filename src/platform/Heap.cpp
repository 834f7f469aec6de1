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
    // block would be mapped, faulted in and unmapped again for every page. The heap also grows
    // by 64 MB more than asked at a time and keeps that much when it shrinks: with the padding
    // at its default, printed pages kept growing and trimming the heap, and the kernel's share
    // of a print was a third of its time (measured: 1,000 pages with instructions 6.7 s, 3.3 s
    // padded). Untouched padding costs no memory.
    static const bool done = mallopt(M_TRIM_THRESHOLD, 32 << 20) != 0 &&
                             mallopt(M_MMAP_THRESHOLD, 32 << 20) != 0 &&
                             mallopt(M_TOP_PAD, 64 << 20) != 0;
    (void)done;
#endif
}

} // namespace platform
