#pragma once

#include <string_view>

namespace lt::server {

/// A file of pages/content, compiled into the program: "en/home.html". Throws when there is none of that name.
std::string_view content(std::string_view name);

} // namespace lt::server
