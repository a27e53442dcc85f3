/*
 * Picks the handler for a request by path and method, and wraps the game's scripts in a check of
 * their client code. Handlers are registered through `get`, `post` and `addScript`, which share
 * one table; `route` then only reads it. Unknown paths, crowding and wrong methods are answered
 * here without a handler.
 */
#include "server/http/router.h"

#include "server/core/secrets.h"

#include <fmt/core.h>

namespace lt::server {

Response jsonText(std::string text) {
    return {.type = "application/json", .body = std::move(text)};
}

Response codeReply(const char* code) {
    // The code goes in unescaped, so it must hold no quotes or backslashes.
    return jsonText(fmt::format(R"({{"error":"{}"}})", code));
}

std::string scriptPath(std::string_view name) {
    return fmt::format("/multiv5/{}.php", name);
}

void Router::get(const std::string& path, Handler handler) {
    _routes[path].get = std::move(handler);
}

void Router::post(const std::string& path, Handler handler) {
    _routes[path].post = std::move(handler);
}

void Router::addScript(std::string_view name, Handler handler) {
    // The handler keeps `this`, so the router must stay in place as long as its routes are used. A
    // Refusal is caught only until the handler returns its Outcome, not in deferred work.
    post(scriptPath(name), [this, handler = std::move(handler)](const Request& request) -> Outcome {
        if (!sameSecret(request.form.raw("secret_code"), _clientCode))
            return codeReply(code::notRecognised);
        try {
            return handler(request);
        } catch (const Refusal& refusal) {
            return codeReply(refusal.code);
        }
    });
}

void Router::turnAwayWhenCrowded(std::string_view name) {
    _newcomers.insert(scriptPath(name));
}

const Router::Route* Router::find(const std::string& path) const {
    if (const auto exact = _routes.find(path); exact != _routes.end())
        return &exact->second;
    for (const auto& [pattern, route] : _routes) {
        if (pattern.ends_with('*') && path.starts_with(std::string_view(pattern).substr(0, pattern.size() - 1)))
            return &route;
    }
    return nullptr;
}

Outcome Router::route(const Request& request) const {
    const Route* route = find(request.path);
    if (!route)
        return failure(404, "there is no such page");
    if (request.crowded && _newcomers.contains(request.path))
        return busy();
    if (route->post && request.method == "POST")
        return route->post(request);
    if (route->get && (request.method == "GET" || request.method == "HEAD"))
        return route->get(request);
    Response response = failure(405, "this method is not allowed here");
    // A 405 answer must list the methods that the path does take.
    response.headers.emplace_back("Allow", !route->get ? "POST" : route->post ? "GET, HEAD, POST" : "GET, HEAD");
    return response;
}

} // namespace lt::server
