#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lt {

/// What a computer calls itself, for the name of a guest: the product name that its firmware gives, where the
/// system under `root` shows it, or else `hostName`.
std::string computerName(const std::filesystem::path& root, std::string_view hostName);

/// This computer's network name; empty when it has none.
std::string hostName();

} // namespace lt
