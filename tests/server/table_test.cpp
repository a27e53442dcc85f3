/*
 * Plays games against a test server through guest devices and checks what each turn, poll and chat
 * reply brings. SampleGame holds a player's copy of the game: its moves change it in place, and
 * data() gives the text that a poll is expected to return. pass moves the clock on, and the tests
 * count seconds exactly, because moves, seats and chat lines all have time limits. Where storage
 * matters, a test reads or rewrites the database file and calls restart. A game that must outlast
 * the 20 s seat time-out needs its devices to keep polling.
 */
#include "base/unicode.h"
#include "model/game/options.h"
#include "server/fixture.h"
#include "server/tables/chat_lines.h"
#include "server/tables/table.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

namespace lt::server {
namespace {

// GoogleTest builds the fixture anew for each test, so no seat or token carries over. A game
// started with {&ann, &bob, &cat} gives them the seats 0, 1 and 2, the indexes used in
// playersGameScore and noteDeparture.
class Play : public ServerTest {
protected:
    Device ann = guest();
    Device bob = guest();
    Device cat = guest();
};

TEST_F(Play, AStateComesOncePerTokenAndTheClockRunsPerMove) {
    SampleGame game;
    ann.make(game);
    // These 7 s must not count. The poll after bob's join expects 2, not 9, so the move clock
    // starts when the table fills.
    pass(7s);
    EXPECT_EQ(ann.turn(SampleGame(game).playWord()), "1002") << "the table is not full";
    bob.join(ann.table.game_id);
    pass(2s);
    EXPECT_EQ(ann.wait().subdata.data, "");
    // The reply is thrown away, so the next poll has to bring the same state again. Only the poll
    // after that one comes back with empty data.
    ann.lostPoll();
    EXPECT_THAT(ann.poll().subdata, FieldsAre(game.data(), _, 2, _));
    EXPECT_EQ(ann.poll().subdata.data, "");

    EXPECT_EQ(ann.turn(game.playWord()), "0");
    // Five seconds have gone by since the game began, but the polls expect 3: an accepted move
    // restarts the clock.
    pass(3s);
    for (Device* device : {&ann, &bob})
        EXPECT_THAT(device->poll().subdata, FieldsAre(game.data(), _, 3, _));

    // The same state is sent twice. Bob's poll then shows empty data and still 3 s, so the repeat
    // neither hands the state out again nor restarts the clock.
    EXPECT_EQ(ann.turn(game), "0");
    EXPECT_THAT(bob.poll().subdata, FieldsAre("", _, 3, _)) << "a retry has no second effect";
    // skip() on the next line changes game itself, so ann's retry needs a copy from before bob's
    // move.
    const SampleGame older = game;
    EXPECT_EQ(bob.turn(game.skip()), "0");
    EXPECT_EQ(ann.turn(older), "0") << "a retry after the next move is answered as the first";
    EXPECT_EQ(bob.poll().subdata.data, game.data()) << "and has no effect";
    // Bob has already skipped in this turn. A word built on the older state differs from the move
    // that was taken, so it is refused where ann's identical copy was answered "0".
    EXPECT_EQ(bob.turn(SampleGame(older).playWord()), "1002") << "another move in a turn gone by is no retry";
}

TEST_F(Play, OnlyALawfulMoveOfTheTurnPlayerCounts) {
    SampleGame game(sampleSettings(3));
    startGame(game, {&ann, &bob, &cat});
    ann.turn(game.playWord());
    // Taken after ann's accepted move and compared once the refusals are over: a refused move must
    // leave nothing behind in any stored table.
    const std::string before = wholeDatabase();

    // Bob, seat 1, is to move, so playersGameScore[1] is his own row while 0 and 2 belong to
    // rivals. Most entries add one false detail to a move that would otherwise count. The
    // rewritten past is different: it is consistent in itself, but has ann skipping where she
    // really played a word.
    const std::map<std::string, std::function<void(SampleGame&)>> cheats{
        {"a free pass", [](SampleGame& g) { g.passTurn(); }},
        {"two words", [](SampleGame& g) { g.playWord().playWord(); }},
        {"another's skip", [](SampleGame& g) { g.skip().state.composedWordlist.back().PlayerIndex = 2; }},
        {"a rewritten past", [](SampleGame& g) { g = SampleGame(g.settings).skip().playWord(); }},
        {"extra points", [](SampleGame& g) { ++g.playWord().state.playersGameScore[1].score; }},
        {"a cell off the board", [](SampleGame& g) { g.playWord().state.composedWordlist.back().composed[0] = 25; }},
        {"keeping the turn", [](SampleGame& g) { g.playWord().state.playerturnindex = 1; }},
        {"putting a rival out", [](SampleGame& g) { g.noteDeparture(2).playWord(); }},
        {"a skip on a rival's count", [](SampleGame& g) { g.playWord().state.playersGameScore[2].skipturn = 1; }},
        {"a rival's best word", [](SampleGame& g) { g.playWord().state.playersGameScore[0].bestword = "LOSERLOSER"; }},
        {"a rival's date", [](SampleGame& g) { g.playWord().state.playersGameScore[2].date = "2000/01/01 00:00:00"; }},
        {"a best word never played",
         [](SampleGame& g) { g.playWord().state.playersGameScore[1].bestword = std::string(81, 'W'); }},
        {"a made-up rating", [](SampleGame& g) { g.playWord().state.playersGameScore[1].rating = 0.5; }},
        {"a win before the end",
         [](SampleGame& g) { g.playWord().state.playersGameScore[1].playerGameResult = PlayerGameResult::win; }},
        {"a skip that is not counted", [](SampleGame& g) { g.skip().state.playersGameScore[1].skipturn = 0; }},
        {"scores beyond the seats", [](SampleGame& g) { g.playWord().state.playersGameScore.resize(40); }}};
    for (const auto& [name, cheat] : cheats) {
        // Each cheat works on its own copy; otherwise one forgery would carry over into the next
        // and hide which of them was refused.
        SampleGame cheated = game;
        cheat(cheated);
        EXPECT_EQ(bob.turn(cheated), "1002") << name;
    }
    EXPECT_EQ(cat.turn(SampleGame(game).passTurn().playWord()), "1002");
    // This is bob's lawful word sent by cat. Bob sends the identical state below and gets "0", so
    // the refusal here can only be due to the sender.
    EXPECT_EQ(cat.turn(game.playWord()), "1002");
    EXPECT_EQ(wholeDatabase(), before);
    EXPECT_EQ(bob.turn(game), "0");
}

TEST_F(Play, EveryWayOfLeavingShowsAsADeparture) {
    // The first three ways are seen at once. The last is silence: at exactly 20 s ann still sees
    // two seats, and one second later bob is gone. Ann's poll in between also keeps her own seat
    // from timing out.
    const std::function<void()> ways[] = {[&] { bob.close(); }, [&] { bob.logIn(); }, [&] { bob.logOut(); },
                                          [&] {
                                              pass(20s);
                                              EXPECT_THAT(netindexes(ann.poll()), SizeIs(2));
                                              pass(1s);
                                          }};
    for (const auto& leave : ways) {
        // The way tried before may have ended bob's login, so he needs a new one before he can be
        // seated again.
        bob.logIn();
        startGame(SampleGame(), {&ann, &bob});
        leave();
        EXPECT_EQ(netindexes(ann.poll()), netindexes({&ann}));
        EXPECT_THAT(bob.poll().error, AnyOf("1001", "1002"));
        // The seat bob left does not open the running game to a newcomer.
        EXPECT_EQ(cat.join(ann.table.game_id), "701");
    }
}

TEST_F(Play, TheNextSeatTakesOverFromOneWhoLeft) {
    SampleGame game(sampleSettings(3));
    startGame(game, {&ann, &bob, &cat});
    bob.close();
    // The state ann sends does not mention bob's departure, yet it must count, since she could not
    // have known of it.
    EXPECT_EQ(ann.turn(game.playWord()), "0") << "made before the departure was seen";

    // The state that takes over has two steps: seat 1 is marked as gone, then its turn is passed.
    // Only cat, the next seat still present, may send it; bob and ann are refused with the very
    // same data.
    game.noteDeparture(1).passTurn();
    EXPECT_EQ(bob.turn(game), "1002");
    EXPECT_EQ(ann.turn(game), "1002");
    // Lets the clock run so that the 0 expected in ann's poll shows that cat's takeover restarted
    // it.
    pass(5s);
    EXPECT_EQ(cat.turn(game), "0");
    EXPECT_THAT(ann.poll().subdata, FieldsAre(game.data(), _, 0, _));
    // From here the turns go 2, 0, 2: seat 1 is left out of the round.
    EXPECT_EQ(cat.turn(game.playWord()), "0");
    EXPECT_EQ(ann.turn(game.playWord()), "0");
    EXPECT_EQ(cat.turn(game.playWord()), "0");
}

TEST_F(Play, TheServerSkipsATurnWhoseTimeIsUpAndTwoPutAStallerOut) {
    SampleGame game;
    startGame(game, {&ann, &bob});
    // Waits in steps of 1 s with both devices polling, so neither seat falls silent and only the
    // move limit can act. The polls are lost ones, so a state that arrives meanwhile is still
    // there for the next real poll.
    const auto waitPolling = [&](Duration time) {
        for (Duration waited{0}; waited < time; waited += 1s) {
            pass(1s);
            ann.lostPoll();
            bob.lostPoll();
        }
    };
    EXPECT_EQ(ann.turn(game.playWord()), "0");
    EXPECT_EQ(bob.turn(game.playWord()), "0");
    EXPECT_EQ(ann.turn(game.playWord()), "0") << "ann is ahead; bob, whose turn it is, stops moving";
    // Takes the state of ann's last move. Without this the empty data expected after the wait
    // would prove nothing.
    ann.poll();
    // After 132 s there is no skip yet; 2 s more bring it. The last field checked, at most 1,
    // shows that the clock was restarted by the skip.
    waitPolling(120s + 3s + 9s);
    EXPECT_EQ(ann.poll().subdata.data, "") << "a late move of the turn player's own game would still count";
    waitPolling(2s);
    // game.skip() builds the skip bob would have sent himself, and the server's own must match it
    // exactly. It also brings the local copy up to date for ann's next word.
    EXPECT_THAT(ann.poll().subdata, FieldsAre(game.skip().data(), _, Le(1), _));
    EXPECT_EQ(ann.turn(game.playWord()), "0") << "the game goes on";
    ann.poll();
    // 135 s is again just past the limit, so one more skip falls due. Bob made no move between the
    // two, which makes them consecutive and puts him out; with two seats that ends the game.
    waitPolling(135s);
    EXPECT_EQ(ann.poll().subdata.data, game.skip().data());
    EXPECT_EQ(game.state.playersGameScore[1].playerstatus, PlayerStatus::endgame) << "bob's second skip in a row";
    EXPECT_EQ(bob.turn(game.playWord()), "1002") << "the game is over";

    SampleGame untimed(sampleSettings());
    untimed.settings.timer = options::noTimer;
    startGame(untimed, {&ann, &bob});
    // Far longer than the 134 s that brought a skip above, so only the missing limit explains the
    // empty data.
    waitPolling(600s);
    EXPECT_EQ(ann.poll().subdata.data, "") << "a game without a move limit waits";
}

TEST_F(Play, ASlowStarterLearnsTheSeatsBeforeAnyDeparture) {
    startGame(SampleGame(), {&ann, &cat});
    ann.make(SampleGame(sampleSettings(3)));
    bob.join(ann.table.game_id);
    cat.join(ann.table.game_id);
    // Ann leaves before cat has heard that the table is full.
    ann.close();

    const auto everyone = netindexes({&ann, &bob, &cat});
    // Cat must first be told all three seats, though ann is gone. The list stays complete through
    // the lost poll, and the departure shows only after a reply listing everyone has been taken.
    EXPECT_EQ(netindexes(cat.wait()), everyone);
    cat.lostPoll();
    EXPECT_EQ(netindexes(cat.poll()), everyone);
    EXPECT_EQ(netindexes(cat.poll()), netindexes({&bob, &cat}));
}

TEST_F(Play, AFinishedGameIsFrozenThenClearedAndAnotherCanFollow) {
    // Two ways to the end: one word from each player with these settings, or skips by ann, bob and
    // ann, where ann's second in a row puts her out.
    const std::function<void(SampleGame&)> endings[] = {[&](SampleGame& game) {
                                                            ann.turn(game.playWord());
                                                            bob.turn(game.playWord());
                                                        },
                                                        [&](SampleGame& game) {
                                                            for (Device* device : {&ann, &bob, &ann})
                                                                device->turn(game.skip());
                                                        }};
    for (const auto& finish : endings) {
        SampleGame game(sampleSettings(2, 2));
        startGame(game, {&ann, &bob});
        const auto everyone = netindexes({&ann, &bob});
        finish(game);
        // In a running game a new login counts as leaving. Here bob must still see both seats, as
        // the finished table no longer changes.
        ann.logIn();

        const NetTable last = bob.poll();
        EXPECT_EQ(last.subdata.data, game.data());
        EXPECT_EQ(netindexes(last), everyone);
        EXPECT_EQ(bob.turn(game.skip()), "1002");
        // One second past the seat time-out. The table's row must be gone, while bob's login still
        // works and both can start the next game of the loop.
        pass(21s);
        EXPECT_EQ(bob.list().code(), "0");
        EXPECT_EQ(select("SELECT * FROM game_tables"), "");
    }
}

TEST_F(Play, TheLongestGameFitsTheLimits) {
    SampleGame game(sampleSettings(2, 9));
    startGame(game, {&ann, &bob});
    // Each round is four turns, 144 in all, and the stored game grows with them. A player's skip
    // is followed by that player's word, so nobody skips twice in a row and is put out. Checking
    // bob's last reply is enough: had an earlier move of the round been refused, his would not
    // fit.
    for (int round = 0; round < 36; ++round) {
        ann.turn(game.skip());
        bob.turn(game.skip());
        ann.turn(game.playWord());
        ASSERT_EQ(bob.turn(game.playWord()), "0");
    }
}

TEST_F(Play, AChatLineReachesOnlyItsAddresseeOnce) {
    startGame(SampleGame(sampleSettings(3)), {&ann, &bob, &cat});
    const NetTable::TableMessage line{ann.me.netindex, bob.me.netindex, "Привет!", "", 1};
    EXPECT_EQ(ann.say(bob, line.text).as<NetTable::TableMessage>(), line);
    EXPECT_THAT(ann.poll().netdata.messagelist, IsEmpty());
    EXPECT_THAT(cat.poll().netdata.messagelist, IsEmpty());
    EXPECT_THAT(bob.wait().netdata.messagelist, IsEmpty()) << "the waiting room would drop it";
    EXPECT_THAT(bob.poll().netdata.messagelist, ElementsAre(line));
    EXPECT_THAT(bob.poll().netdata.messagelist, IsEmpty());

    Device stranger = guest();
    // The stranger knows the table but has no seat there, so can neither speak nor poll, and a
    // line sent to the stranger comes back with empty text.
    stranger.table = ann.table;
    EXPECT_EQ(stranger.say(ann, "Ok").code(), "1002");
    EXPECT_EQ(stranger.poll().error, "1002");
    EXPECT_EQ(ann.say(stranger, "Ok").as<NetTable::TableMessage>().text, "");
    const std::vector<std::string> lines(chatLines().begin(), chatLines().end());
    // Bob calls only wait, which keeps his seat without emptying his inbox, while ann and cat poll
    // to keep theirs. Ann's replies go unchecked because many of her 60 lines are refused. In the
    // end 25 of hers are held and cat's one line still finds room.
    for (int flood = 0; flood < 60; ++flood) {
        ann.say(bob, lines[flood % lines.size()]);
        pass(1s);
        ann.poll();
        cat.poll();
        bob.wait();
    }
    EXPECT_EQ(cat.say(bob, "Ok").as<NetTable::TableMessage>().text, "Ok") << "ann holds only her share of the inbox";
    const auto received = bob.poll().netdata.messagelist;
    EXPECT_EQ(std::ranges::count(received, ann.me.netindex, &NetTable::TableMessage::fromnetindex), 25);
    EXPECT_EQ(std::ranges::count(received, cat.me.netindex, &NetTable::TableMessage::fromnetindex), 1);
}

TEST_F(Play, ASeatSendsThirtyLinesAMinuteAndARetryIsNoNewLine) {
    startGame(SampleGame(), {&ann, &bob});
    for (int line = 0; line < 30; ++line) {
        ASSERT_EQ(ann.say(bob, "Ok", std::to_string(line)).as<NetTable::TableMessage>().text, "Ok") << line;
        // Empties bob's inbox after each line, so the limit of 25 from one sender cannot be met
        // before the limit of 30 a minute.
        bob.poll();
    }
    // The third argument is the line's id. Id 30 would be the 31st line of the minute and is
    // refused, while id 29 is known and answered without counting.
    EXPECT_EQ(ann.say(bob, "Ok", "30").code(), "1002");
    EXPECT_EQ(ann.say(bob, "Ok", "29").as<NetTable::TableMessage>().text, "Ok") << "answered as the first";
    EXPECT_EQ(bob.say(ann, "Ok", "0").as<NetTable::TableMessage>().text, "Ok") << "each seat has its own";
    // A full minute in steps of 10 s, because a single jump would exceed the 20 s seat time-out.
    // Id 30 then passes: its earlier refusal did not use it up.
    for (int step = 0; step < 6; ++step) {
        pass(10s);
        ann.poll();
        bob.poll();
    }
    EXPECT_EQ(ann.say(bob, "Ok", "30").as<NetTable::TableMessage>().text, "Ok");
}

TEST_F(Play, ChatCarriesTheGamesOwnLinesOnceEach) {
    startGame(SampleGame(), {&ann, &bob});
    // "Ok " and "ok" differ from a real phrase by a blank and by case: the match is exact.
    for (const char* made : {"buy cheap coins at example.com", "<b>not a phrase</b>", "Ok ", "ok", "😀😀", ""})
        EXPECT_EQ(ann.say(bob, made).code(), "1002") << made;
    // The first two look alike but are spelled in Latin and in Cyrillic letters, and both are
    // phrases of the game.
    for (const char* own : {"Ok", "Ок", "Я есть Грунт", "I am Groont", "😍", "Add to friends", "В друзья", "Лайк"})
        EXPECT_EQ(ann.say(bob, own).as<NetTable::TableMessage>().text, own);
    EXPECT_EQ(ann.say(bob, "Ok").as<NetTable::TableMessage>().text, "Ok") << "a retry is answered as the first";
    pass(14s);
    ann.poll();
    // Still a retry after 14 s, so bob gets the eight phrases above and no ninth.
    ann.say(bob, "Ok");
    EXPECT_THAT(bob.poll().netdata.messagelist, SizeIs(8));
    pass(15s);
    ann.poll();
    EXPECT_EQ(ann.say(bob, "Ok").as<NetTable::TableMessage>().text, "Ok");
    EXPECT_THAT(bob.poll().netdata.messagelist, SizeIs(1)) << "once the retries are over, a line may come again";
}

TEST_F(Play, AConfirmingGameGetsEachLineUntilItHasSeenItAndEachIdOnce) {
    startGame(SampleGame(), {&ann, &bob});
    // From here bob's polls confirm the serials he has seen, so lines are kept for him until then
    // instead of being dropped once sent.
    bob.chatseen = 0;
    EXPECT_EQ(ann.say(bob, "Ok", "a").as<NetTable::TableMessage>().serial, 1);
    EXPECT_EQ(ann.say(bob, "Ok", "a").as<NetTable::TableMessage>().serial, 1) << "a retry is answered as the first";
    EXPECT_EQ(ann.say(bob, "Ok", "b").as<NetTable::TableMessage>().serial, 2) << "the same phrase said again";
    EXPECT_THAT(bob.lostPoll().as<NetTable>().netdata.messagelist, SizeIs(2));
    EXPECT_THAT(bob.poll().netdata.messagelist, SizeIs(2)) << "the lost reply's lines come again";
    ann.say(bob, "Fine", "c");
    // Only the new line comes: this poll confirmed serials 1 and 2 from the one before.
    EXPECT_THAT(bob.poll().netdata.messagelist, ElementsAre(Field(&NetTable::TableMessage::text, "Fine")));
    EXPECT_THAT(bob.poll().netdata.messagelist, IsEmpty());
    // 100 s in all, longer than the minute of the sending limit and the 29 s after which a line
    // without an id may come again. Id "a" must be remembered even so.
    for (int step = 0; step < 10; ++step) {
        pass(10s);
        ann.poll();
        bob.poll();
    }
    EXPECT_EQ(ann.say(bob, "Ok", "a").as<NetTable::TableMessage>().text, "Ok");
    EXPECT_THAT(bob.poll().netdata.messagelist, IsEmpty()) << "an id is passed on once, however late it comes again";
}

TEST_F(Play, ASilentSeatIsMarkedInterruptedAndTheSeatTimeOutIsTold) {
    startGame(SampleGame(), {&ann, &bob});
    const auto bobAsAnnSees = [&] { return ann.poll().netdata.playerslist.at(1).interrupted; };
    EXPECT_EQ(ann.poll().subdata.seattimeout, 20);
    EXPECT_FALSE(bobAsAnnSees());
    // Six seconds of silence mark the seat, well before the 20 s that would empty it, and one poll
    // from bob clears the mark.
    pass(6s);
    EXPECT_TRUE(bobAsAnnSees());
    bob.poll();
    EXPECT_FALSE(bobAsAnnSees());
}

TEST_F(Play, ARestartKeepsTheClockAndGivesEverySeatTimeToReturn) {
    SampleGame game(sampleSettings(3));
    startGame(game, {&ann, &bob, &cat});
    cat.close();
    // Ann and bob are silent for 30 s in all but only 15 s since the restart, so they keep their
    // seats. The move clock does run through, hence 30 in the reply, and cat's earlier departure
    // is not undone.
    pass(15s);
    restart();
    pass(15s);
    const NetTable reply = ann.poll();
    EXPECT_EQ(netindexes(reply), netindexes({&ann, &bob}));
    EXPECT_THAT(reply.subdata, FieldsAre("", _, 30, _));
}

TEST_F(Play, ARestartDropsTheStandingsBeyondTheSeatsThatAnOlderServerTook) {
    SampleGame game;
    startGame(game, {&ann, &bob});
    SampleGame padded = game;
    padded.state.playersGameScore.resize(500);
    Table stored = fromJson<Table>(select("SELECT record FROM game_tables")).value();
    stored.data = padded.data();
    {
        SQLite::Database database((folder.path() / "server.db").string(), SQLite::OPEN_READWRITE, 10'000);
        // Quotes are doubled because the JSON is pasted into an SQL string literal.
        database.exec(fmt::format("UPDATE game_tables SET record = '{}'", replaceAll(toJson(stored), "'", "''")));
    }
    restart();
    // Token 0 makes ann ask as if she had seen no state, so the poll has to send the stored one.
    ann.turntoken = "0";
    EXPECT_EQ(ann.poll().subdata.data, game.data());
    EXPECT_EQ(ann.turn(game.playWord()), "0");
}

TEST_F(Play, ATableThatAnOlderServerStoredInOneRowGoesOnAndIsStoredApart) {
    // Two older layouts are tried: the state inside the record's JSON, or in the state column of
    // the same row. In both the chat lines sit in the seat's inbox.
    for (const bool inRecord : {true, false}) {
        SampleGame game;
        startGame(game, {&ann, &bob});
        ann.turn(game.playWord());
        ann.say(bob, "Hello!");
        Table stored = fromJson<Table>(select("SELECT record FROM game_tables")).value();
        EXPECT_EQ(stored.data, "") << "the state stands apart from the record";
        EXPECT_THAT(stored.seats.at(1).inbox, IsEmpty()) << "and so do the chat lines";
        // Exactly one line was said, so putting brackets around its JSON makes a valid array.
        stored.seats.at(1).inbox =
            fromJson<std::vector<NetTable::TableMessage>>("[" + select("SELECT line FROM chat_lines") + "]").value();
        if (inRecord)
            stored.data = game.data();
        {
            SQLite::Database database((folder.path() / "server.db").string(), SQLite::OPEN_READWRITE, 10'000);
            // With the separate rows gone, the restarted server can find the state and the chat
            // line only in the old places.
            database.exec("DELETE FROM table_states; DELETE FROM chat_lines");
            SQLite::Statement older(database, "UPDATE game_tables SET record = ?, state = ?");
            older.bind(1, toJson(stored));
            // A parameter left unbound is NULL in SQLite, so the column stays empty when the
            // record holds the state.
            if (!inRecord)
                older.bind(2, game.data());
            older.exec();
        }
        restart();
        bob.turntoken = "0";
        const NetTable table = bob.poll();
        EXPECT_EQ(table.subdata.data, game.data());
        EXPECT_THAT(table.netdata.messagelist, SizeIs(1));
        EXPECT_EQ(bob.turn(game.playWord()), "0");
        // Bob's move has stored the game again: the state now has its own row, and both old places
        // are empty.
        EXPECT_EQ(select("SELECT state FROM table_states"), game.data());
        EXPECT_EQ(select("SELECT count(*) FROM game_tables WHERE state IS NULL"), "1");
        EXPECT_EQ(fromJson<Table>(select("SELECT record FROM game_tables"))->data, "");
        // The queries above name no table id, so this game has to be gone before the next round
        // stores its own.
        ann.close();
        bob.close();
    }
}

TEST_F(Play, AChatLineAndItsConfirmationWriteNeitherTheStateNorTheRecord) {
    SampleGame game;
    startGame(game, {&ann, &bob});
    ann.turn(game.playWord());
    const std::string record = select("SELECT record FROM game_tables");
    {
        SQLite::Database database((folder.path() / "server.db").string(), SQLite::OPEN_READWRITE, 10'000);
        // Triggers live in the database file, so they also fire for the server's own connection.
        // They note updates only, not inserted or deleted rows.
        database.exec("CREATE TABLE written(what TEXT); "
                      "CREATE TRIGGER state_written AFTER UPDATE ON table_states BEGIN "
                      "INSERT INTO written VALUES('state'); END; "
                      "CREATE TRIGGER record_written AFTER UPDATE ON game_tables BEGIN "
                      "INSERT INTO written VALUES('record'); END;");
    }
    ann.say(bob, "Hello!");
    EXPECT_EQ(select("SELECT count(*) FROM chat_lines"), "1");
    bob.chatseen = 0;
    // The first poll delivers the line and leaves it stored; the second confirms it, and only then
    // is it deleted.
    bob.poll();
    bob.poll();
    EXPECT_EQ(select("SELECT count(*) FROM chat_lines"), "0") << "the poll confirmed the line";
    // A second update of either kind would show here, as in "record,record", so the two polls
    // wrote neither.
    EXPECT_EQ(select("SELECT group_concat(what) FROM written"), "record") << "only the seat's chat serial";
}

} // namespace
} // namespace lt::server
