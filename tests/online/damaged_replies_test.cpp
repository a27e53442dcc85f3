/*
 * Runs the online menus against a server whose replies are damaged at random. A responder picks a
 * sound reply by the script in the address, then spoils it or passes it on whole. Meanwhile the
 * test goes round from the main menu through the lobby or the top scores to a player's details,
 * drawing the screen as it goes, and finally reads the log for failed handlers.
 */
#include "engine/graphics/draw_list.h"
#include "menus/menu_controller.h"
#include "online/lobby/menu_online.h"
#include "online/scripted_game.h"
#include "support/chance.h"

namespace lt {
namespace {

class DamagedReplies : public ScriptedGame {
protected:
    std::string soundReply(const std::string& url) {
        const PlayerStatistics statistics{
            .exp = 40, .win = 3, .elo = 20, .rating = 0.5f, .bestword = "WORD", .field = 3};
        // The table carries its state as JSON text inside its own JSON. The list names the same
        // table twice.
        const std::pair<std::string, std::string> replies[] = {
            {"/login.php", toJson(DataConnectLogin{"100", me})},
            {"/list.php", toJson(NetGamesListLobby{"0", {table, table}})},
            {"/join.php", toJson(DataConnectMake{"700", table.config})},
            {"/table.php", toJson(NetTable{"0", {toJson(state), "t", 17}, table})},
            {"/getplayerscore.php", toJson(ResponseScore<>{{statistics}})},
            {"/gettopscores.php",
             toJson(BestScore{{{.netindex = "2", .likerscount = 4, .playerStatistics = statistics}}})}};
        for (const auto& [script, body] : replies)
            if (url.find(script) != std::string::npos)
                return body;
        // Any other script gets a bare success status.
        return toJson(DataConnect{"0"});
    }

    void tapIfShown(const std::string& what) {
        if (const Screen shown = screen(); shown.shows(what))
            try {
                tap(what);
            } catch (const std::runtime_error&) {
                // Covered by a message.
            }
    }

    Chance chance;
};

TEST_F(DamagedReplies, NeverCrashTheGameOrFailAHandler) {
    table.messagelist = {{"2", "1", "Hello!"}};
    state.playersGameScore[1].score = 3;
    // On a board three cells wide, 3 and 4 are neighbours in the middle row and 1 lies above 4.
    state.composedWordlist.push_back(
        {.index = 1, .PlayerIndex = 1, .word = "CAB", .composed = {3, 4, 1}, .insertLetter = {"B", 2}});
    state.playerturnindex = 2;
    http.responder = [this](auto& exchange) {
        const std::string body = soundReply(exchange.request.url);
        // Some replies stay whole, or the menus would seldom get beyond the login.
        exchange.answer(chance.below(2) ? chance.damaged(body) : body);
    };

    DrawList picture;
    // The count is checked between rounds only, so the last round may go beyond it.
    for (const int replies = fromEnvironment("LETTERTRAIL_REPLIES", 100); http.count() < replies;) {
        MenuController::Build()->ShowMenuMain();
        net().StopTiks();
        wait(0.5);
        tap(chance.below(4) ? "Button_online" : "Button_onlinescore");
        wait(2);
        tapIfShown("Cy");
        for (int second = 0; second < 8; ++second) {
            wait(1);
            // Drawing each second also puts the texts and values from damaged replies through the
            // renderer.
            scene().draw(picture);
        }
        MenuOnline::Instance->ShowPlayerInfo(1);
        wait(1);
    }
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("catch: ")));
}

} // namespace
} // namespace lt
