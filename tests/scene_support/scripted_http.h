#pragma once

#include "engine/devices/http.h"

#include <deque>
#include <functional>

namespace lt {

/// A server played by the test. Requests stay in flight until the test or its `responder` answers them.
class ScriptedHttp final : public Http {
public:
    struct Exchange {
        HttpRequest request;
        std::optional<HttpReply> reply;
        bool aborted = false;   ///< given up before its reply
        bool forgotten = false; ///< came through `sendAndForget`

        /// The value of that form field.
        std::optional<std::string> field(std::string_view name) const;
        void answer(std::string body) { reply = HttpReply{"", std::move(body)}; }
        void fail(std::string error = "no route to host") { reply = HttpReply{std::move(error)}; }
    };

    /// Every request so far, oldest first.
    std::deque<Exchange> exchanges;
    /// Optional. Before each frame it gets every request in flight, and may `answer` or `fail` it.
    std::function<void(Exchange&)> responder;

    /// The latest request whose address contains that text. Throws when there is none.
    Exchange& last(std::string_view urlPart = {});
    int count(std::string_view urlPart = {}) const;
    void respond();

    std::unique_ptr<HttpTransfer> send(const HttpRequest& request) override;
    void sendAndForget(const HttpRequest& request) override;
};

} // namespace lt
