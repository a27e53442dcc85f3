#pragma once

#include "device/handle.h"

#include <pango/pangocairo.h>
#include <string_view>

namespace lt {

using TextLayout = Handle<PangoLayout, g_object_unref>;

/// Everything is shaped, unhinted, at this one em and then scaled: a new font size loads no font, and a text has the
/// same line breaks on every screen.
constexpr int shapingEm = 64;

/// `text` is valid UTF-8. Pango finds other fonts for emoji and for what the family lacks. Main thread only.
TextLayout makeTextLayout(std::string_view text, const char* family, int weight = PANGO_WEIGHT_NORMAL);

} // namespace lt
