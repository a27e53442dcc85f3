#pragma once

#include "engine/devices/art.h"

namespace lt {

/// Nothing for what is not a PNG, or claims to be larger than any avatar: a few bytes can claim gigabytes.
std::shared_ptr<const Picture> decodePng(std::string_view bytes);

/// Throws, naming the file, when it cannot be written.
void writePng(Bitmap bitmap, const std::string& file);

} // namespace lt
