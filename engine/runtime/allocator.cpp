/*
 * Pins two malloc thresholds, once per process.
 */
#include "engine/runtime/allocator.h"

#include <malloc.h>

namespace engine {

void tuneAllocator() {
    static const bool told = [] {
        // Setting either one stops glibc adjusting them dynamically.
        mallopt(M_MMAP_THRESHOLD, 256 * 1024);
        mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
        return true;
    }();
    (void)told;
}

}  // namespace engine
