/*
 * Checks the lobby through several devices on one server: listing, making, joining and leaving
 * tables, repeated requests, rivals for a seat, and tables for friends only. A device keeps its
 * current table in `table`, and the others join by the id found there. Each test has a server and
 * a data folder of its own, so the lists start empty. Time moves only through pass(), which lets a
 * test decide who has been silent for too long.
 */
#include "server/fixture.h"

#include <future>

namespace lt::server {
namespace {

using Lobby = ServerTest;

std::vector<NetTable::NetData> tablesIn(const Reply& reply) {
    return reply.as<NetGamesListLobby>().datalist;
}

TEST_F(Lobby, ListsOpenTablesOfOneGameAndLanguageWithoutSecrets) {
    Device maker = member("ann");
    Device visitor = guest();
    const SampleGame game;
    ASSERT_EQ(maker.make(game), "500");

    const Reply reply = visitor.list();
    ASSERT_THAT(tablesIn(reply), SizeIs(1));
    const NetTable::NetData listed = tablesIn(reply)[0];
    EXPECT_EQ(listed.config.game_id, maker.table.game_id);
    EXPECT_EQ(listed.info, game.info());
    EXPECT_THAT(listed.playerslist, ElementsAre(Field(&DataLogin::playername, "ann")));
    EXPECT_THAT(reply.body, Not(HasSubstr(maker.table.gametoken)));
    EXPECT_THAT(tablesIn(visitor.list(0)), IsEmpty());
    EXPECT_THAT(tablesIn(visitor.list(1, "another")), IsEmpty());

    // This takes the second of two seats, and a full table is no longer listed.
    ASSERT_EQ(visitor.join(listed.config.game_id), "700");
    EXPECT_THAT(tablesIn(guest().list()), IsEmpty());
    EXPECT_THAT(reply.body + visitor.lostPoll().body, Not(AnyOf(HasSubstr(maker.regtoken), HasSubstr("example.org"))));
}

TEST_F(Lobby, TheWaitingRoomFollowsComingsAndGoings) {
    Device ann = guest(), bob = guest(), cat = guest();
    ann.make(SampleGame(sampleSettings(3)));
    const std::string id = ann.table.game_id;
    // Changed after the login, so the room has to show the name that came with the join.
    bob.me.playername = "Renamed";
    EXPECT_THAT(tablesIn(cat.list()).at(0).playerslist, SizeIs(1));
    bob.join(id);
    EXPECT_THAT(tablesIn(cat.list()).at(0).playerslist, SizeIs(2));
    const NetTable room = ann.wait();
    EXPECT_EQ(room.error, "0");
    EXPECT_EQ(room.netdata.config.playerscount, 3);
    EXPECT_EQ(netindexes(room), netindexes({&ann, &bob}));
    EXPECT_EQ(room.netdata.playerslist[1].playername, "Renamed");

    // When Ann leaves seat 0, Bob moves to the front and Cat comes in behind him.
    EXPECT_EQ(ann.close(), "0");
    cat.join(id);
    EXPECT_EQ(netindexes(bob.wait()), netindexes({&bob, &cat}));
    EXPECT_EQ(ann.wait().error, "1002");

    // Bob was last heard before these 15 seconds, Cat after them. Once 6 more have passed, Bob has
    // been silent for 21 and is dropped, while Cat has been silent for only 6.
    pass(15s);
    cat.wait();
    pass(6s);
    EXPECT_EQ(netindexes(cat.wait()), netindexes({&cat}));
    cat.logOut();
    // The table went with its last player, so nothing is left to join and no row remains.
    EXPECT_EQ(ann.join(id), "701");
    EXPECT_EQ(select("SELECT * FROM game_tables"), "");
}

TEST_F(Lobby, RetriesHaveNoSecondEffectAndAPlayerHasOneSeat) {
    Device ann = guest(), bob = guest();
    const SampleGame game;
    ann.make(game);
    const auto made = ann.table;
    EXPECT_EQ(ann.make(game), "500");
    EXPECT_EQ(ann.table, made);

    bob.make(game);
    EXPECT_THAT(tablesIn(bob.list()), SizeIs(2));
    // Both joins must give the same seat 1. Joining also gives up the table that Bob made himself,
    // so only Ann's is left at the end.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(bob.join(made.game_id), "700");
        EXPECT_EQ(bob.table.placeindex, "1");
    }
    EXPECT_EQ(ann.make(game), "500");
    EXPECT_EQ(ann.table, made);
    EXPECT_EQ(netindexes(ann.wait()), netindexes({&ann, &bob}));
    EXPECT_EQ(select("SELECT id FROM game_tables"), made.game_id);
}

TEST_F(Lobby, ALateCloseOfTheLastTableLeavesTheNewOneAlone) {
    Device ann = guest();
    ann.make(SampleGame());
    auto other = ann.table;
    ann.make(SampleGame(sampleSettings(4)));
    // Puts the first table back into the device, so that close() names that one although the
    // second is already made.
    std::swap(other, ann.table);
    ann.close();
    ann.table = other;
    EXPECT_EQ(ann.wait().error, "0");
}

TEST_F(Lobby, ExactlyOneGetsTheLastSeat) {
    Device maker = guest();
    maker.make(SampleGame());
    std::vector<std::future<std::string>> joins;
    joins.reserve(8);
    // The maker holds one of the two seats, so eight threads compete for the other: one gets 700
    // and seven get 701.
    for (int rival = 0; rival < 8; ++rival)
        joins.push_back(std::async(std::launch::async, [&] { return guest().join(maker.table.game_id); }));
    std::multiset<std::string> codes;
    for (auto& join : joins)
        codes.insert(join.get());
    EXPECT_EQ(codes.count("700"), 1u);
    EXPECT_EQ(codes.count("701"), 7u);
}

TEST_F(Lobby, FriendsOnlyTablesFollowTheListsOfThoseSeated) {
    Device ann = member("ann"), bob = member("bob"), cat = member("cat"), dan = member("dan");
    finishGame(ann, bob);
    finishGame(bob, cat);
    finishGame(dan, ann);
    ASSERT_EQ(ann.act("addfriend", bob), "0");
    ASSERT_EQ(bob.act("addfriend", cat), "0");
    ASSERT_EQ(dan.act("addfriend", ann), "0");
    SampleGame game(sampleSettings(4));
    game.settings.onlyfriends = true;
    ann.make(game);
    const auto listedFor = [&](Device& asker) {
        std::vector<std::string> friends;
        for (const NetTable::NetData& table : asker.list().as<NetGamesListLobby>().datalist) {
            for (const DataLogin& player : table.playerslist)
                friends.push_back(player.playername + (player.isFriend ? " friend" : ""));
        }
        return friends;
    };
    // What counts is the list of a player at the table, not that of the one who asks. Ann has
    // added Bob, so he may come in.
    EXPECT_THAT(listedFor(dan), IsEmpty()) << "dan has ann on his own list only";
    EXPECT_EQ(dan.join(ann.table.game_id), "701");
    EXPECT_EQ(guest().join(ann.table.game_id), "701");
    EXPECT_EQ(cat.join(ann.table.game_id), "701");
    EXPECT_THAT(listedFor(bob), ElementsAre("ann friend"));
    // With Bob seated his list counts too, and Cat, refused a moment ago, can now join.
    EXPECT_EQ(bob.join(ann.table.game_id), "700");
    EXPECT_THAT(listedFor(cat), ElementsAre("ann", "bob friend"));
    EXPECT_EQ(cat.join(ann.table.game_id), "700");

    Device eve = guest();
    eve.me.playername = "eve";
    eve.make(SampleGame(sampleSettings(3)));
    dan.join(eve.table.game_id);
    // The mark tells that the player has the asker on their list, so Cat stays unmarked for Bob
    // although he added Cat. Ann does not see her own table below, as nobody seated there has
    // added her.
    EXPECT_THAT(listedFor(bob), ElementsAre("eve", "dan", "ann friend", "bob", "cat"));
    EXPECT_THAT(listedFor(ann), ElementsAre("eve", "dan friend"));
}

TEST_F(Lobby, ImpossibleGamesAreNotMade) {
    // Each of these spoils one thing in a valid new game. "OTHER" is as long as TRAIL, but the
    // word list still begins with TRAIL, so settings and state disagree.
    const std::function<void(SampleGame&)> faults[] = {
        [](SampleGame& game) {
            // That makes 10,000,000,000 cells, more than a 32-bit integer holds.
            game.settings.fieldsize = {100'000, 100'000};
        },
        [](SampleGame& game) { game.settings.countplayers = 1; },
        [](SampleGame& game) { game.settings.firstword = "OTHER"; },
        [](SampleGame& game) { game.state.playersGameScore[1].skipturn = 1; },
        [](SampleGame& game) { game.noteDeparture(1); },
        [](SampleGame& game) { game.playWord(); }};
    Device ann = guest();
    for (const auto& spoil : faults) {
        SampleGame game;
        spoil(game);
        EXPECT_EQ(ann.make(game), "HTTP 400") << game.info() << game.data();
    }
    EXPECT_THAT(tablesIn(ann.list()), IsEmpty());
}

} // namespace
} // namespace lt::server
