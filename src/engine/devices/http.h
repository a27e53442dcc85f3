#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lt {

/// Names and values in the order in which they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    std::optional<FormFields> form; ///< posted as URL-encoded UTF-8; without one the request is a GET
    double timeoutSeconds = 0;
    std::string language; ///< the reader's, "ru" or "en", sent as Accept-Language; empty for none
};

struct HttpReply {
    std::string error; ///< empty on success; otherwise why the connection failed, or the HTTP error status
    std::string body;

    bool ok() const { return error.empty(); }
};

/// A request in flight. Destroying it aborts the request.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    /// Nothing until the request has finished; a frame then runs, so a routine can `waitUntil` there is one.
    virtual const HttpReply* reply() const = 0;
};

/// Never blocks. Validates certificates, and keeps the server's cookies in memory.
class Http {
public:
    virtual ~Http() = default;

    virtual std::unique_ptr<HttpTransfer> send(const HttpRequest& request) = 0;
    /// Goes on without an owner, and gets a moment to finish when the application quits.
    virtual void sendAndForget(const HttpRequest& request) = 0;
};

} // namespace lt
