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
    int ends[2] = {-1, -1};
    Pair() { socketpair(AF_UNIX, SOCK_STREAM, 0, ends); }
    ~Pair() {
        close(ends[0]);
        close(ends[1]);
    }
};

TEST(Visits, AConnectionCutAtItsDeadlineGivesItsShareBackAtOnceAndOnlyOnce) {
    const TrustedProxies proxies({});
    Visits visits(proxies, 1, std::chrono::seconds(0));
    const sockaddr_in slow = from("127.0.0.2");
    const auto& peer = reinterpret_cast<const sockaddr&>(slow);
    const Pair first;
    Visits::Visit& late = visits.open(peer, first.ends[0]);
    EXPECT_FALSE(visits.admits(peer));

    // The client sees its connection closed before the library has reaped it, and may come again at once.
    visits.cutLate();
    char byte = 0;
    EXPECT_EQ(read(first.ends[1], &byte, 1), 0);
    EXPECT_TRUE(visits.admits(peer));

    const Pair second;
    Visits::Visit& next = visits.open(peer, second.ends[0]);
    visits.close(late);
    EXPECT_FALSE(visits.admits(peer)) << "the reaped connection must not give back the new one's share";
    visits.close(next);
    EXPECT_TRUE(visits.admits(peer));
}

} // namespace
} // namespace lt::server
