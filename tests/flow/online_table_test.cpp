/*
 * Plays online games in which the test answers the device's polls to /table.php and reads the
 * moves it uploads to /turn.php. sitDown seats the players and takes the first `state` from the
 * device itself; peerPlays and leave then change only the server's side, and nothing reaches the
 * device until answerPoll or deliverState sends it. The device's own move enters `state` through
 * acceptUpload, so a deliverState without it repeats the older state.
 */
#include "base/json.h"
#include "flow/flow_fixture.h"
#include "flow/turns/server_controller.h"
#include "online/client/net_controller.h"
#include "ui/messages/bubble.h"

namespace lt {
namespace {

using namespace parts;
using testing::ElementsAre;

/// The test is the game server. The players' ids are "0", "1" and so on, by seat.
class OnlineTable : public FlowFixture {
protected:
    void sitDown(int players, int ownSeat) {
        setUpGame({.type = GameType::online, .players = players, .timer = 15});
        ServerController::Instance->DropBeforRun();
        present.clear();
        // The tag in each name lets a test check that names are shown as typed.
        for (int seat = 0; seat < players; ++seat)
            present.push_back({.netindex = std::to_string(seat), .playername = "<b>" + std::to_string(seat)});
        NetController& net = *NetController::Instance;
        net.localplayer = present.at(ownSeat);
        net.players.playerslist = net.seats = present;
        net.SwapTiksToTable();
        state = ServerController::Instance->MakeOnlineData();
    }

    void leave(int seat) {
        // Only the list of those present shrinks. The player's entry in `state` stays, so the seat
        // numbers of the others do not shift.
        std::erase_if(present, [&](const DataLogin& who) { return who.netindex == std::to_string(seat); });
    }

    /// The turn player of `state` plays on another device.
    void peerPlays(ComposedWord word) {
        // The size before the append is the word's own position: the starting word has 0, so the
        // first move gets 1.
        word.index = static_cast<int>(state.composedWordlist.size());
        word.PlayerIndex = state.playerturnindex;
        state.composedWordlist.push_back(word);
        // The points are counted from the list, so the word must already be in it.
        state.playersGameScore[word.PlayerIndex].score = pointsOf(state.composedWordlist, word.PlayerIndex);
        // The turn goes round by seat, from 2 back to 0 at a table of three, and does not pass
        // over players who have left.
        state.playerturnindex = (word.PlayerIndex + 1) % static_cast<int>(state.playersGameScore.size());
    }

    void answerPoll(const std::string& data, int secondsUsed = 0, std::vector<NetTable::TableMessage> chat = {}) {
        // The wait gives the game time to send a poll, since `last` answers the newest request;
        // the wait after the answer lets the game take it in.
        wait(1.1);
        http.last("/table.php")
            .answer(toJson(NetTable{.error = "0",
                                    .subdata = {.data = data, .pointtime = secondsUsed},
                                    .netdata = {.playerslist = present, .messagelist = std::move(chat)}}));
        wait(0.4);
    }
    void deliverState() { answerPoll(toJson(state)); }
    void acceptUpload() { state = fromJson<GameOnlineData>(http.last("/turn.php").field("data").value()).value(); }
    int uploads() const { return http.count("/turn.php"); }

