/*
 * Reduces network addresses to short byte keys under which clients are counted, and decides whose
 * forwarding header to believe. Socket addresses and text end in the same keys, so either can be
 * compared with the other. Trust is decided on whole addresses, spelled one way by `normalised`,
 * and not on the keys, because an IPv6 key covers a whole network.
 */
#include "server/http/origin.h"

#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>

namespace lt::server {
namespace {

std::string bytes(const void* first, size_t count) {
    return {static_cast<const char*>(first), count};
}

std::string originOf(const in6_addr& address) {
    // An IPv4 client on an IPv6 socket arrives as ::ffff:192.0.2.1. Its last four bytes, from
    // offset 12, give the key that a plain IPv4 socket would.
    return IN6_IS_ADDR_V4MAPPED(&address) ? bytes(address.s6_addr + 12, 4) : bytes(address.s6_addr, 8);
}

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

/// "192.0.2.1:5555" and "[2001:db8::1]:443", as some proxies write them, without the port.
std::string_view withoutPort(std::string_view item) {
    if (item.starts_with('[')) {
        const size_t end = item.find(']');
        return end == std::string_view::npos ? item : item.substr(1, end - 1);
    }
    const size_t colon = item.find(':');
    // Exactly one colon means IPv4 with a port. A bare IPv6 address has at least two and is left
    // whole, or its first group would pass for the host.
    return colon != std::string_view::npos && item.find(':', colon + 1) == std::string_view::npos
               ? item.substr(0, colon)
               : item;
}

/// One spelling of each address, IPv4 ones also when IPv6 carries them.
std::optional<std::string> normalised(const sockaddr& peer) {
    char text[INET6_ADDRSTRLEN] = "";
    if (peer.sa_family == AF_INET)
        return inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr, text, sizeof text);
    // Any family but AF_INET is read as IPv6, so callers may pass only these two.
    const in6_addr& address = reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr;
    if (IN6_IS_ADDR_V4MAPPED(&address))
        return inet_ntop(AF_INET, address.s6_addr + 12, text, sizeof text);
    return inet_ntop(AF_INET6, &address, text, sizeof text);
}

std::optional<std::string> normalised(std::string_view address) {
    const std::string text(trimmed(address));
    sockaddr_in four{.sin_family = AF_INET};
    sockaddr_in6 six{.sin6_family = AF_INET6};
    if (inet_pton(AF_INET, text.c_str(), &four.sin_addr) == 1)
        return normalised(reinterpret_cast<const sockaddr&>(four));
    if (inet_pton(AF_INET6, text.c_str(), &six.sin6_addr) == 1)
        return normalised(reinterpret_cast<const sockaddr&>(six));
    return std::nullopt;
}

} // namespace

std::string originOf(const sockaddr& peer) {
    if (peer.sa_family == AF_INET)
        return bytes(&reinterpret_cast<const sockaddr_in&>(peer).sin_addr, 4);
    return originOf(reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr);
}

std::optional<std::string> originOf(std::string_view address) {
    const std::string text(trimmed(address));
    in_addr four{};
    in6_addr six{};
    if (inet_pton(AF_INET, text.c_str(), &four) == 1)
        return bytes(&four, 4);
    if (inet_pton(AF_INET6, text.c_str(), &six) == 1)
        return originOf(six);
    return std::nullopt;
}

TrustedProxies::TrustedProxies(const std::vector<std::string>& addresses) {
    for (const std::string& address : addresses) {
        const auto written = normalised(address);
        if (!written)
            throw std::invalid_argument(address + " is no IP address");
        _addresses.push_back(*written);
    }
}

bool TrustedProxies::isTrusted(const sockaddr& peer) const {
    return !_addresses.empty() && std::ranges::count(_addresses, normalised(peer).value_or("")) > 0;
}

std::string TrustedProxies::clientOf(const sockaddr& peer, std::string_view forwardedFor) const {
    if (!isTrusted(peer))
        return originOf(peer);
    const size_t lastComma = forwardedFor.rfind(',');
    const std::string_view item =
        trimmed(lastComma == std::string_view::npos ? forwardedFor : forwardedFor.substr(lastComma + 1));
    if (const auto client = originOf(withoutPort(item)))
        return *client;
    // "unknown", an empty item or a name that the proxy made up: such clients share an allowance of their own rather
    // than the proxy's. The prefix keeps the key longer than any address's.
    return "forwarded:" + std::string(item);
}

bool isThisComputer(std::string_view origin) {
    constexpr char loopbackNet = 127;
    // The length test keeps out an IPv6 key of eight bytes that happens to begin with 127.
    return (origin.size() == 4 && origin.front() == loopbackNet) || origin == originOf("::1");
}

} // namespace lt::server
