#pragma once

#include <string>

namespace lt {

/// "major.minor.patch" of this build.
std::string applicationVersion();

} // namespace lt
