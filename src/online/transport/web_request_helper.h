#pragma once

#include "engine/devices/http.h"
#include "engine/scene/routine.h"

namespace lt {

/// Builds requests whose address ends in the present time, so that nothing on the way answers from a cache.
struct NetControllerWebRequestHelper {
    /// Without a deadline of the caller's, a request gives up after 11 seconds.
    static HttpRequest PostWithTimestamp(const std::string& url, FormFields formData, double deadline = 11);
    static HttpRequest GetWithTimestamp(const std::string& url, double deadline = 11);
    static HttpRequest TextureWithTimestamp(const std::string& url) { return GetWithTimestamp(url); }

    /// Logs the error and then the body, unless the body may hold a token.
    static void logFailure(const HttpReply& reply);
};

/// For a routine: `co_await waitForReply(*transfer)`.
Wait waitForReply(const HttpTransfer& transfer);

} // namespace lt
