#pragma once

#include <sys/resource.h>

// Caps how much more memory this process may take, so that a fault that allocates without
// end fails an allocation (Qt then hands back a null image, say) instead of exhausting
// the machine. The sanitizers reserve vast shadow mappings that no cap allows for: in
// their builds nothing is capped, and their allocator's own limit
// (ASAN_OPTIONS=max_allocation_size_mb) serves instead.
class MemoryCap
{
public:
    // The data segment may grow by `bytes` more than it holds now.
    static void above(rlim_t bytes);
};
