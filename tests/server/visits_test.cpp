/*
 * Tests how Visits counts open connections, per address and in total. open returns a visit, or
 * null when a limit is reached; close gives the share back, and cutLate does so early for a visit
 * past its deadline. Socket pairs stand in for network connections, and the peer address is made
 * up separately.
 */
#include "server/http/visits.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lt::server {
namespace {

sockaddr_in from(const char* address) {
    sockaddr_in peer{.sin_family = AF_INET};
    inet_pton(AF_INET, address, &peer.sin_addr);
    return peer;
}

/// Both ends of a connection; the server's end is the one that gets cut.
struct Pair {
    // -1 is no valid descriptor, so closing it does no harm if socketpair fails.
    int ends[2] = {-1, -1};
    Pair() { socketpair(AF_UNIX, SOCK_STREAM, 0, ends); }
    ~Pair() {
        close(ends[0]);
        close(ends[1]);
    }
};

// High enough that only the share per address can refuse.
constexpr size_t anyNumber = 100;

TEST(Visits, AConnectionCutAtItsDeadlineGivesItsShareBackAtOnceAndOnlyOnce) {
    const TrustedProxies proxies({});
    // One connection per address, and a deadline of zero, so a visit is late as soon as cutLate
    // looks.
    Visits visits(proxies, 1, std::chrono::seconds(0));
    const sockaddr_in slow = from("127.0.0.2");
    const auto& peer = reinterpret_cast<const sockaddr&>(slow);
    const Pair first;
    const Pair second;
    Visits::Visit* late = visits.open(peer, first.ends[0], anyNumber);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(visits.open(peer, second.ends[0], anyNumber), nullptr);

    // The client sees its connection closed before the library has reaped it, and may come again at once.
    visits.cutLate();
    char byte = 0;
    // A result of 0 is end of stream: the client sees the cut although close has not been called
    // for the visit.
    EXPECT_EQ(read(first.ends[1], &byte, 1), 0);
    Visits::Visit* next = visits.open(peer, second.ends[0], anyNumber);
    ASSERT_NE(next, nullptr);

    // The cut already gave this share back. Were it returned twice, the count would drop to zero
    // while next is open, and the open below would succeed.
    visits.close(*late);
    EXPECT_EQ(visits.open(peer, second.ends[0], anyNumber), nullptr)
        << "the reaped connection must not give back the new one's share";
    visits.close(*next);
    EXPECT_NE(visits.open(peer, second.ends[0], anyNumber), nullptr);
}

TEST(Visits, NoMoreThanTheMostOpenAtOnceWhateverTheirAddresses) {
    const TrustedProxies proxies({"127.0.0.9"});
    Visits visits(proxies, 1, std::chrono::seconds(30));
    const sockaddr_in one = from("127.0.0.2");
    const sockaddr_in other = from("127.0.0.3");
    const sockaddr_in proxy = from("127.0.0.9");
    // One pair serves all visits, as this test only counts and cuts nothing.
    const Pair connection;
    ASSERT_NE(visits.open(reinterpret_cast<const sockaddr&>(one), connection.ends[0], 2), nullptr);
    Visits::Visit* second = visits.open(reinterpret_cast<const sockaddr&>(proxy), connection.ends[0], 2);
    ASSERT_NE(second, nullptr) << "a trusted proxy has no share of its own to pass";
    // This address has no visit yet, so the refusal comes from the total of 2, which the proxy's
    // visit counts towards.
    EXPECT_EQ(visits.open(reinterpret_cast<const sockaddr&>(other), connection.ends[0], 2), nullptr);
    visits.close(*second);
    EXPECT_NE(visits.open(reinterpret_cast<const sockaddr&>(other), connection.ends[0], 2), nullptr);
}

} // namespace
} // namespace lt::server
