/*
 * Checks what the score panel lists for local, online and just finished games. Local tables come
 * from records that a test stores first, while online lists arrive when the test answers a request
 * held by the scripted HTTP layer, which lets answers come late or out of order. The panel's rows
 * are then read back as short strings and compared in order.
 */
#include "engine/graphics/label.h"
#include "flow/players/gui_player.h"
#include "menus/menus_fixture.h"
#include "menus/scores/menu_base_scores.h"
#include "menus/scores/menu_score_item.h"
#include "menus/scores/menu_scores.h"
#include "model/storage/stored_record.h"
#include "online/client/net_controller.h"

namespace lt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The name doubles as the net index, and by that the online list can tell the local player's own
// entry.
Player player(const std::string& name, int experience, PlayerType type = PlayerType::local) {
    return {.netindex = name, .pname = name, .playertype = type, .playerStatistics = {.exp = experience}};
}

class Scores : public Menus {
protected:
    // The key is built from game type, size and the diagonal choice, so a record shows up just in
    // the table with the same choices.
    static void store(int side, bool diagonal, std::vector<Player> players) {
        storeRecord(CoreScoreController::SetLocalScoreName(GameType::single, {side, side}, 1, diagonal),
                    BestScore{std::move(players)});
    }

    /// Each as "place name result".
    static std::vector<std::string> rows() {
        // An empty field still leaves its space: "1 Nine " has no result, and " Me It's me" has no
        // place.
        std::vector<std::string> texts;
        for (const auto& row : hub().menuScores->currentmenuBaseScores->listitem)
            texts.push_back(row->Place->text() + " " + row->gUIPlayer->pname->plainText() + " " + row->Result->text());
        return texts;
    }

    void answer(ScriptedHttp::Exchange& request, std::vector<Player> players) {
        request.answer(toJson(BestScore{std::move(players)}));
        wait(1);
    }
};

TEST_F(Scores, ATableOpensOnTheUsualSizeOrElseTheLargestWithResults) {
    tap("Button_localscoresingle");
    EXPECT_EQ(textOf("SelectFieldSize"), "5x5");
    EXPECT_TRUE(sees("Start playing"));

    store(7, true, {player("Seven", 1)});
    store(9, true, {player("Nine", 1)});
    // Both records belong to diagonal play, so they appear after this switch. Nothing is stored
    // for 5x5, so the table moves to 9x9, the larger of the two.
    tap("ToggleDiagonal");
    EXPECT_THAT(rows(), ElementsAre("1 Nine "));
    EXPECT_FALSE(sees("Start playing"));
    choose("SelectFieldSize", "7x7");
    EXPECT_THAT(rows(), ElementsAre("1 Seven "));

    store(5, true, {player("Five", 1)});
    // Now that 5x5 has a result, reopening the table prefers it to 9x9.
    back();
    tap("Button_localscoresingle");
    EXPECT_THAT(rows(), ElementsAre("1 Five "));
    back();
    tap("Button_localscorefriends");
    EXPECT_THAT(rows(), IsEmpty());
}

TEST_F(Scores, WithoutTheRobotThePlacesCloseUp) {
    // Stored out of order: the table sorts by experience, 30, 20, 5. With the robot hidden, the
    // last player moves from place 3 to 2, and the tag in the name stays visible as typed.
    store(5, false, {player("<b>Bo", 5), player("Robot", 20, PlayerType::npc), player("Ann", 30)});
    tap("Button_localscoresingle");
    EXPECT_THAT(rows(), ElementsAre("1 Ann ", "2 Robot ", "3 <b>Bo "));
    tap("RobotInScore");
    EXPECT_THAT(rows(), ElementsAre("1 Ann ", "2 <b>Bo "));
    EXPECT_FALSE(storedConfig().robotintopscore);
}

TEST_F(Scores, OnlineTheOwnRowComesFirstWithoutAPlace) {
    NetController::Build()->localplayer = {.netindex = "Me", .playername = "Myself"};
    tap("Button_onlinescore");
    answer(http.last("gettopscores"), {player("Top", 9), player("Me", 5), player("Me", 5)});
    // The own row takes its name from the list, here "Me". When the list lacks the player, as
    // further down, it falls back to the local "Myself".
    EXPECT_THAT(rows(), ElementsAre(" Me It's me", "1 Top ", "2 Me "));

    // An avatar that comes for a row that has gone.
    ScriptedHttp::Exchange& avatar = http.last("/image/users/av");
    tap("ToggleDiagonal");
    avatar.answer("no picture");
    answer(http.last("gettopscores"), {player("Top", 9)});
    EXPECT_THAT(rows(), ElementsAre(" Myself It's me", "1 Top "));
}

TEST_F(Scores, AnOnlineListIsDroppedOnceTheChoiceHasChangedOrThePanelClosed) {
    tap("Button_onlinescore");
    // Both requests are kept by reference, because the first is answered after the second has been
    // sent.
    ScriptedHttp::Exchange& first = http.last("gettopscores");
    choose("SelectFieldSize", "3x3");
    ScriptedHttp::Exchange& second = http.last("gettopscores");
    EXPECT_THAT(second.field("scorename").value(), testing::EndsWith("_33_1_0"));
    answer(first, {player("Stale", 1)});
    EXPECT_THAT(rows(), IsEmpty());
    back();
    // This answer fits the current choice, but the panel is closed by now, so it must be dropped
    // as well.
    answer(second, {player("Late", 1)});
    EXPECT_THAT(rows(), IsEmpty());
}

TEST_F(Scores, DrawnLeadersShareTheFirstPlaceAndTheResultShowsTheGamesOwnBoard) {
    choose("Button_friend", "slot0");
    choose("SelectCounPlayers", "3");
    choose("ToggleDiagonal", "ButtonStartGame");
    // Seat 0 gets 7 and the other two get 12, so two leaders draw. The seat behind them takes
    // place 2, not 3.
    for (Player& seat : core().game.players.playerslist)
        seat.playerGameScore.score = seat.index == 0 ? 7 : 12;
    hub().menuScores->SetPlayerListResult(core().scoreController.CalculateScore());
    hub().menuScores->ShowResultDelay(1);
    wait(2);
    EXPECT_THAT(rows(), ElementsAre("1 Player2 Draw", "1 Player3 Draw", "2 Player1 "));
    EXPECT_EQ(textOf("SelectFieldSize"), "4x4");
    // The result belongs to one finished game, so its board choices cannot be changed, and tapping
    // the switch throws.
    EXPECT_THROW(tap("ToggleDiagonal"), std::runtime_error);

    hub().ShowMenuMain();
    wait(0.5);
    tap("Button_localscorefriends");
    choose("SelectFieldSize", "9x9");
    // The finished game was played with diagonals, and that must not leak into the local table
    // opened later.
    EXPECT_FALSE(hub().menuScores->isDiagonal);
}

} // namespace
} // namespace lt
