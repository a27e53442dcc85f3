#pragma once

#include "engine/devices/http.h"
#include "engine/scene/routine.h"

namespace lt {

/// Builds requests whose address ends in the present time, so that nothing on the way answers from a cache.
struct NetControllerWebRequestHelper {
    static HttpRequest PostWithTimestamp(const std::string& url, FormFields formData);
    static HttpRequest GetWithTimestamp(const std::string& url);
    static HttpRequest TextureWithTimestamp(const std::string& url) { return GetWithTimestamp(url); }

    /// Logs the error and then the body, unless the body may hold a token.
    static void logFailure(const HttpReply& reply);
};

/// For a routine: `co_await waitForReply(*transfer)`.
Wait waitForReply(const HttpTransfer& transfer);

} // namespace lt
