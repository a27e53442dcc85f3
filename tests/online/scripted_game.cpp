/*
 * Plays the server to a game that runs inside the test: it waits until the game has sent a request
 * to a script, hands back a reply, and lets time pass so that the game acts on it. The fields
 * settings, table and state hold what the server would know, and are filled before the application
 * starts. sitDown walks the path to the board: login, list of tables, join, then one poll without
 * a state and one with it.
 */
#include "online/scripted_game.h"

namespace lt {

ScriptedGame::ScriptedGame() {
    settings = {.gametype = GameType::online,
                .lang = 1,
                .fieldsize = {3, 3},
                .firstword = "CAT",
                .countplayers = 3,
                .timer = 120,
                .firstturn = 1};
    table = {.config = {"7", "table-token", "0", 3},
             .playerslist = {me, {.netindex = "2", .playername = "<b>Bob"}, {.netindex = "3", .playername = "Cy"}},
             .info = toJson(settings)};
    state.playersGameScore.resize(3);
    state.composedWordlist = {{.word = "CAT", .composed = {3, 4, 5}}};
    state.playerturnindex = 1;

    preferences().setInt("firstconfig0", 1);
    restart();
}

void ScriptedGame::restart() {
    _application.emplace(devices(), Scene::referenceSize);
    wait(0.5);
}

ScriptedHttp::Exchange& ScriptedGame::awaitRequest(const std::string& script) {
    const auto inFlight = [&] {
        // The count comes first, so that last is asked only about a script that has had a request.
        return http.count(script) > 0 && !http.last(script).reply && !http.last(script).aborted;
    };
    // Longer than the longest pause between two attempts of a request.
    for (int frames = 0; !inFlight(); ++frames) {
        if (frames > 300)
            throw std::runtime_error("no request came to " + script + "\n" + screen().describe() + log);
        frame();
    }
    return http.last(script);
}

void ScriptedGame::answer(const std::string& script, const std::string& body) {
    awaitRequest(script).answer(body);
    wait(0.4);
}

void ScriptedGame::fail(const std::string& script) {
    awaitRequest(script).fail("connection reset");
    wait(0.4);
}

std::string ScriptedGame::fieldsSentTo(const std::string& script) {
    std::string names;
    for (const auto& [name, value] : http.last(script).request.form.value())
        names += (names.empty() ? "" : " ") + name;
    return names;
}

void ScriptedGame::enterLobby(const std::string& status) {
    tap("Button_online");
    answer("/login.php", toJson(DataConnectLogin{status, me}));
}

void ScriptedGame::sitDown() {
    enterLobby();
    // The copy loses the local player, so the lobby is shown a table with that seat open, while
    // table itself keeps all three players for the polls.
    NetTable::NetData open = table;
    open.playerslist.erase(open.playerslist.begin());
    answer("/list.php", toJson(NetGamesListLobby{"0", {open}}));
    tap("Cy");
    answer("/join.php", toJson(DataConnectMake{"700", table.config}));
    answerPoll();
    answerPoll(toJson(state));
    wait(3);
}

void ScriptedGame::answerPoll(const std::string& polledState) {
    answer("/table.php", toJson(NetTable{"0", {.data = polledState, .turntoken = "t"}, table}));
    // Chat lines go out with one poll only; a test that wants a line to come again must put it
    // back.
    table.messagelist.clear();
}

} // namespace lt
