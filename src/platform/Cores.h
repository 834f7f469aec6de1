#pragma once

namespace platform {

// The processor cores this process may run on: the cores its affinity allows (a container, a CI
// runner or `taskset` may allow fewer than the machine has), at least 1. Pools of threads take
// their size from it, so that they never start more threads than can run at once.
int UsableCores();

} // namespace platform
