/*
 * Stands between a game and its server and spoils requests by rule. Each request arrives on its
 * connection's own thread, where `answer` asks `faultFor` for the fault and then forwards, delays,
 * holds or drops it. The rules, their start time and the list of forwarded paths are shared with
 * the test's thread under `_mutex`. The lock is not held while a request sleeps or travels, so a
 * stuck one does not block the others.
 */
#include "scenarios/fault_proxy.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace lt {
namespace {

const std::string signInPage = "<html><body><form>Sign in to use this Wi-Fi network</form></body></html>";

} // namespace

FaultProxy::FaultProxy(std::string server) : _server(std::move(server)) {
    _loopback.emplace([this](const LoopbackServer::Request& request) { return answer(request); });
}

FaultProxy::~FaultProxy() {
    // Must come before the reset: stopping the server waits for its threads, and one in
    // `holdUntilTheEnd` leaves only when it sees this flag.
    _ending = true;
    _loopback.reset();
}

void FaultProxy::set(Fault fault, std::string path) {
    const std::scoped_lock lock(_mutex);
    _rules = {{fault, std::move(path)}};
    _since = std::chrono::steady_clock::now();
}

void FaultProxy::also(Fault fault, std::string path) {
    const std::scoped_lock lock(_mutex);
    // Goes in front because the first fitting rule holds. After `set(Fault::silence)` and
    // `also(Fault::none, "login")`, only paths with "login" get through. The flapping clock runs
    // on.
    _rules.insert(_rules.begin(), {fault, std::move(path)});
}

Fault FaultProxy::faultFor(const std::string& path) const {
    const std::scoped_lock lock(_mutex);
    // An empty rule path is found in every string, so such a rule fits each request.
    const auto rule =
        std::ranges::find_if(_rules, [&](const Rule& rule) { return path.find(rule.path) != std::string::npos; });
    if (rule == _rules.end())
        return Fault::none;
    if (rule->fault != Fault::flapping)
        return rule->fault;
    const double since = std::chrono::duration<double>(std::chrono::steady_clock::now() - _since).count();
    // With a phase of 4 s, 3 s after `set` gives 0 and silence, 5 s gives 1 and a working network,
    // 9 s gives 2 and silence again.
    return static_cast<long>(since / flapSeconds) % 2 == 0 ? Fault::silence : Fault::none;
}

int FaultProxy::forwarded(const std::string& path) const {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(
        std::ranges::count_if(_forwarded, [&](const std::string& one) { return one.find(path) != std::string::npos; }));
}

std::optional<LoopbackServer::Reply> FaultProxy::answer(const LoopbackServer::Request& request) {
    switch (faultFor(request.path)) {
    case Fault::none: return forward(request);
    case Fault::late: {
        auto reply = forward(request);
        std::this_thread::sleep_for(std::chrono::duration<double>(lateBy));
        return reply;
    }
    case Fault::trickle: {
        auto reply = forward(request);
        if (reply)
            reply->spreadSeconds = trickleSeconds;
        return reply;
    }
    case Fault::silence:
    // `faultFor` has already turned flapping into silence or none, so this label only completes
    // the switch.
    case Fault::flapping: holdUntilTheEnd(); return std::nullopt;
    case Fault::refused: return std::nullopt;
    case Fault::lostReply:
        forward(request);
        holdUntilTheEnd();
        return std::nullopt;
    case Fault::resetReply: forward(request); return std::nullopt;
    case Fault::signInPage: return LoopbackServer::Reply{.body = signInPage};
    }
    return std::nullopt;
}

std::optional<LoopbackServer::Reply> FaultProxy::forward(const LoopbackServer::Request& request) {
    {
        const std::scoped_lock lock(_mutex);
        // Noted before the server is asked, so a test can count a request whose reply is still on
        // its way.
        _forwarded.push_back(request.path);
    }
    return LoopbackServer::forward(_server, request);
}

void FaultProxy::holdUntilTheEnd() const {
    while (!_ending)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

} // namespace lt
