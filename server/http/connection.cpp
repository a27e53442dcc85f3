/*
 * Translates between libmicrohttpd's C interface and Request, Fields and Response. The library
 * hands over headers, cookies and form values through callbacks, which get the object to fill as
 * an untyped pointer. One test of the content type, isUpload, decides both how large a body may be
 * and which parser readForm gives it to.
 */
#include "server/http/connection.h"

#include "server/accounts/avatar.h"

#include <cstdlib>
#include <strings.h>

namespace lt::server {
namespace {

constexpr size_t formLimit = 256 << 10;
/// An avatar's file and the rest of its form.
constexpr size_t uploadLimit = largestAvatarFile + (16 << 10);

// A missing header gives an empty view. The view points into the library's memory, so a value that
// is to be kept must be copied, as readHead does with the languages.
std::string_view header(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

/// Every line of the header, in their order, as one list. A proxy may add a line of its own after the client's.
std::string forwardedFor(MHD_Connection* connection) {
    const auto take = [](void* list, MHD_ValueKind, const char* name, const char* value) {
        if (strcasecmp(name, "X-Forwarded-For") == 0 && value)
            static_cast<std::string*>(list)->append(",").append(value);
        return MHD_YES;
    };
    // Each line is put behind a comma, so the lines "a" and "b, c" give ",a,b, c", with an empty
    // entry in front.
    std::string list;
    MHD_get_connection_values(connection, MHD_HEADER_KIND, take, &list);
    return list;
}

Fields connectionValues(MHD_Connection* connection, MHD_ValueKind kind) {
    const auto take = [](void* fields, MHD_ValueKind, const char* name, const char* value) {
        (*static_cast<Fields*>(fields))[name] = value ? value : "";
        return MHD_YES;
    };
    Fields fields;
    MHD_get_connection_values(connection, kind, take, &fields);
    return fields;
}

struct Parts {
    Fields fields;
    // Counts the values begun, not distinct names, so repeating one name does not get round the
    // limit.
    size_t count = 0;
};

Fields uploadedForm(MHD_Connection* connection, std::string_view body) {
    const auto take = [](void* parts, MHD_ValueKind, const char* name, const char*, const char*, const char*,
                         const char* bytes, uint64_t offset, size_t size) {
        auto& [fields, count] = *static_cast<Parts*>(parts);
        // As many as a plain form may have; the library would otherwise go on through a body of tiny fields.
        if (offset == 0 && ++count > maxFormFields)
            return MHD_NO;
        // A long value comes in several pieces, which are joined here. Two parts of the same name
        // are joined too: "x" and "y" become "xy".
        if (name && size > 0)
            fields[name].append(bytes, size);
        return MHD_YES;
    };
    Parts parts;
    MHD_PostProcessor* processor = MHD_create_post_processor(connection, 16 << 10, take, &parts);
    const bool parsed = processor && MHD_post_process(processor, body.data(), body.size()) == MHD_YES;
    // Runs after a failed parse as well, since it both frees the processor and tells whether the
    // form came to its proper end.
    const bool complete = processor && MHD_destroy_post_processor(processor) == MHD_YES;
    // Comes before the general check, because stopping the callback may also make the parse fail,
    // which would then be reported as damage.
    if (parts.count > maxFormFields)
        throw BadRequest("the form has too many fields");
    if (!parsed || !complete)
        throw BadRequest("the upload is damaged");
    return parts.fields;
}

const sockaddr& peerOf(MHD_Connection* connection) {
    return *MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
}

} // namespace

bool isUpload(MHD_Connection* connection) {
    return header(connection, MHD_HTTP_HEADER_CONTENT_TYPE).starts_with(MHD_HTTP_POST_ENCODING_MULTIPART_FORMDATA);
}

size_t bodyLimit(MHD_Connection* connection) {
    return isUpload(connection) ? uploadLimit : formLimit;
}

// A body sent in chunks announces no length and gives 0, so this serves only to refuse early;
// HttpServer::collect checks the bytes that really come. A number too large for the type becomes
// its maximum, which is over every limit.
uint64_t announcedLength(MHD_Connection* connection) {
    const std::string length(header(connection, MHD_HTTP_HEADER_CONTENT_LENGTH));
    return std::strtoull(length.c_str(), nullptr, 10);
}

Request readHead(MHD_Connection* connection, const char* method, const char* path, const TrustedProxies& proxies) {
    return {.method = method,
            .path = path,
            .origin = proxies.clientOf(peerOf(connection), forwardedFor(connection)),
            .query = connectionValues(connection, MHD_GET_ARGUMENT_KIND),
            .cookies = connectionValues(connection, MHD_COOKIE_KIND),
            .languages = std::string(header(connection, MHD_HTTP_HEADER_ACCEPT_LANGUAGE))};
}

Fields readForm(MHD_Connection* connection, std::string_view body) {
    return isUpload(connection) ? uploadedForm(connection, body) : Fields::fromUrlEncoded(body);
}

MHD_Result sendResponse(MHD_Connection* connection, Response response) {
    // The library sends after this function has returned and its response is gone, hence the copy
    // of the body.
    const std::unique_ptr<MHD_Response, decltype(&MHD_destroy_response)> sent(
        MHD_create_response_from_buffer(response.body.size(), response.body.data(), MHD_RESPMEM_MUST_COPY),
        MHD_destroy_response);
    if (!sent)
        return MHD_NO;
    MHD_add_response_header(sent.get(), MHD_HTTP_HEADER_CONTENT_TYPE, response.type);
    MHD_add_response_header(sent.get(), "X-Content-Type-Options", "nosniff");
    for (const auto& [name, value] : response.headers)
        MHD_add_response_header(sent.get(), name, value.c_str());
    // Queuing takes a reference of the library's own, so the one released on return does not end
    // the response before it is sent.
    return MHD_queue_response(connection, response.status, sent.get());
}

} // namespace lt::server
