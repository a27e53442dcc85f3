#include "base/environment.h"
#include "base/files.h"
#include "server/fixture.h"
#include "server/harness/server_process.h"

#include <csignal>
#include <fmt/core.h>
#include <future>

namespace lt::server {
namespace {

/// The real program.
class Process : public ServerSteps {
protected:
    /// On the last one's port.
    void start(const std::vector<std::string>& arguments = {}) {
        const std::string listen = "127.0.0.1:" + std::to_string(server ? server->port() : 0);
        server.emplace(folder.path(), arguments, listen);
        url = server->url();
        ASSERT_NE(url, "");
    }

    std::optional<ServerProcess> server;
};

TEST_F(Process, WhatWasAcknowledgedSurvivesBeingKilled) {
    start();
    Device ann = member("ann"), bob = member("bob"), cat = guest();
    finishGame(cat, ann);
    cat.askToRegister("cat@example.org", samplePassword);
    SampleGame game(sampleSettings(3));
    startGame(game, {&ann, &bob, &cat});
    ann.act("addfriend", bob);
    ann.say(cat, "Hello!");
    ASSERT_EQ(ann.turn(game.playWord()), "0");

    EXPECT_EQ(server->finish(SIGKILL), -1);
    start();

    const NetTable table = cat.poll();
    EXPECT_EQ(table.subdata.data, game.data());
    EXPECT_EQ(netindexes(table), netindexes({&ann, &bob, &cat}));
    EXPECT_THAT(table.netdata.messagelist, SizeIs(1));
    EXPECT_THAT(ann.poll().netdata.playerslist.at(0).friendslistindex, ElementsAre(bob.me.netindex));
    EXPECT_EQ(bob.turn(game.playWord()), "0");
    EXPECT_EQ(cat.scores(ann.me.netindex, {smallBoard}).at(0).exp, 4);
    EXPECT_EQ(Browser(url).get(linkIn(takeMail())).status, 200);
    EXPECT_EQ(cat.logIn("ann@example.org", samplePassword), "102");
    EXPECT_EQ(ann.logIn("ann@example.org", samplePassword), "100");
    EXPECT_EQ(server->finish(SIGTERM), 0);
}

TEST_F(Process, AKillInTheMiddleOfPlayingLosesNoAcknowledgedTurn) {
    start();
    Device ann = member("ann"), bob = member("bob");
    SampleGame game(sampleSettings(2, 9));
    startGame(game, {&ann, &bob});
    std::atomic<int> acknowledged = 0;
    for (int round = 0; round < 3; ++round) {
        const int enough = acknowledged + 15;
        auto playing = std::async(std::launch::async, [&] {
            while ((acknowledged % 2 ? bob : ann).turn(game.playWord()) == "0")
                ++acknowledged;
        });
        while (acknowledged < enough && playing.wait_for(1ms) != std::future_status::ready) {
        }
        server->finish(SIGKILL);
        playing.get();
        ASSERT_GE(acknowledged, enough);
        start();
        game.state = fromJson<GameOnlineData>(ann.poll().subdata.data).value();
        EXPECT_GE(std::ssize(game.state.composedWordlist), acknowledged + 1);
        acknowledged = static_cast<int>(game.state.composedWordlist.size()) - 1;
    }
}

TEST_F(Process, ServesHttpsWithASecureCookie) {
    const std::string certificate = folder.path() / "cert.pem", key = folder.path() / "key.pem";
    ASSERT_EQ(std::system(fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes "
                                      "-subj /CN=test -addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}'",
                                      certificate, key)
                              .c_str()),
              0);
    start({"--tls-cert", certificate, "--tls-key", key});
    EXPECT_THAT(url, StartsWith("https://127.0.0.1:"));
    Device device(url);
    device.trustedCertificate = certificate;
    EXPECT_THAT(device.script("login/login", {}).headers, HasSubstr("; Secure"));
    EXPECT_EQ(device.askToRegister("ann@example.org", samplePassword), "104");
    EXPECT_EQ(device.get(linkIn(takeMail())).status, 200);
    EXPECT_EQ(server->finish(SIGTERM), 0);
}

TEST_F(Process, RefusesToStartOnWhatItCannotUse) {
    start();
    const TempFolder other;
    const std::string takenPort = "127.0.0.1:" + std::to_string(server->port());
    EXPECT_EQ(ServerProcess(folder.path()).finish(0), 1) << "a folder in use";
    EXPECT_EQ(ServerProcess(other.path(), {}, takenPort).finish(0), 1);
    EXPECT_EQ(ServerProcess(other.path(), {}, "127.0.0.1").finish(0), 1);
    EXPECT_EQ(ServerProcess(other.path(), {"--tls-cert", "/none", "--tls-key", "/none"}).finish(0), 1);
    EXPECT_GT(ServerProcess(other.path(), {"--smtp", "smtp://127.0.0.1"}).finish(0), 0) << "no sender";
}

TEST(Defaults, MatchTheGamesInstallation) {
    struct Installation {
        std::string host, secret_code, constscorename;
    } installation;
    ASSERT_TRUE(json::parse(readFile(defaultAssetFolder() / "installation.json").value(), [&](const json::Value& root) {
        json::read(*json::find(root, "host"), installation.host);
        json::read(*json::find(root, "secret_code"), installation.secret_code);
        json::read(*json::find(root, "constscorename"), installation.constscorename);
    }));
    EXPECT_EQ(installation.host, "http://" + Options().listen);
    EXPECT_EQ(installation.secret_code, Options().clientCode);
    EXPECT_EQ(installation.constscorename, Options().scorePrefix);
}

} // namespace
} // namespace lt::server
