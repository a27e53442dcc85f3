#include "online/transport/web_request_helper.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/unicode.h"
#include "text/language.h"

#include <algorithm>
#include <fmt/core.h>

namespace lt {
namespace {

bool looksLikeWebPage(std::string_view body) {
    constexpr size_t enough = 16;
    const size_t start = std::min(body.find_first_not_of(" \t\r\n"), body.size());
    const std::string head = toLower(body.substr(start, enough));
    return head.starts_with("<!doctype html") || head.starts_with("<html");
}

} // namespace

HttpRequest NetControllerWebRequestHelper::GetWithTimestamp(const std::string& url, double deadline) {
    // So that the server writes its mails in the player's language.
    const std::string language = Language::selectlang == 0 ? "ru" : "en";
    return {url + "?timestamp=" + std::to_string(localNow().ticks), std::nullopt, deadline, language};
}

HttpRequest NetControllerWebRequestHelper::PostWithTimestamp(const std::string& url, FormFields formData,
                                                             double deadline) {
    HttpRequest request = GetWithTimestamp(url, deadline);
    request.form = std::move(formData);
    return request;
}

void NetControllerWebRequestHelper::logFailure(const HttpReply& reply) {
    constexpr int longestBody = 500;
    logLine(reply.error);
    // A reply that broke off half-way is a failure too, and every token travels under a key with this word.
    if (reply.body.find("token") != std::string::npos)
        return;
    // A web page, such as a 404 from a wrong address, says no more than its status does.
    if (looksLikeWebPage(reply.body))
        logLine(fmt::format("the reply is a web page of {} bytes", reply.body.size()));
    else
        logLine(letterRange(reply.body, 0, longestBody));
}

Wait waitForReply(const HttpTransfer& transfer) {
    return waitUntil([&transfer] { return transfer.reply() != nullptr; });
}

} // namespace lt
