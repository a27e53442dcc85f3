#pragma once

#include "server/core/workers.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lt::server {

struct Response {
    unsigned status = 200;
    const char* type = "text/plain; charset=utf-8";
    std::string body;
    std::vector<std::pair<const char*, std::string>> headers;
    /// Repeats the confirmation of an earlier change, and so waits, as that one did, until the disk holds it.
    bool afterSync = false;
};

inline Response failure(unsigned status, const std::string& explanation) {
    return {.status = status, .body = explanation + '\n'};
}

/// The same, waiting until the disk holds what the server has changed so far.
inline Response afterSync(Response response) {
    response.afterSync = true;
    return response;
}

/// Overloaded or stopping: the game tries again a little later.
inline Response busy() {
    return failure(503, "the server is busy");
}

/// What a handler gives back: a response, or slow work that leads to one.
struct Outcome {
    Outcome(Response ready = {}) : response(std::move(ready)) {}

    Response response;
    Workers* workers = nullptr;
    Share share;
    std::function<void()> work;
    std::function<Outcome()> then;
};

/// Runs `work` on a worker, where it must own all that it touches, and `then` with its result back on the server's
/// thread. Other requests are served in between, so `then` checks again whatever it relies on. The work counts
/// towards `share`; when others crowd the workers, work of a share with less waiting goes first.
Outcome defer(Workers& workers, auto work, auto then, Share share = {}) {
    const auto result = std::make_shared<decltype(work())>();
    Outcome outcome;
    outcome.workers = &workers;
    outcome.share = std::move(share);
    outcome.work = [result, work = std::move(work)] { *result = work(); };
    outcome.then = [result, then = std::move(then)]() -> Outcome { return then(*result); };
    return outcome;
}

} // namespace lt::server
