#pragma once

namespace platform {

// Lets the allocator keep freed memory at the top of the heap instead of handing it back to the
// system at once: a run that allocates and frees large buffers page after page (PDF streams)
// otherwise shrinks and regrows the heap (or maps and unmaps its large blocks), touching fresh
// memory each time. Without effect where the allocator has no such setting.
void KeepFreedHeapMemory();

} // namespace platform
