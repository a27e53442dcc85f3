#include "server/fixture.h"

namespace lt::server {
namespace {

class Community : public ServerTest {
protected:
    std::vector<std::string> topList(const std::string& asker) {
        const Reply reply = Device(url).script("score/gettopscores", {{"scorename", board}, {"netindex", asker}});
        std::vector<std::string> rows;
        for (const Player& player : reply.as<BestScore>().players)
            rows.push_back(player.pname + " " + std::to_string(player.playerStatistics.exp));
        return rows;
    }

    const std::string board = "lettertrail_66_1_0";
    Device ann = member("ann");
    Device bob = member("bob");
};

TEST_F(Community, FriendsAndLikesCountOncePerPair) {
    startGame(SampleGame(), {&ann, &bob});
    for (const char* action : {"addfriend", "like"}) {
        EXPECT_EQ(ann.act(action, bob), "0");
        EXPECT_EQ(ann.act(action, bob), "0");
        EXPECT_EQ(ann.act(action, ann), "1002");
        EXPECT_EQ(ann.act(action, guest()), "1002");
        EXPECT_EQ(guest().act(action, bob), "1002");
        const Form disguisedSelf{{"tonetindex", "0" + ann.me.netindex}, {"netindex", ann.me.netindex}};
        EXPECT_EQ(ann.script(std::string("action/") + action, disguisedSelf).code(), "1002");
    }
    EXPECT_THAT(bob.poll().netdata.playerslist,
                ElementsAre(Field(&DataLogin::friendslistindex, IsEmpty()),
                            Field(&DataLogin::friendslistindex, ElementsAre(ann.me.netindex))));

    ann.logIn("ann@example.org", samplePassword);
    bob.logIn("bob@example.org", samplePassword);
    EXPECT_THAT(ann.me.friendslistindex, ElementsAre(bob.me.netindex));
    EXPECT_EQ(ann.me.likerscount, 0);
    EXPECT_EQ(bob.me.likerscount, 1);
    EXPECT_THAT(bob.me.likerslistindex, ElementsAre(ann.me.netindex));
}

TEST_F(Community, TheOperatorCanReadComplaintsAndSuggestedWords) {
    ann.act("sendclaim", bob);
    ann.act("sendclaim", bob);
    EXPECT_EQ(guest().act("sendclaim", bob), "1002");
    EXPECT_EQ(select("SELECT name, complaints, senders FROM complaint_report"), "bob|2|1");

    Device visitor = guest();
    const Form word{{"netindex", visitor.me.netindex}, {"word", "ЁЖ"}, {"anotation", "');\x1b--"}, {"lang", "0"}};
    EXPECT_EQ(visitor.script("action/sendfeedback", word).code(), "0");
    EXPECT_EQ(select("SELECT language, word, description FROM word_report"), "ru|ЁЖ|');--");
}

TEST_F(Community, StatisticsComeBackInTheOrderAskedAndNeverShrink) {
    PlayerStatistics record{.exp = 40, .win = 2, .elo = 7.5f, .rating = 0.6f, .bestword = "СЛОВО"};
    EXPECT_EQ(ann.sendScore(board, record), "0");
    EXPECT_EQ(ann.sendScore(board, {.exp = 39}), "1002");
    EXPECT_EQ(ann.sendScore(board, {.exp = 50, .win = -1}), "1002");
    EXPECT_EQ(ann.sendScore("nonsense", record), "1002");
    EXPECT_EQ(guest().sendScore(board, record), "1002");
    record.elo = 3;
    EXPECT_EQ(ann.sendScore(board, record), "0") << "a game without points still moves the rating";

    record.field = 6;
    record.lang = 1;
    const auto none = Field(&PlayerStatistics::field, 0);
    EXPECT_THAT(bob.scores(ann.me.netindex, {"lettertrail_55_1_0", board, "?"}), ElementsAre(none, record, none));
    EXPECT_THAT(bob.scores(guest().me.netindex, {board}), ElementsAre(none));
}

TEST_F(Community, TheTopListIsOpenAndEndsWithTheAskersOwnEntry) {
    Device cat = member("cat");
    ann.sendScore(board, {.exp = 10, .date = "2026/03/02 10:00:00"});
    bob.sendScore(board, {.exp = 30});
    cat.sendScore("lettertrail_55_1_0", {.exp = 99});
    EXPECT_THAT(topList(cat.me.netindex), ElementsAre("bob 30", "ann 10"));
    cat.sendScore(board, {.exp = 10, .date = "2026/03/01 10:00:00"});
    EXPECT_THAT(topList("none"), ElementsAre("bob 30", "cat 10", "ann 10"));
    EXPECT_THAT(topList(bob.me.netindex), ElementsAre("bob 30", "cat 10", "ann 10", "bob 30"));
}

} // namespace
} // namespace lt::server
