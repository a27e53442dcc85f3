#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sockaddr;

// Who is asking, for rate limits: the four bytes of an IPv4 address, or the first eight of an IPv6 one, since one
// subscriber commands a whole /64.
namespace lt::server {

std::string originOf(const sockaddr& peer);
/// The same for an address written as text; nothing when it is none.
std::optional<std::string> originOf(std::string_view address);

/// Whether an origin is this computer's own loopback.
bool isThisComputer(std::string_view origin);

/// Proxies whose word on the client's address counts. Their addresses are checked when the server starts.
class TrustedProxies {
public:
    /// Throws std::invalid_argument for an address that is none.
    explicit TrustedProxies(const std::vector<std::string>& addresses);

    bool isTrusted(const sockaddr& peer) const;
    /// The origin of the client: behind a trusted proxy, the last address of its X-Forwarded-For, which that proxy
    /// wrote itself; otherwise the peer's. Whatever a client writes into the header counts for nothing. A request may
    /// carry the header on several lines, which count as one list in their order.
    std::string clientOf(const sockaddr& peer, std::string_view forwardedFor) const;

private:
    /// Whole addresses, in the form that inet_ntop writes.
    std::vector<std::string> _addresses;
};

} // namespace lt::server
