#include "server/http/visits.h"

#include <sys/socket.h>

namespace lt::server {

Visits::Visits(const TrustedProxies& proxies, int perAddress, Clock::duration requestTime)
    : _proxies(proxies), _perAddress(perAddress), _requestTime(requestTime) {}

bool Visits::admits(const sockaddr& peer) const {
    if (_proxies.isTrusted(peer))
        return true;
    const auto found = _byOrigin.find(originOf(peer));
    return found == _byOrigin.end() || found->second < _perAddress;
}

Visits::Visit& Visits::open(const sockaddr& peer, int socket) {
    auto made = std::make_unique<Visit>(Visit{.socket = socket, .deadline = Clock::now() + _requestTime});
    Visit& visit = *_visits.emplace(made.get(), std::move(made)).first->second;
    if (!_proxies.isTrusted(peer)) {
        visit.origin = originOf(peer);
        ++_byOrigin[visit.origin];
    }
    return visit;
}

void Visits::close(Visit& visit) {
    release(visit);
    _visits.erase(&visit);
}

void Visits::release(Visit& visit) {
    if (visit.origin.empty())
        return;
    if (const auto found = _byOrigin.find(visit.origin); --found->second == 0)
        _byOrigin.erase(found);
    visit.origin.clear();
}

void Visits::expectBody(Visit& visit, Clock::duration time) {
    visit.deadline = Clock::now() + time;
}

void Visits::received(Visit& visit) {
    visit.isAwaited = false;
}

void Visits::answered(Visit& visit) {
    visit.isAwaited = true;
    visit.deadline = Clock::now() + _requestTime;
}

void Visits::cutLate() {
    const Clock::time_point now = Clock::now();
    if (now < _nextCut)
        return;
    _nextCut = now + std::chrono::milliseconds(250);
    for (const auto& [key, visit] : _visits) {
        if (visit->isAwaited && visit->deadline < now) {
            // The library sees the end of the stream at its next look, and closes the connection in its own way. The
            // client already sees it closed, and may come again at once: the dead connection holds no share meanwhile.
            shutdown(visit->socket, SHUT_RDWR);
            visit->isAwaited = false;
            release(*visit);
        }
    }
}

} // namespace lt::server
