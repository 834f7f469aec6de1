#pragma once

#include <cstddef>

namespace platform {

// Lets the allocator keep freed memory at the top of the heap instead of handing it back to the
// system at once: a run that allocates and frees large buffers page after page (PDF streams)
// otherwise shrinks and regrows the heap (or maps and unmaps its large blocks), touching fresh
// memory each time. Without effect where the allocator has no such setting.
void KeepFreedHeapMemory();

// Maps in, in one step, the memory of a block just allocated that is about to be written
// from start to end, instead of one fault per memory page as it is first written. The
// contents are unchanged; memory already in use is left as it is. Without effect where the
// system has no such request.
void PrefaultForWriting(void* data, size_t size);

} // namespace platform
