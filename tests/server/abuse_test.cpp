#include "model/scores/core_score_controller.h"
#include "server/fixture.h"
#include "server/harness/server_process.h"

#include <fmt/core.h>

// A modified client, from outside: the real program, raw forms, and several addresses of loopback.
namespace lt::server {
namespace {

class Outside : public ServerSteps {
protected:
    void start(const std::vector<std::string>& arguments = {}) {
        server.emplace(folder.path(), arguments);
        url = server->url();
        ASSERT_NE(url, "");
    }

    /// Posts one form from `from`, on a connection of its own, and answers with the reply's status text.
    std::string raw(const std::string& from, const std::string& script, const Form& form,
                    const std::string& headers = "") const {
        Socket socket;
        socket.connectTo(server->port(), from);
        socket.send(postRequest(script, encodeForm(form), "Connection: close\r\n" + headers));
        std::string heard;
        for (std::string more; !(more = socket.receive()).empty();)
            heard += more;
        return fromJson<DataConnect>(heard.substr(std::min(heard.find("\r\n\r\n"), heard.size())))
            .value_or(DataConnect{.error = "no reply"})
            .error;
    }

    std::string guestLogin(const std::string& from, const std::string& headers = "") const {
        return raw(from, "login/login", {{"playername", "Bot"}, {"netversion", "1.0.0"}}, headers);
    }

    /// The session's cookie and who it names.
    static Form as(const Device& device, Form form) {
        form.emplace_back("netindex", device.me.netindex);
        return form;
    }
    static std::string cookieOf(const Device& device) { return "Cookie: " + device.cookies + "\r\n"; }

