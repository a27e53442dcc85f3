#include "base/memory.h"

#include <malloc.h>

namespace lt {

void releaseFreeMemory() {
    malloc_trim(0);
}

} // namespace lt
