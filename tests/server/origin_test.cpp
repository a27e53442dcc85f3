/*
 * Checks how a client's address is worked out from the socket's peer and a proxy's header, and
 * which addresses count as this computer. The helpers turn a written address into the socket form
 * and pass it on with the header; the results are compared with originOf() of the expected
 * address.
 */
#include "server/http/origin.h"

#include <arpa/inet.h>
#include <cstring>
#include <gmock/gmock.h>
#include <netinet/in.h>

namespace lt::server {
namespace {

using namespace testing;

/// A peer as the listener reports it: IPv4, or IPv6 with IPv4 mapped into it.
sockaddr_in6 peer(const char* address) {
    sockaddr_in6 six{.sin6_family = AF_INET6};
    if (inet_pton(AF_INET6, address, &six.sin6_addr) != 1) {
        in_addr four{};
        EXPECT_EQ(inet_pton(AF_INET, address, &four), 1) << address;
        six.sin6_addr.s6_addr[10] = six.sin6_addr.s6_addr[11] = 0xff;
        std::memcpy(six.sin6_addr.s6_addr + 12, &four, 4);
    }
    return six;
}

std::string clientOf(const TrustedProxies& proxies, const char* from, const char* header) {
    const sockaddr_in6 address = peer(from);
    return proxies.clientOf(reinterpret_cast<const sockaddr&>(address), header);
}

TEST(Origins, OfThisComputerAreItsLoopbackAlone) {
    for (const auto& [address, here] : {std::pair{"127.0.0.1", true},
                                        {"127.0.0.2", true},
                                        {"::1", true},
                                        {"192.0.2.7", false},
                                        {"2001:db8::1", false},
                                        {"::ffff:127.0.0.1", true}}) {
        const sockaddr_in6 from = peer(address);
        EXPECT_EQ(isThisComputer(originOf(reinterpret_cast<const sockaddr&>(from))), here) << address;
    }
}

TEST(Origins, ComeFromTheHeaderOfATrustedProxyOnly) {
    const TrustedProxies proxies({"127.0.0.3", "2001:db8::7"});
    // An untrusted peer's header is ignored, the last of several entries counts, and ports and
    // brackets are dropped. IPv6 is cut to its first 64 bits: 2001:db8:1:2:3:4:5:6 becomes
    // 2001:db8:1:2::.
    const struct {
        const char *from, *header, *client;
    } cases[] = {
        {"127.0.0.2", "192.0.2.1", "127.0.0.2"},
        {"127.0.0.3", "192.0.2.1", "192.0.2.1"},
        {"127.0.0.3", "10.0.0.9, 192.0.2.1 ", "192.0.2.1"},
        {"127.0.0.3", "192.0.2.1:5555", "192.0.2.1"},
        {"127.0.0.3", "[2001:db8:1:2::9]:443", "2001:db8:1:2::"},
        {"127.0.0.3", "[2001:db8:1:2::9]", "2001:db8:1:2::"},
        {"::ffff:127.0.0.3", "192.0.2.1", "192.0.2.1"},
        {"2001:db8::7", "2001:db8:1:2:3:4:5:6", "2001:db8:1:2::"},
        {"2001:db8::8", "192.0.2.1", "2001:db8::"},
    };
    for (const auto& [from, header, client] : cases)
        EXPECT_EQ(clientOf(proxies, from, header), originOf(client).value()) << from << " " << header;
    // What names no address shares an allowance with its like, and never the proxy's own.
    for (const char* unnamed : {"", "unknown", "_hidden", "192.0.2.1, unknown"})
        EXPECT_NE(clientOf(proxies, "127.0.0.3", unnamed), originOf("127.0.0.3").value()) << unnamed;
    // Two different names that are no addresses stay apart from each other.
    EXPECT_NE(clientOf(proxies, "127.0.0.3", "unknown"), clientOf(proxies, "127.0.0.3", "_hidden"));
    // A proxy has to be given as an address; a host name is refused on construction.
    EXPECT_THROW(TrustedProxies({"proxy.example.org"}), std::invalid_argument);
    EXPECT_EQ(originOf("2001:db8::1"), originOf("2001:db8::2")) << "one /64";
}

} // namespace
} // namespace lt::server
