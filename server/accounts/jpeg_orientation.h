#pragma once

#include <string_view>

namespace lt::server {

/// How a JPEG's pixels must be turned to stand upright, as its Exif data says: 1 (as they are) to 8. Phone cameras
/// store the picture as the sensor saw it and say so there.
int jpegOrientation(std::string_view jpeg);

} // namespace lt::server