    std::optional<ServerProcess> server;
};

TEST_F(Outside, OneAddressCannotFillTheSessionsOrSpeakForAnother) {
    start({"--most-sessions", "100", "--trusted-proxy", "127.0.0.3"});
    constexpr int burst = 300;
    for (int login = 0; login < burst; ++login)
        ASSERT_EQ(guestLogin("127.0.0.2"), "101") << login;
    EXPECT_EQ(guestLogin("127.0.0.2"), "1002") << "a burst from one address ends";
    EXPECT_EQ(guestLogin("127.0.0.2", "X-Forwarded-For: 10.0.0.9\r\n"), "1002") << "only a trusted proxy says so";
    EXPECT_THAT(select("SELECT count(*) FROM sessions"), "100");

    Device ann = member("ann");
    ann.from = "127.0.0.4";
    EXPECT_EQ(ann.logIn("ann@example.org", samplePassword), "100") << "the longest idle guests made room";
    EXPECT_EQ(ann.list().code(), "0");

    Device gus = guest();
    gus.from = "127.0.0.5";
    for (int login = 0; login < burst; ++login) {
        ASSERT_EQ(guestLogin("127.0.0.3", "X-Forwarded-For: 10.0.0.9, 192.0.2.1\r\n"), "101") << login;
        if (login % 20 == 0) {
            ASSERT_EQ(gus.list().code(), "0") << "a guest who plays is not the idlest";
        }
    }
    EXPECT_EQ(guestLogin("127.0.0.3", "X-Forwarded-For: 192.0.2.1\r\n"), "1002") << "the client behind the proxy";
    EXPECT_EQ(guestLogin("127.0.0.3", "X-Forwarded-For: 192.0.2.1, 192.0.2.2\r\n"), "101") << "its neighbour";
    EXPECT_EQ(ann.list().code(), "0") << "players with an account stay while there are guests";
    EXPECT_THAT(select("SELECT count(*) FROM sessions"), "100");
}

TEST_F(Outside, StrangersCannotBefriendLikeOrComplain) {
    start();
    Device ann = member("ann"), bob = member("bob"), eve = member("eve");
    ann.from = "127.0.0.2";
    bob.from = "127.0.0.3";
    for (const char* action : {"addfriend", "like", "sendclaim"}) {
        for (int netindex = 1; netindex <= 3; ++netindex)
            EXPECT_EQ(raw("127.0.0.4", fmt::format("action/{}", action),
                          as(eve, {{"tonetindex", std::to_string(netindex)}}), cookieOf(eve)),
                      "1002")
                << action << " " << netindex;
    }
    EXPECT_EQ(select("SELECT * FROM friends") + select("SELECT * FROM likes") + select("SELECT * FROM complaints"), "");

    finishGame(ann, bob);
    EXPECT_EQ(ann.act("addfriend", bob), "0");
    SampleGame game;
    game.settings.onlyfriends = true;
    ann.make(game);
    EXPECT_EQ(eve.join(ann.table.game_id), "701");
    EXPECT_THAT(eve.list().as<NetGamesListLobby>().datalist, IsEmpty());
    EXPECT_EQ(bob.join(ann.table.game_id), "700");
}

TEST_F(Outside, OnlyFinishedGamesMakeRecords) {
    start();
    Device ann = member("ann"), bob = member("bob");
    ann.from = "127.0.0.2";
    bob.from = "127.0.0.3";
    const std::string posted = toJson(PlayerStatistics{.exp = 999'999'999, .elo = 999'999});
    EXPECT_EQ(raw("127.0.0.2", "score/sendplayerscore",
                  as(ann, {{"scorename", "lettertrail_55_1_0"}, {"data", posted}}), cookieOf(ann)),
              "1002");
    for (int made = 0; made < 200; ++made) {
        ASSERT_EQ(raw("127.0.0.2", "score/sendplayerscore",
                      as(ann, {{"scorename", fmt::format("x{}_55_1_0", made)}, {"data", posted}}), cookieOf(ann)),
                  "1002");
    }
    EXPECT_EQ(select("SELECT * FROM scores"), "");

    SampleGame game(sampleSettings(2, 2));
    startGame(game, {&ann, &bob});
    ann.turn(game.playWord());
    bob.turn(game.playWord());
    std::vector<Player> seats;
    for (const Device* device : {&ann, &bob})
        seats.push_back({.index = static_cast<int>(seats.size()),
                         .netindex = device->me.netindex,
                         .playerGameScore = game.state.playersGameScore[seats.size()]});
    const Reply top = ann.script("score/gettopscores", {{"scorename", smallBoard}, {"netindex", "none"}});
    std::vector<PlayerStatistics> listed;
    for (const Player& player : top.as<BestScore>().players)
        listed.push_back(player.playerStatistics);
    std::vector<PlayerStatistics> settled;
    for (Player& player : CoreScoreController::SettlePlayers(seats)) {
        player.playerStatistics.field = 2;
        player.playerStatistics.lang = 1;
        player.playerStatistics.date = listed.at(settled.size()).date;
        settled.push_back(player.playerStatistics);
    }
    EXPECT_EQ(listed, settled);
}

TEST_F(Outside, ChatCarriesOnlyTheGamesPhrasesAndARetryOnce) {
    start();
    Device ann = guest(), bob = guest();
    startGame(SampleGame(), {&ann, &bob});
    const auto say = [&](const std::string& text) {
        return raw("127.0.0.2", "action/message",
                   {{"message", text},
                    {"tonetindex", bob.me.netindex},
                    {"fromnetindex", ann.me.netindex},
                    {"game_id", ann.table.game_id}},
                   cookieOf(ann));
    };
    EXPECT_EQ(say("buy cheap coins at example.com"), "1002");
    EXPECT_EQ(say("<b>not a phrase</b>"), "1002");
    EXPECT_EQ(say("Спасибо"), "");
    EXPECT_EQ(say("Спасибо"), "") << "the first answer was lost";
    EXPECT_THAT(bob.poll().netdata.messagelist, ElementsAre(Field(&NetTable::TableMessage::text, "Спасибо")));
}

} // namespace
} // namespace lt::server
