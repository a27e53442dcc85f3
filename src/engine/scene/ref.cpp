/*
 * Turns the use of an empty Ref into a std::logic_error.
 */
#include "engine/scene/ref.h"

#include <stdexcept>

namespace lt {

void failOnEmptyRef() {
    throw std::logic_error("an empty reference to a scene object was used");
}

} // namespace lt
