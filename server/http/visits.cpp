/*
 * Keeps a record of each open connection, limits how many one address holds, and shuts down those
 * whose request is overdue. A visit starts in `open`, may get a new deadline for its body, and
 * alternates between `received` and `answered` until `close`. One mutex guards the visits and the
 * counts.
 */
#include "server/http/visits.h"

#include <sys/socket.h>

namespace lt::server {

Visits::Visits(const TrustedProxies& proxies, int perAddress, Clock::duration requestTime)
    : _proxies(proxies), _perAddress(perAddress), _requestTime(requestTime) {}

Visits::Visit* Visits::open(const sockaddr& peer, int socket, size_t most) {
    const bool isTrusted = _proxies.isTrusted(peer);
    // An empty origin marks a visit that holds no share, here because trusted proxies are not
    // counted.
    std::string origin = isTrusted ? std::string() : originOf(peer);
    const std::scoped_lock lock(_mutex);
    if (_visits.size() >= most)
        return nullptr;
    if (const auto found = _byOrigin.find(origin);
        !isTrusted && found != _byOrigin.end() && found->second >= _perAddress)
        return nullptr;
    auto made = std::make_unique<Visit>(Visit{.socket = socket, .deadline = Clock::now() + _requestTime});
    // The map owns the visit through a pointer, so its address survives rehashing and stays valid
    // until `close`.
    Visit& visit = *_visits.emplace(made.get(), std::move(made)).first->second;
    if (!isTrusted) {
        visit.origin = std::move(origin);
        ++_byOrigin[visit.origin];
    }
    return &visit;
}

void Visits::close(Visit& visit) {
    const std::scoped_lock lock(_mutex);
    release(visit);
    _visits.erase(&visit);
}

// Call with the mutex held. Clearing the origin makes a second call harmless, as when `cutLate`
// releases a visit that `close` ends later. Counts that reach zero are erased, so departed
// addresses take no room.
void Visits::release(Visit& visit) {
    if (visit.origin.empty())
        return;
    if (const auto found = _byOrigin.find(visit.origin); --found->second == 0)
        _byOrigin.erase(found);
    visit.origin.clear();
}

void Visits::expectBody(Visit& visit, Clock::duration time) {
    const std::scoped_lock lock(_mutex);
    visit.deadline = Clock::now() + time;
}

void Visits::received(Visit& visit) {
    const std::scoped_lock lock(_mutex);
    visit.isAwaited = false;
}

void Visits::answered(Visit& visit) {
    const std::scoped_lock lock(_mutex);
    visit.isAwaited = true;
    visit.deadline = Clock::now() + _requestTime;
}

void Visits::cutLate() {
    const Clock::time_point now = Clock::now();
    const std::scoped_lock lock(_mutex);
    // Callers may come as often as they like; the visits are walked at most every 250 ms.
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
