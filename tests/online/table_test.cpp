/*
 * Drives a seated three-player game from the server's side and checks what it sends, shows and
 * keeps. A test changes table or state, passes them on with answerPoll, and then looks at the
 * requests, the screen or the game's own data. Moves, refusals, departures, chat and the player
 * dialog are covered in this way. Since the game polls without end, the order of the answers
 * decides what it knows at each step.
 */
#include "board/field/field.h"
#include "engine/controls/scroll_view.h"
#include "online/chat/popup_message_chat.h"
#include "online/lobby/menu_online.h"
#include "online/scripted_game.h"

#include <set>

namespace lt {
namespace {

// The constructor sits down, so a test body starts with the first state taken, CAT on the board
// and the second seat, index 1, on turn.
class Table : public ScriptedGame {
protected:
    Table() { sitDown(); }

    /// The turn player adds a word to `state`.
    void play(const std::string& word, std::vector<int> cells, int nextSeat) {
        // For CAB this is 2: the score grows by 3, and the inserted letter is "B" at position 2 of
        // the word, which is not its cell. The letter is cut out by bytes, so words here must be
        // plain ASCII.
        const int last = static_cast<int>(word.size()) - 1;
        state.playersGameScore[state.playerturnindex].score += last + 1;
        // CAT holds index 0, so the first word played gets 1.
        state.composedWordlist.push_back({.index = static_cast<int>(state.composedWordlist.size()),
                                          .PlayerIndex = state.playerturnindex,
                                          .word = word,
                                          .composed = std::move(cells),
                                          .insertLetter = {word.substr(last), last}});
        // Changed last, because the score and the word above are booked to the seat that was on
        // turn.
        state.playerturnindex = nextSeat;
    }

    void openDialog(int seat) {
        MenuOnline::Instance->ShowPlayerInfo(seat);
        wait(0.5);
    }

    static const PlayerGameScore& standing(int seat) { return game().players.playerslist.at(seat).playerGameScore; }

