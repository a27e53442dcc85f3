/*
 * Sets up one curl transfer from an HttpRequest and puts it on the caller's multi handle, where it
 * proceeds as the caller drives that handle. The body collects in the object itself, and takeReply
 * turns it and curl's result into an HttpReply once the transfer is done. A form makes the request
 * a POST; without one it is a GET that follows redirects.
 */
#include "device/network/curl_request.h"

#include "base/version.h"

#include <cmath>
#include <cstdlib>

namespace lt {
namespace {

// 16 MiB, or 16,777,216 bytes.
constexpr size_t maxBodyBytes = 16 << 20;

std::string escaped(const std::string& text) {
    const Handle<char, curl_free> result(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
    return result ? result.get() : "";
}

std::string encodeForm(const FormFields& form) {
    std::string body;
    // The fields a = "1 2" and b = "x&y" become a=1%202&b=x%26y.
    for (const auto& [name, value] : form)
        body += (body.empty() ? "" : "&") + escaped(name) + "=" + escaped(value);
    return body;
}

/// A proxy cannot reach a server on this machine.
std::string hostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    listed = listed ? listed : std::getenv("NO_PROXY");
    const std::string hosts = listed ? listed : "";
    // The option replaces what curl would read from the environment, so the listed hosts are added
    // here. A "*" means every host only when it stands alone.
    return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
}

size_t receive(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes curl end the transfer with a write error, so a body
    // that is too long becomes an error in the reply.
    if (body.size() + count > maxBodyBytes)
        return 0;
    body.append(bytes, count);
    return count;
}

} // namespace

CurlRequest::CurlRequest(const HttpRequest& request, CURLM* multi, CURLSH* cookies)
    : _easy(curl_easy_init()), _multi(multi) {
    // Curl copies the strings it is given, so temporaries will do. It does not copy the header
    // list or the target of the write function, which are therefore members.
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(_easy.get(), option, value); };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    set(CURLOPT_USERAGENT, ("Lettertrail/" + applicationVersion()).c_str());
    set(CURLOPT_TIMEOUT_MS, std::lround(request.timeoutSeconds * 1000));
    set(CURLOPT_NOSIGNAL, 1L);
    // An aborted request does not wait for its name lookup.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_COOKIEFILE, ""); // switches cookies on, without a file
    set(CURLOPT_SHARE, cookies);
    set(CURLOPT_WRITEFUNCTION, receive);
    set(CURLOPT_WRITEDATA, &_body);
    if (!request.language.empty()) {
        _headers.reset(curl_slist_append(nullptr, ("Accept-Language: " + request.language).c_str()));
        set(CURLOPT_HTTPHEADER, _headers.get());
    }
    // A POST that is answered with a redirect is not followed and ends as an error such as "HTTP
    // status 302".
    if (request.form) {
        set(CURLOPT_COPYPOSTFIELDS, encodeForm(*request.form).c_str());
    } else {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, 5L);
    }
    curl_multi_add_handle(_multi, _easy.get());
}

CurlRequest::~CurlRequest() {
    // Must come before the easy handle is freed, which happens after this body.
    curl_multi_remove_handle(_multi, _easy.get());
}

HttpReply CurlRequest::takeReply(CURLcode result) {
    // Moves the body out, so this can be called once only. With an error, the body may be a part.
    HttpReply reply{.body = std::move(_body)};
    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    if (result != CURLE_OK)
        reply.error = curl_easy_strerror(result);
    else if (status / 100 != 2)
        reply.error = "HTTP status " + std::to_string(status);
    return reply;
}

} // namespace lt
