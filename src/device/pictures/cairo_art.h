#pragma once

#include "engine/devices/art.h"

namespace lt {

/// SVG through librsvg, icons from the icon font, PNG through Cairo. Assets come from the `Environment`.
std::unique_ptr<Art> makeCairoArt();

} // namespace lt
