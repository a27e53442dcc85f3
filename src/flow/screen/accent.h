#pragma once

#include "base/color.h"

#include <string_view>

namespace lt {

/// Whether text of that colour can be read in the top bar. A plain theme puts it straight on the background, and red
/// is lost on some of those.
bool standsOut(Color accent);

/// Takes the place of an accent that does not stand out.
inline constexpr std::string_view spareAccent = "#ffd84d";

} // namespace lt
