#pragma once

#include "engine/devices/typesetter.h"

namespace lt {

/// Sets text in Manrope, with colour emoji and the system's fonts for whatever else.
std::unique_ptr<Typesetter> makePangoTypesetter();

} // namespace lt
