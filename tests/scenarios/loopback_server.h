#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct MHD_Daemon;

namespace lt {

/// A small HTTP server on a free port of loopback that stands where the game server should and answers as a broken
/// network would: with a sign-in page, an empty body, or by losing a reply of the real server's.
class LoopbackServer {
public:
    struct Request {
        std::string path; ///< with its query
        std::string cookie;
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string type = "text/html";
        std::string body;
        std::vector<std::string> cookies; ///< each a Set-Cookie value
        /// Sends the body in small pieces that take this long, as a weak signal does.
        double spreadSeconds = 0;
    };
    /// Runs on a thread of the connection's own, and may take its time. Without a reply the connection is closed.
    using Answer = std::function<std::optional<Reply>(const Request&)>;

    explicit LoopbackServer(Answer answer);
    LoopbackServer(const LoopbackServer&) = delete;
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT"
    std::string host() const;
    /// What the server at that address answers; nothing when it does not.
    static std::optional<Reply> forward(const std::string& host, const Request& request);

private:
    Answer _answer;
    MHD_Daemon* _daemon = nullptr;
};

} // namespace lt
