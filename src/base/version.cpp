/*
 * Returns the LETTERTRAIL_VERSION macro, which the header does not define, as a string.
 */
#include "base/version.h"

namespace lt {

std::string applicationVersion() {
    return LETTERTRAIL_VERSION;
}

} // namespace lt
