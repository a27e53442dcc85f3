/*
 * Turns a "HOST:PORT" text into a non-blocking TCP socket that listens, and reports the port it
 * got. The constructor resolves the text, then binds to the first place found. Malformed text and
 * failed lookups throw from `resolve`, while a failed bind or listen comes back as -1.
 */
#include "server/http/listener.h"

#include "base/unicode.h"

#include <fmt/core.h>
#include <memory>
#include <netdb.h>

namespace lt::server {
namespace {

using Resolved = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

Resolved resolve(const std::string& address) {
    const size_t colon = address.rfind(':');
    // A missing colon and a port that is no number both become -1, so one range check refuses
    // them. "[::1]:80" splits at index 5, its last colon.
    const int port = colon == std::string::npos ? -1 : parseInt(address.substr(colon + 1)).value_or(-1);
    if (port < 0 || port > 65535)
        throw std::runtime_error(fmt::format("cannot listen on {}: expected HOST:PORT", address));
    std::string host = address.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);

    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found))
        throw std::runtime_error(fmt::format("cannot listen on {}: {}", address, gai_strerror(error)));
    return {found, freeaddrinfo};
}

int listenOn(const addrinfo& place) {
    const Descriptor socket(::socket(place.ai_family, SOCK_STREAM | SOCK_NONBLOCK, 0), "cannot open a socket");
    // A restarted server takes its port back at once, while the old connections still linger.
    const int on = 1;
    setsockopt(socket.number(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (bind(socket.number(), place.ai_addr, place.ai_addrlen) != 0 || listen(socket.number(), SOMAXCONN) != 0)
        return -1;
    // The duplicate refers to the same listening socket and stays open when `socket` goes out of
    // scope.
    return dup(socket.number());
}

} // namespace

Listener::Listener(const std::string& address)
    : _host(address.substr(0, address.rfind(':'))),
      _socket(listenOn(*resolve(address)), "cannot listen on " + address) {}

std::string Listener::address() const {
    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    char port[NI_MAXSERV] = "";
    // Asks the system, since for port 0 the number is known only after the bind.
    getsockname(socket(), reinterpret_cast<sockaddr*>(&bound), &size);
    getnameinfo(reinterpret_cast<sockaddr*>(&bound), size, nullptr, 0, port, sizeof port, NI_NUMERICSERV);
    return fmt::format("{}:{}", _host, port);
}

} // namespace lt::server
