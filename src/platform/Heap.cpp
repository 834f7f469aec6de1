#include "platform/Heap.h"

#include <cstdlib> // defines __GLIBC__ where it applies

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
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

void PrefaultForWriting(void* data, size_t size) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    static const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    if (!data || size == 0 || page == 0)
        return;
    // The whole memory pages the block touches; pages it shares with its neighbours are
    // mapped already or are the heap's own, and the request changes no byte of them.
    const uintptr_t begin = reinterpret_cast<uintptr_t>(data) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + size + page - 1) & ~(page - 1);
    // An older kernel refuses the request; the pages are then faulted in as they are written.
    (void)madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)size;
#endif
}

} // namespace platform
