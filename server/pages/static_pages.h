#pragma once

#include "server/http/router.h"

#include <filesystem>

namespace lt::server {

/// The home page and the /doc/ pages in both languages, with their style, pictures and font. The legal pages name
/// `contact` when it is set; the font comes from the game's assets in `assets`, when they hold it.
void addStaticPages(Router& router, const std::string& contact, const std::filesystem::path& assets);

} // namespace lt::server
