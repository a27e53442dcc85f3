#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lt::server {

constexpr size_t largestAvatarFile = 8 << 20;
constexpr unsigned largestAvatarSide = 4096;
constexpr int avatarSide = 256;

/// The middle square of an uploaded PNG or JPEG, upright and drawn anew as a PNG, so that nothing but its pixels is
/// kept. Nothing when the upload is neither or too large. Slow: it belongs on a worker.
std::optional<std::string> makeAvatar(std::string_view upload);

} // namespace lt::server
