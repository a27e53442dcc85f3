#pragma once

#include "server/http/request.h"
#include "server/http/response.h"
#include "server/http/router.h"

namespace lt::server {

/// A failure as a page of the site in the visitor's language, keeping its status and headers. A picture too large
/// for the account page goes back there instead, to say so.
Response errorPage(const Request& request, Response failed);
/// The explanation of a failure by itself, where the language switch of a form's failure leads.
void addErrorPages(Router& router);

} // namespace lt::server
