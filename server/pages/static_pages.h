#pragma once

#include "server/http/router.h"

namespace lt::server {

/// The home page and the /doc/ pages in both languages, with their style and pictures.
void addStaticPages(Router& router);

} // namespace lt::server
