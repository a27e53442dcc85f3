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
    _ending = true;
    _loopback.reset();
}

void FaultProxy::set(Fault fault, std::string path) {
    const std::scoped_lock lock(_mutex);
    _fault = fault;
    _path = std::move(path);
}

int FaultProxy::forwarded(const std::string& path) const {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(
        std::ranges::count_if(_forwarded, [&](const std::string& one) { return one.find(path) != std::string::npos; }));
}

std::optional<LoopbackServer::Reply> FaultProxy::answer(const LoopbackServer::Request& request) {
    Fault fault = Fault::none;
    {
        const std::scoped_lock lock(_mutex);
        if (request.path.find(_path) != std::string::npos)
            fault = _fault;
    }
    switch (fault) {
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
    case Fault::silence: holdUntilTheEnd(); return std::nullopt;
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
        _forwarded.push_back(request.path);
    }
    return LoopbackServer::forward(_server, request);
}

void FaultProxy::holdUntilTheEnd() const {
    while (!_ending)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

} // namespace lt
