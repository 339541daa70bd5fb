#pragma once

#include <cstdint>

/// False under the sanitizers, whose allocators are not to be replaced; there the count stays 0.
bool CountsAllocations();
/// How many times this thread has called `operator new` so far.
std::int64_t AllocationsSoFar();
