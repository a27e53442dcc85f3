/*
 * Checks what players may do to one another and how their results are kept, by driving a test
 * server through simulated devices. Each test starts with two new members, ann and bob, seats them
 * at tables, moves the clock with pass() where time matters, and reads the outcome from replies, a
 * fresh login or the database. The order of steps counts: meeting at a table opens the right to
 * act on a player, and scores are settled from finished games.
 */
#include "base/clock.h"
#include "server/fixture.h"

namespace lt::server {
namespace {

class Community : public ServerTest {
protected:
    std::vector<std::string> topList(const std::string& asker, const std::string& board = smallBoard) {
        const Reply reply = Device(url).script("score/gettopscores", {{"scorename", board}, {"netindex", asker}});
        std::vector<std::string> rows;
        // players belongs to a temporary record, and the loop's reference to it keeps the whole
        // record alive; a getter returning a reference would not.
        for (const Player& player : reply.as<BestScore>().players)
            rows.push_back(player.pname + " " + std::to_string(player.playerStatistics.exp));
        return rows;
    }

    Device ann = member("ann");
    Device bob = member("bob");
};

TEST_F(Community, FriendsLikesAndComplaintsCountOncePerPairOfPlayersWhoHaveMet) {
    const std::vector<std::string> actions{"addfriend", "like", "sendclaim"};
    for (const std::string& action : actions)
        EXPECT_EQ(ann.act(action, bob), "1002") << "strangers: " << action;
    startGame(SampleGame(), {&ann, &bob});
    for (const std::string& action : actions) {
        EXPECT_EQ(ann.act(action, bob), "0");
        // The repeat is accepted but must not count again: the complaint row and the like count
        // below stay at 1.
        EXPECT_EQ(ann.act(action, bob), "0");
        EXPECT_EQ(ann.act(action, ann), "1002");
        EXPECT_EQ(ann.act(action, guest()), "1002");
        EXPECT_EQ(guest().act(action, bob), "1002");
        // The leading zero makes this text differ from ann's netindex, so comparing strings would
        // not reveal that she targets herself.
        const Form disguisedSelf{{"tonetindex", "0" + ann.me.netindex}, {"netindex", ann.me.netindex}};
        EXPECT_EQ(ann.script("action/" + action, disguisedSelf).code(), "1002");
    }
    EXPECT_THAT(bob.poll().netdata.playerslist, Each(Field(&DataLogin::friendslistindex, IsEmpty())))
        << "a request fills the sender's own list only";
    EXPECT_EQ(select("SELECT name, complaints, senders FROM complaint_report"), "bob|1|1");

    // A Device takes its lists and counts from the login reply, so both log in again before me is
    // examined.
    ann.logIn("ann@example.org", samplePassword);
    bob.logIn("bob@example.org", samplePassword);
    EXPECT_THAT(ann.me.friendslistindex, ElementsAre(bob.me.netindex));
    EXPECT_THAT(bob.me.friendslistindex, IsEmpty());
    EXPECT_EQ(ann.me.likerscount, 0);
    EXPECT_EQ(bob.me.likerscount, 1);
    EXPECT_THAT(bob.me.likerslistindex, ElementsAre(ann.me.netindex));
}

TEST_F(Community, PlayersWhoHaveMetMayActForADayAfterLeaving) {
    Device cat = member("cat");
    startGame(SampleGame(sampleSettings(3)), {&ann, &bob, &cat});
    // Bob's day runs from here: after 23 hours he may still act, after 23 + 2 = 25 ann may no
    // longer act on him.
    bob.close();
    pass(23h);
    EXPECT_EQ(bob.logIn("bob@example.org", samplePassword), "100");
    EXPECT_EQ(bob.act("like", ann), "0");
    pass(2h);
    EXPECT_EQ(ann.logIn("ann@example.org", samplePassword), "100");
    EXPECT_EQ(cat.logIn("cat@example.org", samplePassword), "100");
    EXPECT_EQ(ann.act("like", bob), "1002") << "bob left over a day ago";
    EXPECT_EQ(cat.act("like", ann), "0") << "cat and ann sat on until their seats timed out";
}

TEST_F(Community, TheOperatorCanReadSuggestedWords) {
    Device visitor = guest();
    // The quote and bracket would end a string literal if pasted into an SQL statement; they must
    // be stored as text, while the control character is dropped.
    const Form word{{"netindex", visitor.me.netindex}, {"word", "ЁЖ"}, {"anotation", "');\x1b--"}, {"lang", "0"}};
    EXPECT_EQ(visitor.script("action/sendfeedback", word).code(), "0");
    EXPECT_EQ(select("SELECT language, word, description FROM word_report"), "ru|ЁЖ|');--");
    pass(std::chrono::days(89));
    guest();
    EXPECT_THAT(select("SELECT word FROM word_report"), "ЁЖ");
    pass(std::chrono::days(2));
    guest();
    EXPECT_THAT(select("SELECT word FROM word_report"), "") << "kept for 90 days";
}

TEST_F(Community, RecordsAreSettledFromFinishedTablesAndPostsOnlyAgree) {
    const std::vector<std::string> names{"lettertrail_55_1_0", smallBoard, "?"};
    const auto none = Field(&PlayerStatistics::field, 0);
    EXPECT_EQ(ann.sendScore(smallBoard, {.exp = 999'999'999, .elo = 999'999}), "1002") << "no finished game";
    EXPECT_THAT(bob.scores(ann.me.netindex, names), ElementsAre(none, none, none));

    Device cat = guest();
    // The second player wins: ann gets 3 here as the first and 4 more below as the second, hence
    // 7.
    finishGame(ann, cat);
    const PlayerStatistics loser = ann.scores(ann.me.netindex, {smallBoard}).at(0);
    // FieldsAre goes by position and needs one matcher per member, so changes to the members of
    // PlayerStatistics must be followed here.
    EXPECT_THAT(loser, FieldsAre(3, 0, 1, 0, 1.f, FloatEq(0.3f), "АTR", _, 1, 2)) << "half of 3 letters / 5";
    EXPECT_THAT(bob.scores(cat.me.netindex, {smallBoard}), ElementsAre(none)) << "a guest keeps nothing";

    finishGame(bob, ann);
    const PlayerStatistics record = ann.scores(ann.me.netindex, {smallBoard}).at(0);
    EXPECT_THAT(record, FieldsAre(7, 1, 1, 0, Gt(1.f), _, "БАTR", _, 1, 2));

    PlayerStatistics posted = record;
    for (const auto& [spoil, why] : std::vector<std::pair<std::function<void(PlayerStatistics&)>, const char*>>{
             {[](PlayerStatistics& p) { p.exp += 1; }, "more experience"},
             {[](PlayerStatistics& p) { p.exp -= 1; }, "less"},
             {[](PlayerStatistics& p) { p.elo = 999'999; }, "a made-up rating"},
             {[](PlayerStatistics& p) { p.win += 1; }, "a made-up win"},
             {[](PlayerStatistics& p) { p.bestword = "ABCDEFGH"; }, "a made-up word"}}) {
        PlayerStatistics spoilt = posted;
        spoil(spoilt);
        EXPECT_EQ(ann.sendScore(smallBoard, spoilt), "1002") << why;
    }
    EXPECT_EQ(ann.sendScore("lettertrail_99_1_0", posted), "1002");
    EXPECT_EQ(ann.sendScore("other_22_1_0", posted), "1002");
    EXPECT_EQ(ann.scores(ann.me.netindex, {smallBoard}).at(0), record);

    // Only the date differs now. The post is accepted, yet the record read back still equals the
    // settled one.
    posted.date = "2000/01/01 00:00:00";
    EXPECT_EQ(ann.sendScore(smallBoard, posted), "0") << "it agrees";
    EXPECT_EQ(ann.scores(ann.me.netindex, {smallBoard}).at(0), record) << "a date that would jump the queue";
}

TEST_F(Community, TheTopListIsOpenAndEndsWithTheAskersOwnEntry) {
    Device cat = member("cat");
    finishGame(ann, bob);
    Device dan = guest();
    finishGame(dan, cat);
    finishGame(dan, cat);
    // Cat wins twice for 4 + 4 = 8 and appears twice, as leader and as asker. The guest dan gets
    // no row, even when asking.
    EXPECT_THAT(topList(cat.me.netindex), ElementsAre("cat 8", "bob 4", "ann 3", "cat 8"));
    EXPECT_THAT(topList("none"), ElementsAre("cat 8", "bob 4", "ann 3"));
    EXPECT_THAT(topList(dan.me.netindex), ElementsAre("cat 8", "bob 4", "ann 3"));
    EXPECT_THAT(topList(ann.me.netindex, "lettertrail_55_1_0"), IsEmpty());
}

} // namespace
} // namespace lt::server
