/*
 * Multiplexes HTTP requests over a fixed set of sockets with epoll. The front of a connection's
 * queue is the request on the wire; the rest wait until its response is complete. Responses are
 * read, and answers called, only while the caller is inside `pump` or `drain`, and the count of
 * unanswered requests tells `drain` when to stop.
 */
#include "crowd.h"

#include <fmt/core.h>
#include <sys/epoll.h>
#include <utility>

namespace lt::server {
namespace {

/// The server lets one address open only a few hundred sessions in a while, so the crowd comes from many.
constexpr int connectionsPerAddress = 50;

// Connection 120 gives address 2, so the last two parts are 0 and 3. The last part stays within 1
// to 250.
std::string addressOf(int connection) {
    const int address = connection / connectionsPerAddress;
    return fmt::format("127.1.{}.{}", address / 250, address % 250 + 1);
}

bool isComplete(const std::string& response) {
    constexpr std::string_view lengthHeader = "Content-Length: ";
    const size_t headEnd = response.find("\r\n\r\n");
    const size_t length = response.find(lengthHeader);
    // The comparison also fails when the header is absent, as npos is never below `headEnd`. With
    // `headEnd` at 60 and a length of 5, 69 bytes are needed.
    return headEnd != std::string::npos && length < headEnd &&
           response.size() >= headEnd + 4 + std::strtoul(response.c_str() + length + lengthHeader.size(), nullptr, 10);
}

} // namespace

Crowd::Crowd(int port, int connections, int first)
    : _epoll(epoll_create1(EPOLL_CLOEXEC), "epoll"), _connections(connections) {
    for (int index = 0; index < connections; ++index) {
        // epoll keeps this pointer, so the vector must not be resized afterwards.
        Connection& connection = _connections[index];
        connection.socket.connectTo(port, addressOf(first + index));
        epoll_event event{.events = EPOLLIN, .data = {.ptr = &connection}};
        epoll_ctl(_epoll.number(), EPOLL_CTL_ADD, connection.socket.number(), &event);
    }
}

void Crowd::ask(int index, std::string request, Answer answer) {
    Connection& connection = _connections[index];
    if (connection.queue.empty())
        connection.socket.send(request);
    connection.queue.emplace_back(std::move(request), std::move(answer));
    ++_unanswered;
}

void Crowd::pump(Moment until) {
    using namespace std::chrono;
    // A moment already past becomes a zero wait, which still collects what is ready.
    const auto wait = std::max(until - steady_clock::now(), Moment::duration::zero());
    const auto seconds = duration_cast<std::chrono::seconds>(wait);
    const timespec timeout{.tv_sec = seconds.count(), .tv_nsec = duration_cast<nanoseconds>(wait - seconds).count()};
    epoll_event events[256];
    // On failure the count is -1 and the loop is skipped. Sockets beyond the 256 stay ready for
    // the next call.
    const int count = epoll_pwait2(_epoll.number(), events, std::size(events), &timeout, nullptr);
    for (int i = 0; i < count; ++i)
        read(*static_cast<Connection*>(events[i].data.ptr));
}

void Crowd::drain() {
    const Moment limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (_unanswered > 0) {
        if (std::chrono::steady_clock::now() > limit)
            throw std::runtime_error("the server does not answer");
        pump(std::chrono::steady_clock::now() + std::chrono::milliseconds(1));
    }
}

void Crowd::read(Connection& connection) {
    const std::string bytes = connection.socket.receive();
    if (bytes.empty() || connection.queue.empty())
        throw std::runtime_error("the server dropped a connection");
    connection.received += bytes;
    if (!isComplete(connection.received))
        return;
    // The answer runs last because it may call `ask` on this same connection, which needs the
    // finished request gone from the queue. The text it gets lives only until it returns.
    const Answer answer = std::move(connection.queue.front().second);
    connection.queue.pop_front();
    if (!connection.queue.empty())
        connection.socket.send(connection.queue.front().first);
    --_unanswered;
    answer(std::exchange(connection.received, {}));
}

} // namespace lt::server