    /// The third seat leaves on its turn, and the local player, next, uploads the turn taken over.
    void takeTheTurnOfOneWhoLeft() {
        // The poll after this line tells of the departure. The state then passes the turn to seat
        // 2, which is empty, so the local player uploads. One more poll follows to show that it
        // does not cause a second upload. A failed ASSERT leaves only this helper, and the calling
        // test would go on.
        table.playerslist.pop_back();
        answerPoll();
        play("CAB", {3, 4, 1}, 2);
        answerPoll(toJson(state));
        answerPoll();
        ASSERT_EQ(http.count("/turn.php"), 1);
    }
};

TEST_F(Table, TheFormsKeepTheirOrder) {
    // The calls from here to ButtonGameMake bring about requests that sitting down does not.
    // Login, list, join and table were already sent by sitDown. Only the names of the fields and
    // their order are compared, so empty arguments will do.
    net().ButtonTryCloseTable();
    net().SendData("");
    net().ActionTryRegistration();
    net().ActionDropPassword();
    net().ActionSendChat("2", "Ok", {});
    net().ActionSendLike("2");
    net().ActionSendFeedBack("", "");
    net().GetBestOnlineScores("1", "", [](const auto&) {});
    net().SendScore("1", {}, "");
    net().ButtonGameMake("");
    const std::pair<std::string, std::string> forms[] = {
        {"/multiv5/login/login.php", "login password regtoken playername netversion gamename"},
        {"/multiv5/confirm/accountregistration.php", "login password playername"},
        {"/multiv5/confirm/passworddrop.php", "password login"},
        {"/multiv5/lobby/list.php", "gamename regtoken netindex lang"},
        {"/multiv5/lobby/make.php", "gamename playerscount info netindex regtoken playername data"},
        {"/multiv5/lobby/join.php", "game_id regtoken netindex playername"},
        {"/multiv5/lobby/close.php", "game_id gametoken placeindex"},
        {"/multiv5/table/table.php", "game_id gametoken placeindex turntoken chatseen regtoken netindex playername"},
        {"/multiv5/table/turn.php", "game_id gametoken data"},
        {"/multiv5/action/message.php", "message tonetindex fromnetindex game_id messageid"},
        {"/multiv5/action/like.php", "tonetindex netindex"},
        {"/multiv5/action/sendfeedback.php", "netindex word anotation lang"},
        {"/multiv5/score/getplayerscore.php", "scorenames netindex"},
        {"/multiv5/score/gettopscores.php", "scorename netindex"},
        {"/multiv5/score/sendplayerscore.php", "scorename netindex data"}};
    for (const auto& [script, fields] : forms)
        EXPECT_EQ(fieldsSentTo(script), "secret_code " + fields);
}

TEST_F(Table, AStateThatDoesNotFitIsDropped) {
    play("CAB", {3, 4, 1}, 2);
    answerPoll(toJson(state));
    // One fault each: a turn for seat 3 when seats run from 0 to 2, no words at all, scores for
    // two of three seats, cell 9 on a board whose cells run from 0 to 8, a word with markup, and a
    // word by seat 5.
    const std::function<void(GameOnlineData&)> damages[] = {[](auto& s) { s.playerturnindex = 3; },
                                                            [](auto& s) { s.composedWordlist.clear(); },
                                                            [](auto& s) { s.playersGameScore.pop_back(); },
                                                            [](auto& s) { s.composedWordlist[1].composed[2] = 9; },
                                                            [](auto& s) { s.composedWordlist[1].word = "CA<b>"; },
                                                            [](auto& s) { s.composedWordlist[1].PlayerIndex = 5; }};
    for (const auto& damage : damages) {
        // A fresh copy for each fault, so that a state is dropped for that fault alone and not for
        // an earlier one.
        GameOnlineData hostile = state;
        damage(hostile);
        answerPoll(toJson(hostile));
    }
    // Here the reply around the state is sound JSON and only the state inside it cannot be parsed.
    answerPoll("[broken");
    // CAB and the turn of seat 2 came with the last good state and must still stand.
    EXPECT_EQ(toJson(game().composedWordlist), toJson(state.composedWordlist));
    EXPECT_EQ(game().playerturnindex, 2);
    EXPECT_TRUE(net().isRepeatTikOnTable());
}

TEST_F(Table, AStateFromBeforeADepartureDoesNotBringThePlayerBack) {
    table.playerslist.pop_back();
    answerPoll();
    // The state still carries three scores and names seat 2 as next, as if nobody had left. The
    // player list must win over it.
    play("CAB", {3, 4, 1}, 2);
    answerPoll(toJson(state));
    answerPoll();
    EXPECT_EQ(standing(2).playerstatus, PlayerStatus::outgame);
    // The local player is next, and takes the turn from the one who left, once.
    ASSERT_EQ(http.count("/turn.php"), 1);
    // The upload hands the turn to seat 0, the local player.
    EXPECT_EQ(fromJson<GameOnlineData>(*http.last("/turn.php").field("data"))->playerturnindex, 0);
}

TEST_F(Table, AMoveThatAPollShowsHeldEndsItsUpload) {
    takeTheTurnOfOneWhoLeft();
    // The game's own upload is kept to be sent back as the polled state, which is how the server
    // shows that it has the move although its reply was lost.
    const std::string uploaded = *http.last("/turn.php").field("data");
    fail("/turn.php");
    wait(3);
    EXPECT_TRUE(sees("Sending your word")) << "while it is on its way";
    answerPoll(uploaded);
    // Counted after the poll, so an attempt made before it does not matter. Ten seconds are longer
    // than the pause between two attempts.
    const int attempts = http.count("/turn.php");
    wait(10);
    EXPECT_EQ(http.count("/turn.php"), attempts) << "no attempt after the poll";
    EXPECT_FALSE(sees("did not"));
    EXPECT_FALSE(sees("Sending your word"));
}

// The values index the array held in the test below, so both must keep the same order.
enum class ServerHolds { theStateBefore, theMove, aSkipInItsPlace };

struct Refusal {
    std::string name;
    std::string status;
    ServerHolds holds;
    std::string told; ///< empty for none
};

class RefusedMove : public Table, public testing::WithParamInterface<Refusal> {
protected:
    /// The local player's turn opens, and the word goes up.
    std::string playOwnWord() {
        // The turn has to reach the game by a poll before the word is accepted. The word is not
        // added to state, which therefore remains the state before the move. The upload is
        // returned while its request is still unanswered.
        state.playerturnindex = 0;
        answerPoll(toJson(state));
        Field::TurnAccepted(ComposedWord{.word = "CAB", .composed = {3, 4, 1}, .insertLetter = {"B", 2}});
        return *awaitRequest("/turn.php").field("data");
    }
};

// The poll that was on its way when the refusal came writes its token, and the next must still ask for the state.
TEST_P(RefusedMove, IsJudgedByTheStateThatFollowsAndToldByItsCause) {
    const Refusal& refusal = GetParam();
    const std::string uploaded = playOwnWord();
    // Makes sure that a poll is in flight before the refusal arrives; without it the order that
    // the test is about would not be certain.
    awaitRequest("/table.php");
    answer("/turn.php", R"({"error":")" + refusal.status + R"("})");
    answerPoll();
    EXPECT_EQ(awaitRequest("/table.php").field("turntoken"), "0") << "the next poll asks for the server's state";
    // A skip in place of the word: entry 1 after CAT, one skipped turn for seat 0, and the turn
    // passed to seat 1.
    GameOnlineData skipped = state;
    skipped.composedWordlist.push_back({.index = 1, .PlayerIndex = 0, .composetype = ComposeWordType::skip});
    skipped.playersGameScore[0].skipturn = 1;
    skipped.playerturnindex = 1;
    const std::string held[] = {toJson(state), uploaded, toJson(skipped)};
    answerPoll(held[static_cast<int>(refusal.holds)]);
    // The message must be there exactly when the case names a cause, so a case with none also
    // checks that nothing is said.
    EXPECT_EQ(sees("The game server did not take your word"), !refusal.told.empty());
    if (!refusal.told.empty()) {
        EXPECT_TRUE(sees(refusal.told));
    }
    EXPECT_FALSE(sees("Sending your word"));
    EXPECT_EQ(toJson(game().composedWordlist),
              toJson(fromJson<GameOnlineData>(held[static_cast<int>(refusal.holds)])->composedWordlist))
        << "the board shows the server's state";
}

// Status 1002 comes three times with three outcomes: the player is told of the rules, of nothing,
// or of a turn that passed on. The status alone cannot decide this; the state polled afterwards
// does.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedMove,
    testing::Values(Refusal{"NoSession", "1001", ServerHolds::theStateBefore, "did not know who you were"},
                    Refusal{"Unlawful", "1002", ServerHolds::theStateBefore, "against the rules"},
                    Refusal{"ARetryOfAMoveTaken", "1002", ServerHolds::theMove, ""},
                    Refusal{"TheServersTimerSkipped", "1002", ServerHolds::aSkipInItsPlace, "the turn had passed on"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Table, ADepartureAndAStateInOnePollSettleTheGameOnce) {
    // CAB gives seat 0 three points in the first poll. CAR then gives seat 1 three points in the
    // same poll that removes both opponents. The local player must be sent as the winner with 3
    // once, and the score of seat 1 must end at 0 and not at 3.
    state.playerturnindex = 0;
    play("CAB", {3, 4, 1}, 1);
    answerPoll(toJson(state));
    play("CAR", {3, 4, 7}, 2);
    table.playerslist.resize(1);
    answerPoll(toJson(state));
    wait(5);
    ASSERT_EQ(http.count("/sendplayerscore.php"), 1);
    const auto sent = fromJson<PlayerStatistics>(*http.last("/sendplayerscore.php").field("data"));
    EXPECT_EQ(std::pair(sent->exp, sent->win), std::pair(3, 1));
    EXPECT_EQ(standing(1).score, 0);
}

TEST_F(Table, APhraseIsTriedWhileTheSeatLastsAndShownOnceHoweverManyAttemptsItTakes) {
    openDialog(1);
    tap("Chat");
    tap("Hello!");
    // The table answers, so the server keeps the seat, and the line goes on being tried with the phrases locked.
    http.responder = [this](ScriptedHttp::Exchange& exchange) {
        if (exchange.request.url.find("/table.php") != std::string::npos)
            exchange.answer(toJson(NetTable{"0", {.turntoken = "t"}, table}));
        else if (exchange.request.url.find("/message.php") != std::string::npos)
            exchange.fail("connection reset");
    };
    // Failing at once, a request with the default patience makes nine attempts before it is given
    // up, as the transport tests show. More than nine here means that the line is tried for longer
    // than that.
    wait(40);
    http.responder = {};
    EXPECT_GT(http.count("/message.php"), 9);
    EXPECT_THROW(tap("Fine"), std::runtime_error);
    // The retry that gets through at last is answered as the first was: stored.
    answer("/message.php", toJson(NetTable::TableMessage{"1", "2", "Hello!", "", 1}));
    const PopupMessageChat& chat = *PopupMessageChat::Build();
    EXPECT_EQ(chat.textlist.at("2"), std::vector<std::string>{"I: Hello!"});
    // The phrases stay locked for a while after a reply, so the next tap has to wait.
    wait(3);
    tap("Ok");
    answer("/message.php", R"({"error":"1002"})");
    EXPECT_EQ(chat.textlist.at("2"), (std::vector<std::string>{"I: Hello!", "I: Ok (not delivered)"}))
        << "a line that the server refused";
    // A set keeps each id once, so its size is the number of different lines sent, however often
    // they were tried. A request without an id would make value throw.
    const auto idsSent = [this] {
        std::set<std::string> ids;
        for (const auto& exchange : http.exchanges)
            if (exchange.request.url.find("/message.php") != std::string::npos)
                ids.insert(exchange.field("messageid").value());
        return ids.size();
    };
    EXPECT_EQ(idsSent(), 2u) << "every attempt carries the line's id";

    // The first reply is lost on its way back.
    tap("Fine");
    // The line is sent again after the loss. The count of ids rises by one, from 2 to 3, because
    // the second attempt carries the id of the first.
    fail("/message.php");
    EXPECT_THROW(tap("Thank you"), std::runtime_error);
    answer("/message.php", toJson(NetTable::TableMessage{"1", "2", "Fine"}));
    EXPECT_EQ(idsSent(), 3u);
    EXPECT_THROW(tap("Thank you"), std::runtime_error);
    // The second sender does not sit at the table, so that line must not turn up. The log of
    // player 2 then has four lines: three of the local player's own and one from Bob.
    table.messagelist = {{"2", "1", "<color=red>hi"}, {"stranger", "1", "spam"}};
    answerPoll();
    wait(2);
    EXPECT_TRUE(sees("I: Fine\n<b>Bob: <color=red>hi"));
    EXPECT_EQ(chat.textlist.at("2").size(), 4u);
    EXPECT_NO_THROW(tap("Thank you"));
}

TEST_F(Table, ALineThatComesAgainUntilConfirmedIsShownOnce) {
    const NetTable::TableMessage hello{"2", "1", "Hello!", "a", 1};
    const NetTable::TableMessage fine{"2", "1", "Fine", "b", 2};
    table.messagelist = {hello};
    answerPoll();
    EXPECT_EQ(awaitRequest("/table.php").field("chatseen"), "1");
    // The first line comes again beside a new one, and the new one then comes again alone: four
    // deliveries, two lines shown. The field chatseen follows the number at the end of a message,
    // first 1 and then 2.
    table.messagelist = {hello, fine};
    answerPoll();
    table.messagelist = {fine};
    answerPoll();
    EXPECT_EQ(awaitRequest("/table.php").field("chatseen"), "2");
    EXPECT_EQ(PopupMessageChat::Build()->textlist.at("2"),
              (std::vector<std::string>{"<b>Bob: Hello!", "<b>Bob: Fine"}));
}

TEST_F(Table, TheChatLogShowsItsNewestLineAndScrollsBack) {
    openDialog(1);
    tap("Chat");
    const ScrollView& log = *PopupMessageChat::Build()->scrollRectLabel;
    // The part of the log that does not fit into the view. When the newest line is in sight, the
    // content is shifted by just this much, so the two values are compared.
    const auto hidden = [&] { return log.content->size().y - log.viewport->size().y; };
    const auto shownFromTop = [&] { return log.content->anchoredPosition().y; };
    for (int line = 1; line <= 12; ++line)
        table.messagelist.push_back({"2", "1", "line " + std::to_string(line)});
    answerPoll();
    // If all lines fitted, the scroll checks below would say nothing, so the test stops here.
    ASSERT_GT(hidden(), 0);
    EXPECT_NEAR(shownFromTop(), hidden(), 1);

    // Downwards, from inside the part of the log in sight.
    const std::vector<int> area = screen().find("prefTextMessage")->rect;
    // The rectangle is measured from the top and the scene from the bottom, hence the subtraction
    // from the height. The drag starts in the middle of the width, 150 units above the lower edge.
    const Vec2 start{area[0] + area[2] / 2.f, Scene::referenceSize.y - static_cast<float>(area[1] + area[3] - 150)};
    drag({start, start - Vec2{0, 60}, start - Vec2{0, 200}});
    wait(2);
    EXPECT_LT(shownFromTop(), hidden() - 100);

    // The log has been scrolled back by now, and a new line must still bring it down to the end.
    table.messagelist = {{"2", "1", "line 13"}};
    answerPoll();
    EXPECT_NEAR(shownFromTop(), hidden(), 1);
}

TEST_F(Table, EachAnswerOfThePlayerDialogDoesWhatItSays) {
    // Set before the dialog opens, so that the player at seat 1, whose netindex is "2", counts as
    // a friend already.
    net().localplayer.friendslistindex = {"2"};
    openDialog(1);
    EXPECT_FALSE(sees("Add to friends"));
    tap("Like");
    EXPECT_EQ(http.last("/like.php").field("tonetindex"), "2");
    // The dialog is opened anew after the like, and must not offer it a second time.
    wait(3);
    openDialog(1);
    EXPECT_FALSE(screen().find("Like"));
    tap("Complaint");
    tap("Yes");
    EXPECT_EQ(http.count("/sendclaim.php"), 1);
    openDialog(2);
    EXPECT_TRUE(sees("Add to friends") && !sees("Complaint"));
    // Seat 0 is the local player, who cannot chat with himself.
    openDialog(0);
    EXPECT_FALSE(sees("Chat"));
}

TEST_F(Table, AnAvatarThatIsNoImageOrHasAHostileAddressGivesNoPicture) {
    std::optional<Sprite> avatar;
    net().GetNetAvatar("../../multiv5/login/loginclose.php?", [](const Sprite&) { FAIL(); });
    // An index with a path in it must end before any request is made, and the callback must not
    // run.
    EXPECT_EQ(http.count(".."), 0);
    net().GetNetAvatar("17", [&](const Sprite& picture) { avatar = picture; });
    answer("/image/users/av17.png?", "not a picture");
    // The optional tells two results apart: it would be empty if the callback had not run, and
    // holds an empty Sprite if it ran without a picture.
    EXPECT_EQ(avatar, Sprite{});
}

} // namespace
} // namespace lt
