#pragma once

#include <stdexcept>

namespace lt {

/// What was asked cannot be done. The game itself is in order, and goes on.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace lt
