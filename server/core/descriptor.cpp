/*
 * Lifts the soft limit of open files to the hard one, and caps the answer at 1 << 20, since an
 * unlimited value would not fit an int.
 */
#include "server/core/descriptor.h"

#include <algorithm>
#include <sys/resource.h>

namespace lt::server {

int raiseDescriptorLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlimit raised{limit.rlim_max, limit.rlim_max};
    if (setrlimit(RLIMIT_NOFILE, &raised) == 0)
        limit = raised;
    return static_cast<int>(std::min<rlim_t>(limit.rlim_cur, 1 << 20));
}

} // namespace lt::server
