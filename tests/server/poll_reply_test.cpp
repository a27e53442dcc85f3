/*
 * Checks that the poll reply a table's cache writes is the same text as a record built afresh,
 * after each kind of change. The fixture holds a game, its table and three askers; one helper
 * fetches a reply through the cache and compares it with `pollRecord` as JSON, and another changes
 * the table and raises `table.version`. The last two tests leave the version alone and vary the
 * asker or a copy of the table instead.
 */
#include "base/json.h"
#include "server/harness/sample_game.h"
#include "server/tables/table.h"

#include <gmock/gmock.h>

namespace lt::server {
namespace {

using namespace testing;

DataLogin guest(const std::string& netindex) {
    return {.netindex = netindex + "$", .playername = "Player " + netindex};
}

/// Two seats of three taken at first.
class PollReplyTest : public Test {
protected:
    PollReplyTest() {
        table.seat(ann, Time(1h));
        table.seat(bob, Time(1h));
    }

    /// The reply as the cache writes it, which must be the record's own.
    std::string reply(const PollView& view, const DataLogin& asker) {
        const std::string written = table.replies.reply(table, view, asker, 4);
        EXPECT_EQ(written, toJson(pollRecord(table, view, asker, 4)));
        return written;
    }

    /// A change in place, which the owner of the table marks.
    void change(const std::function<void()>& step) {
        step();
        ++table.version;
    }

    // Declared before `table`, whose initialiser reads its info, settings and data.
    SampleGame game{sampleSettings(3)};
    Table table{.id = "t1", .gametoken = "secret", .info = game.info(), .settings = game.settings, .data = game.data()};
    DataLogin ann = guest("1");
    DataLogin bob = guest("2");
    DataLogin cat = guest("3");
};

TEST_F(PollReplyTest, EachSeatSeesWhatTheRecordShowsInEveryView) {
    for (const bool inPlay : {false, true}) {
        for (const bool withDeparted : {false, true}) {
            for (const bool withState : {false, true}) {
                const PollView view{.inPlay = inPlay, .withDeparted = withDeparted, .withState = withState};
                reply(view, ann);
                reply({.seat = 1, .inPlay = inPlay, .withDeparted = withDeparted, .withState = withState}, bob);
                // Asked again after Bob's reply at the same version, so a text kept for one seat
                // cannot pass for another's.
                reply(view, ann);
            }
        }
    }
}

TEST_F(PollReplyTest, EveryMarkedChangeShowsInTheNextReply) {
    const PollView view{.inPlay = true, .withState = true};
    const std::string first = reply(view, ann);
    EXPECT_EQ(reply(view, ann), first);

    change([&] { table.seat(cat, Time(2h)); });
    EXPECT_THAT(reply(view, ann), HasSubstr("Player 3"));
    change([&] { table.play(0, game.playWord().data(), Time(3h)); });
    EXPECT_THAT(reply(view, ann), HasSubstr(fromJson<std::string>(toJson(table.turntoken())).value()));
    change([&] { table.seats[0].inbox.push_back({bob.netindex, ann.netindex, "Hello"}); });
    EXPECT_THAT(reply(view, ann), HasSubstr("Hello"));
    change([&] { table.vacate(1); });
    // Seat 1 was Bob's: the same table must hide or show "Player 2" by the view alone.
    EXPECT_THAT(reply({.inPlay = true, .withDeparted = false}, ann), Not(HasSubstr("Player 2")));
    EXPECT_THAT(reply({.inPlay = true, .withDeparted = true}, ann), HasSubstr("Player 2"));
}

TEST_F(PollReplyTest, TheAskersFriendsAreTheirsOfTheMoment) {
    const PollView view{.inPlay = true};
    reply(view, ann);
    // Changes the asker and not the table, so the version stays and the list must still be the new
    // one.
    ann.friendslistindex = {"17"};
    EXPECT_THAT(reply(view, ann), HasSubstr(R"("friendslistindex":["17"])"));
}

TEST_F(PollReplyTest, ACopyOfATableKeepsNoReplyOfTheOriginal) {
    const PollView view{.inPlay = true, .withState = true};
    reply(view, ann);
    Table changed = table;
    // The copy has the original's version but other data, so a reply carried over with it would
    // seem current. The word is played on a temporary, which leaves the fixture's `game` as it
    // was.
    changed.data = SampleGame(game).playWord().data();
    EXPECT_EQ(changed.replies.reply(changed, view, ann, 4), toJson(pollRecord(changed, view, ann, 4)));
}

} // namespace
} // namespace lt::server
