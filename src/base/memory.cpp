/*
 * Tunes glibc's heap; setting either threshold by hand also turns off its automatic adjustment.
 */
#include "base/memory.h"

#include <malloc.h>

namespace lt {

void releaseFreeMemory() {
    malloc_trim(0);
}

void returnLargeBlocksAtOnce() {
    mallopt(M_MMAP_THRESHOLD, ownMappingBytes);
    mallopt(M_TRIM_THRESHOLD, ownMappingBytes);
}

} // namespace lt
