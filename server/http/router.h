#pragma once

#include "base/json.h"
#include "server/http/request.h"
#include "server/http/response.h"

#include <set>
#include <unordered_map>

namespace lt::server {

/// The status texts of docs/protocol.md.
namespace code {
constexpr const char* ok = "0";
constexpr const char* loggedIn = "100";
constexpr const char* guest = "101";
constexpr const char* playingElsewhere = "102";
constexpr const char* registrationMailed = "104";
constexpr const char* addressTaken = "105";
constexpr const char* resetMailed = "400";
constexpr const char* addressUnknown = "401";
constexpr const char* tableMade = "500";
constexpr const char* seated = "700";
constexpr const char* tableBusy = "701";
constexpr const char* versionTooOld = "1000";
constexpr const char* notRecognised = "1001";
constexpr const char* refused = "1002";
} // namespace code

/// Thrown by a script to answer with this status text alone.
struct Refusal {
    const char* code;
};

Response jsonText(std::string text);
Response jsonReply(const auto& record) {
    return jsonText(toJson(record));
}
/// {"error": code}. The game reads it as any reply record, the other keys at their defaults.
Response codeReply(const char* code);

/// Finds the handler of a request.
class Router {
public:
    using Handler = std::function<Outcome(const Request&)>;

    explicit Router(std::string clientCode) : _clientCode(std::move(clientCode)) {}

    /// A path that ends in "*" takes every path with that beginning. HEAD is answered as GET.
    void get(const std::string& path, Handler handler);
    void post(const std::string& path, Handler handler);
    /// A form that the game posts, such as "lobby/list". It reaches `member` only with the right client code.
    template <class Owner, class Result>
    void script(std::string_view name, Owner* owner, Result (Owner::*member)(const Request&)) {
        addScript(name, std::bind_front(member, owner));
    }

    /// Past the server's capacity, that script answers at once that the server is busy, so that what it would start
    /// waits for a quieter moment and the requests of those already at it are answered in time.
    void turnAwayWhenCrowded(std::string_view name);

    Outcome route(const Request& request) const;

private:
    struct Route {
        Handler get;
        Handler post;
    };

    void addScript(std::string_view name, Handler handler);
    const Route* find(const std::string& path) const;

    const std::string _clientCode;
    std::unordered_map<std::string, Route> _routes;
    std::set<std::string, std::less<>> _newcomers;
};

/// "/multiv5/lobby/list.php" for "lobby/list".
std::string scriptPath(std::string_view name);

} // namespace lt::server
