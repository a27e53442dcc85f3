#pragma once

#include "server/http/origin.h"
#include "server/http/request.h"
#include "server/http/response.h"

#include <microhttpd.h>

// Between libmicrohttpd's connection and our requests and responses.
namespace lt::server {

/// Whether the body is a multipart form, which only an upload may send.
bool isUpload(MHD_Connection* connection);
/// The most bytes that this request's body may have: more for a file upload than for a plain form.
size_t bodyLimit(MHD_Connection* connection);
/// The body's length that the request announces; 0 when it announces none.
uint64_t announcedLength(MHD_Connection* connection);

/// All but the form, which needs the whole body.
Request readHead(MHD_Connection* connection, const char* method, const char* path, const TrustedProxies& proxies);
/// Throws BadRequest for a body that is no form.
Fields readForm(MHD_Connection* connection, std::string_view body);
MHD_Result sendResponse(MHD_Connection* connection, Response response);

} // namespace lt::server
