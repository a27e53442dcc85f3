/*
 * Checks when requests are refused or marked crowded, first through a whole server, then on
 * HttpServer alone. The Queue fixture runs the server loop on its own thread and parks one request
 * in the handler with two latches, so that requests sent meanwhile pile up. After the release,
 * each answer's body tells whether its request was marked.
 */
#include "server/fixture.h"
#include "server/http/http_server.h"

#include <latch>
#include <thread>

namespace lt::server {
namespace {

using Crowding = ServerTest;

TEST_F(Crowding, PastItsCapacityTheServerTurnsNewcomersAwayAndGoesOnWithItsGames) {
    SampleGame game;
    Device ann = guest();
    Device bob = guest();
    Device cat = guest();
    Device dan = guest();
    startGame(game, {&ann, &bob});
    ASSERT_EQ(cat.make(SampleGame()), "500");

    // Every request now finds one in front of it.
    options.mostWaiting = 0;
    // The new limit takes effect with the restart; ann, bob and cat then go on at tables set up
    // before it.
    restart();
    Device newcomer(url);
    EXPECT_EQ(newcomer.script("login/login", {{"playername", "Phone"}}).code(), "HTTP 503");
    EXPECT_EQ(dan.make(SampleGame()), "HTTP 503");
    EXPECT_EQ(dan.join(cat.table.game_id), "HTTP 503");
    EXPECT_EQ(dan.list().code(), "0");

    EXPECT_EQ(ann.turn(game.playWord()), "0");
    EXPECT_EQ(bob.poll().subdata.data, game.data());
    EXPECT_EQ(cat.wait().error, "0");

    options.mostWaiting = Options().mostWaiting;
    restart();
    EXPECT_EQ(newcomer.logIn(), "101");
    EXPECT_EQ(dan.join(cat.table.game_id), "700");
}

/// The server's own loop, whose handler tells whether each request found the queue crowded.
class Queue : public Test {
protected:
    Queue() : _thread([this] { _http.run([] {}); }) {}
    // Joining before stop() would wait on a loop that nothing has told to end, and destroying a
    // thread that is still joinable terminates the program.
    ~Queue() override {
        _http.stop();
        _thread.join();
    }

    /// The first request holds the handlers until the others, one from each address, have all been read.
    std::vector<std::string> answersToMany(const std::vector<std::string>& from) {
        // Callable once per test: a second /hold would count _held below zero, which std::latch
        // forbids.
        Socket first;
        first.connectTo(port());
        first.send("GET /hold HTTP/1.1\r\nHost: x\r\n\r\n");
        _held.wait();
        std::vector<Socket> others(from.size());
        for (size_t which = 0; which < from.size(); ++which) {
            others[which].connectTo(port(), from[which]);
            others[which].send("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
        }
        // Releasing early would let some requests find a shorter queue than intended. After 10
        // seconds the loop gives up and releases anyway.
        const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (_http.queued() < others.size() && std::chrono::steady_clock::now() < patience)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        _release.count_down();
        first.receive();
        std::vector<std::string> answers;
        for (const Socket& other : others)
            answers.push_back(bodyOf(other.receive()));
        return answers;
    }

    std::string alone() {
        Socket socket;
        socket.connectTo(port());
        socket.send("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
        return bodyOf(socket.receive());
    }

private:
    // With no blank line found, npos + 4 wraps round to 3, so an empty response makes substr throw
    // out_of_range.
    static std::string bodyOf(const std::string& response) { return response.substr(response.find("\r\n\r\n") + 4); }
    int port() const { return std::stoi(_http.url().substr(_http.url().rfind(':') + 1)); }

    Outcome answer(const Request& request) {
        if (request.path == "/hold") {
            _held.count_down();
            _release.wait();
        }
        return Response{.body = request.crowded ? "crowded" : "calm"};
    }

    // Members are built in the order declared, so the latches and _http exist before _thread
    // starts to use them.
    std::latch _held{1};
    std::latch _release{1};
    HttpServer _http{Options{.listen = "127.0.0.1:0", .mostWaiting = 3, .mostWaitingPerAddress = 2},
                     std::bind_front(&Queue::answer, this),
                     [](const Request&, Response response) { return response; },
                     {}};
    std::thread _thread;
};

TEST_F(Queue, RequestsBeyondTheBoundFindItCrowdedUntilItHasEmptied) {
    const std::vector<std::string> answers =
        answersToMany({"127.0.0.2", "127.0.0.2", "127.0.0.3", "127.0.0.3", "127.0.0.4", "127.0.0.4"});
    // No address exceeds its share of two, so only the bound of three matters: three requests wait
    // behind 0, 1 and 2 others, the rest behind 3 or more.
    EXPECT_EQ(std::ranges::count(answers, "crowded"), 3) << "those of the six that wait behind three others";
    // This answer goes unchecked; the request serves as the short batch that the next one follows.
    alone();
    EXPECT_EQ(alone(), "calm") << "the batch after a short one finds the queue short";
}

TEST_F(Queue, AnAddressPastItsShareFindsItCrowdedAndLeavesTheOthersRoom) {
    std::vector<std::string> from(6, "127.0.0.2");
    from.push_back("127.0.0.3");
    const std::vector<std::string> answers = answersToMany(from);
    // Two of the six are within the share, which leaves 6 - 2 = 4. The last address then finds 2
    // counted, below the bound of 3.
    EXPECT_EQ(std::ranges::count(answers, "crowded"), 4) << "the flood's own beyond its share of two";
    EXPECT_EQ(answers.back(), "calm") << "the other address counts behind only that share";
}

} // namespace
} // namespace lt::server