    std::vector<DataLogin> present;
    GameOnlineData state;
};

TEST_F(OnlineTable, AStateThatDoesNotFitIsDropped) {
    sitDown(2, 1);
    deliverState();
    peerPlays(tape);
    // Each entry breaks one rule for two players on 25 cells: seat 2 and cell 25 are both one past
    // the end, the list lacks even its starting word, and a player has no score.
    const std::vector<std::function<void(GameOnlineData&)>> damages{
        [](auto& bad) { bad.playerturnindex = 2; },
        [](auto& bad) { bad.composedWordlist.back().composed.back() = 25; },
        [](auto& bad) { bad.composedWordlist.clear(); },
        [](auto& bad) { bad.playersGameScore.pop_back(); },
    };
    const Game before = game();
    answerPoll("{broken");
    for (const auto& damage : damages) {
        // The damage goes into a copy, because the sound state is delivered at the end.
        GameOnlineData bad = state;
        damage(bad);
        answerPoll(toJson(bad));
    }
    EXPECT_EQ(game(), before);

    // One score entry more than there are players is tolerated: the word arrives and the turn
    // opens for seat 1.
    state.playersGameScore.emplace_back();
    deliverState();
    EXPECT_THAT(words(), ElementsAre("TAPE"));
    EXPECT_TRUE(board().fieldIsActive);
}

TEST_F(OnlineTable, ASlowUploadNeitherSkipsNorReopensTheTurn) {
    sitDown(2, 0);
    deliverState();
    play(tape);
    // The upload is still unanswered when the table reports 18 of 15 seconds used, and the next
    // poll brings the state from before TAPE. Neither may add a skip, take the word back or open
    // the board again.
    answerPoll("", 18);
    answerPoll(toJson(state), 19);
    EXPECT_EQ(uploads(), 1);
    EXPECT_THAT(words(), ElementsAre("TAPE"));
    EXPECT_FALSE(board().fieldIsActive);
    // The marker stays with seat 0 until a state from the server passes the turn on.
    EXPECT_TRUE(strip().itemlist[0]->avatar->marker->node().activeSelf());

    acceptUpload();
    deliverState();
    EXPECT_TRUE(strip().itemlist[1]->avatar->marker->node().activeSelf());
}

TEST_F(OnlineTable, ARefusedMoveGivesWayToTheStateThatTheServerKept) {
    sitDown(2, 0);
    deliverState();
    play(tape);
    http.last("/turn.php").answer(R"({"error":"1002"})");
    wait(0.1);
    // `state` never received TAPE, so delivering it takes the refused word off the board and gives
    // the turn back.
    answerPoll(toJson(state));
    EXPECT_EQ(http.last("/table.php").field("turntoken"), "0");
    EXPECT_THAT(words(), testing::IsEmpty());
    EXPECT_TRUE(board().fieldIsActive);

    // The same word can be played again, and it makes a second upload.
    play(tape);
    EXPECT_EQ(uploads(), 2);
    http.last("/turn.php").answer(R"({"error":"0"})");
    acceptUpload();
    deliverState();
    EXPECT_THAT(words(), ElementsAre("TAPE"));
    EXPECT_FALSE(board().fieldIsActive);
}

TEST_F(OnlineTable, OnlyTheTurnPlayersDeviceSkipsAndOnlyOnce) {
    sitDown(2, 1);
    deliverState();
    // It is seat 0's turn and this device sits at seat 1, so however late the table's clock is,
    // the device uploads nothing and its timer stops at zero.
    answerPoll("", 18);
    answerPoll("", 115);
    EXPECT_EQ(uploads(), 0);
    EXPECT_EQ(timerText(), "00:00");

    peerPlays(tape);
    deliverState();
    // Now the turn is seat 1's own. The first late poll makes it skip, and the second must not
    // upload the skip again.
    answerPoll("", 18);
    answerPoll("", 19);
    EXPECT_EQ(uploads(), 1);
    EXPECT_THAT(words(), ElementsAre("TAPE", ""));
}

TEST_F(OnlineTable, ADepartedPlayerStaysOutAndTheNextTakesOverOnce) {
    sitDown(3, 2);
    deliverState();
    leave(1);
    answerPoll("");
    // Seat 0's move passes the turn to seat 1, who has left. Seat 2 is next in order, so its
    // device has to upload the takeover, and only once.
    peerPlays(tape);
    deliverState();
    EXPECT_EQ(player(1).playerGameScore.playerstatus, PlayerStatus::outgame);
    answerPoll("", 1);
    EXPECT_EQ(uploads(), 1);

    acceptUpload();
    deliverState();
    EXPECT_EQ(game().playerturnindex, 2);
    EXPECT_TRUE(board().fieldIsActive);
}

TEST_F(OnlineTable, ADepartureAndAStateInOnePollSettleTheGameOnce) {
    sitDown(2, 0);
    deliverState();
    play(tape);
    acceptUpload();
    deliverState();
    // PAPER and its player's departure reach the device in the same answer. Either could end or
    // change the game, yet the result must be sent a single time.
    peerPlays(paper);
    leave(1);
    deliverState();

    EXPECT_EQ(http.count("/sendplayerscore.php"), 1);
    EXPECT_EQ(player(0).playerStatistics.win, 1);
    // The four points of TAPE; the departed player's five for PAPER do not stay on the table.
    EXPECT_EQ(player(0).playerStatistics.exp, 4);
    EXPECT_EQ(player(1).playerGameScore.score, 0);
    EXPECT_EQ(timerText(), "Game is complete") << "the departure is read first";
    wait(3);
    EXPECT_EQ(timerText(), "Win") << "then the result";
}

TEST_F(OnlineTable, WhatComesBeforeASecondGamesFirstStateWaitsForIt) {
    sitDown(2, 0);
    deliverState();
    leave(1);
    answerPoll("");
    ASSERT_FALSE(controller().isPlaying());

    sitDown(3, 2);
    leave(1);
    // All this comes before the second game has a state: a departure, a clock past its limit, a
    // message from seat 0 and one from an id that sits nowhere. No skip may be uploaded, and the
    // rest shows once the state is there.
    answerPoll(
        "", 18,
        {{.fromnetindex = "0", .tonetindex = "2", .text = "<u>hello"}, {.fromnetindex = "9", .text = "stranger"}});
    EXPECT_EQ(uploads(), 0);
    deliverState();

    EXPECT_TRUE(controller().isPlaying());
    EXPECT_EQ(player(2).netindex, "2");
    EXPECT_THAT(game().players.playerslist,
                ElementsAre(testing::Property(&Player::inGame, true), testing::Property(&Player::inGame, false),
                            testing::Property(&Player::inGame, true)));
    EXPECT_EQ(strip().itemlist[0]->pname->plainText(), "<b>0");
    EXPECT_EQ(strip().itemlist[0]->CloudMessage->get<prefTextMessageCloud>()->text->plainText(), "<u>hello");
    EXPECT_TRUE(strip().itemlist[0]->iconmessage->activeSelf());
    // The strip begins with the device's own seat, so badge 2 lies to the left of badge 0.
    EXPECT_EQ(strip().firstidex, 2);
    EXPECT_LT(strip().itemlist[2]->node().worldPosition().x, strip().itemlist[0]->node().worldPosition().x);
}

TEST_F(OnlineTable, StatisticsReachOnlyTheGameThatAskedForThem) {
    const std::string veteran = toJson(ResponseScore<>{{{.exp = 500, .field = 5}}});
    sitDown(2, 0);
    deliverState();
    // Kept by reference, because after the next game begins `last` finds that game's request
    // instead.
    ScriptedHttp::Exchange& late = http.last("/getplayerscore.php");

    // The next game begins without the polls having been stopped, so the request lives on.
    setUpGame({.type = GameType::online, .timer = 15});
    ServerController::Instance->DropBeforRun();
    deliverState();
    late.answer(veteran);
    wait(0.1);
    // The answer to the first game's request must not reach the player who now has the same seat.
    EXPECT_EQ(player(1).playerStatistics.exp, 0);

    http.last("/getplayerscore.php").answer(veteran);
    wait(0.1);
    EXPECT_EQ(player(1).playerStatistics.exp, 500);
}

TEST_F(OnlineTable, TheAddWordQuestionSaysHowLongTheMoveStillLasts) {
    sitDown(2, 0);
    deliverState();
    trace({10, 11, 12, 7});
    tap("Z");
    EXPECT_TRUE(sees("Time left: 00:15"));
    // The question follows the table's clock: 15 less 6 leaves 9 seconds, and at 15 used it closes
    // by itself.
    answerPoll("", 6);
    EXPECT_TRUE(sees("Time left: 00:09"));
    answerPoll("", 15);
    EXPECT_FALSE(sees("This word is not in the dictionary")) << "the table's clock has run out";
}

} // namespace
} // namespace lt
