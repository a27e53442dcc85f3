#pragma once

#include "device/handle.h"
#include "engine/devices/http.h"

#include <curl/curl.h>

namespace lt {

/// One request on a multi handle, for as long as this lives.
class CurlRequest {
public:
    CurlRequest(const HttpRequest& request, CURLM* multi, CURLSH* cookies);
    CurlRequest(const CurlRequest&) = delete;
    ~CurlRequest();

    CURL* handle() const { return _easy.get(); }
    HttpReply takeReply(CURLcode result);

private:
    Handle<CURL, curl_easy_cleanup> _easy;
    CURLM* _multi;
    Handle<curl_slist, curl_slist_free_all> _headers;
    std::string _body;
};

} // namespace lt
