/*
 * Talks to the server about tables: it polls the list, the waiting room and the running game,
 * makes, joins and closes a table, and uploads moves. Requests carry form fields built from
 * localplayer and indextable, and the take handlers update the controller from the answers and
 * tell its listeners. takeSeat fills indextable, which the seat polls, the upload and the closing
 * request send, so a seat has to come first. A move is settled by the state that a table poll
 * brings, through judgeMove, and not by the answer to its upload.
 */
#include "base/log.h"
#include "engine/scene/scene.h"
#include "online/client/net_controller.h"
#include "online/transport/status.h"
#include "text/language.h"

#include <fmt/core.h>

namespace lt {

FormFields NetController::seatFields() const {
    return {
        {"game_id", indextable.game_id}, {"gametoken", indextable.gametoken}, {"placeindex", indextable.placeindex}};
}

// Takes the fields by value, so the caller's list stays as it was while the player's identity is
// appended.
FormFields NetController::signedForm(FormFields fields) const {
    fields.emplace_back("regtoken", localplayer.regtoken);
    fields.emplace_back("netindex", localplayer.netindex);
    fields.emplace_back("playername", localplayer.playername);
    return form(std::move(fields));
}

void NetController::TikOnList() {
    const auto take = [this](const NetGamesListLobby& lobby) {
        NetActionLobbyList(lobby);
        NetActionToReceive(lobby.error);
    };
    const FormFields fields{{"gamename", gamename},
                            {"regtoken", localplayer.regtoken},
                            {"netindex", localplayer.netindex},
                            {"lang", language()}};
    StartNetActionTikRequest<NetGamesListLobby>(host + urlgamelist, form(fields), take, dispatcher());
}

void NetController::TikOnLobbyWait() {
    FormFields fields = signedForm(seatFields());
    fields.emplace_back("waitertimer", "1");
    StartNetActionTikRequest<NetTable>(host + urlgametable, fields,
                                       std::bind_front(&NetController::takeWaitingRoom, this), dispatcher());
}

// A reply without a positive time-out keeps the patience already held, so seatingPatience does not
// drop to zero.
void NetController::takeSeatTimeout(const NetTable& table) {
    if (table.subdata.seattimeout > 0)
        patience = table.subdata.seattimeout;
}

// A full room replaces the reply's own code: with playerscount 4, the fourth seat turns the code
// into tableFull. The seats are stored before any listener is told, so a listener that starts the
// game on that code finds them in place.
void NetController::takeWaitingRoom(const NetTable& table) {
    takeSeatTimeout(table);
    players.playerslist = seats = table.netdata.playerslist;
    NetActionOnLobbyWait(table);
    NetActionToReceive(std::ssize(seats) == table.netdata.config.playerscount ? status::tableFull : table.error);
}

// Sends the last turntoken received, or "0" while wantState has asked for the state. The flag
// falls only when a reply brings data, so a lost poll simply asks again.
void NetController::TikOntable() {
    FormFields fields = seatFields();
    fields.emplace_back("turntoken", _stateWanted ? "0" : turntoken);
    fields.emplace_back("chatseen", std::to_string(_chatSeen));
    StartNetActionTikRequest<NetTable>(host + urlgametable, signedForm(fields),
                                       std::bind_front(&NetController::takeTable, this), dispatcher());
}

// An error leaves players, token and chat mark as they were. Otherwise the order matters: the old
// player list is compared with the new one before it is overwritten.
void NetController::takeTable(const NetTable& table) {
    if (table.error != status::ok)
        return NetActionToReceive(table.error);

    takeSeatTimeout(table);
    const std::vector<DataLogin>& present = table.netdata.playerslist;
    NetActionChat(unseenLines(table.netdata.messagelist));
    // Walks a copy, so a listener may change players.playerslist meanwhile. If A, B and C were
    // seated and the reply lists A and C, B is reported as gone.
    for (const DataLogin& player : std::vector(players.playerslist))
        if (std::ranges::count(present, player.netindex, &DataLogin::netindex) == 0)
            NetActionOnTablePlayerOut(player);

    players.playerslist = present;
    turntoken = table.subdata.turntoken;
    if (const auto own = std::ranges::find(present, localplayer.netindex, &DataLogin::netindex); own != present.end())
        localplayer.friendslistindex = own->friendslistindex;
    if (!table.subdata.data.empty()) {
        _stateWanted = false;
        // The move is judged before the listeners get the same state, so a move that was not taken
        // is reported ahead of the data that shows it.
        judgeMove(table.subdata.data);
        NetActionOnTableData(table.subdata.data);
    }
    NetActionOnTable(table);
}

std::vector<NetController::TableMessage> NetController::unseenLines(const std::vector<TableMessage>& lines) {
    std::vector<TableMessage> unseen;
    for (const TableMessage& line : lines) {
        // A server that forgets a line once handed on numbers none.
        if (line.serial == 0 || line.serial > _chatSeen)
            unseen.push_back(line);
        _chatSeen = std::max(_chatSeen, line.serial);
    }
    return unseen;
}

// A state that cannot be parsed counts as underway, so the upload goes on and a later poll
// decides. Once the fate is known, the upload is stopped and the move ended before the callback
// runs, so the callback does not find the old move still open.
void NetController::judgeMove(const std::string& state) {
    const auto held = fromJson<GameOnlineData>(state);
    const MoveUpload::Fate fate = held ? _move.judge(*held) : MoveUpload::Fate::underway;
    if (fate == MoveUpload::Fate::underway)
        return;
    logLine(fate == MoveUpload::Fate::taken ? "the table holds the move" : "the table does not hold the move");
    _upload.stop();
    _move.end();
    watchMove();
    if (fate != MoveUpload::Fate::taken && _moveNotTaken)
        _moveNotTaken(fate);
}

// A refusal or a surrendered upload does not prove that the table lacks the move, as an earlier
// attempt may have arrived. So this only notes the reason and makes the next poll ask for the
// state, from which judgeMove decides.
void NetController::wantState(std::string_view why) {
    logLine(fmt::format("the move: {}", why));
    _move.noteRefusal(why);
    _stateWanted = true;
}

void NetController::ButtonGameMake(const std::string& data) {
    StopTiks();
    const FormFields fields{{"gamename", gamename},
                            {"playerscount", std::to_string(playerscount)},
                            {"info", info},
                            {"netindex", localplayer.netindex},
                            {"regtoken", localplayer.regtoken},
                            {"playername", localplayer.playername},
                            {"data", data}};
    const auto take = [this](const DataConnectMake& reply) {
        logLine(Language::localization({"игра создана, ", "game made, "}) + reply.config.game_id + " " + reply.error);
        takeSeat(reply);
    };
    logLine("try make online game...");
    // The mark belongs to the table just left. Kept at 12, it would hide lines numbered 1 to 12 at
    // the new one.
    _chatSeen = 0;
    // A table that could not be made leaves nobody waiting for it: the lobby hears the failure.
    StartNetActionRequestDataRepeat<DataConnectMake>(host + urlgamemake, form(fields), take, dispatcher(),
                                                     seatingPatience());
}

void NetController::ButtonGameJoin(const std::string& _game_id) {
    StopTiks();
    _chatSeen = 0;
    StartNetActionRequestDataRepeat<DataConnectMake>(host + urlgamejoin, signedForm({{"game_id", _game_id}}),
                                                     std::bind_front(&NetController::takeSeat, this), dispatcher(),
                                                     seatingPatience());
}

/// A seat that the server has given and whose answer was lost waits for polls that never come, while the others may
/// already play against it. Giving up well within the seat time-out, and leaving, frees it soon; and no retry can come
/// after the server has given the seat up, to make a second table.
double NetController::seatingPatience() const {
    // With a patience of 60 the attempts end after 30, which leaves the other half of the time-out
    // as a margin.
    return patience / 2;
}

// Stores the seat before announcing the code, because a listener may start polls that send
// indextable. An exception from either step is logged and brings the player back to polling the
// list.
void NetController::takeSeat(const DataConnectMake& reply) {
    try {
        indextable = reply.config;
        NetActionToReceive(reply.error);
    } catch (const std::exception& error) {
        logLine(error.what());
        SwapTiksToList();
    }
}

void NetController::ButtonTryCloseTable() {
    StartNetActionRequestDataRepeat<DataConnect>(host + urlgameclose, form(seatFields()), {}, {});
}

// An accepted upload changes nothing here; the polls confirm it. The move and its callback are
// recorded before the request starts, so an answer finds them ready. Data that does not parse is
// recorded as an empty GameOnlineData, while the text itself is still sent unchanged.
void NetController::SendData(const std::string& data, std::function<void(MoveUpload::Fate)> notTaken) {
    const FormFields fields{{"game_id", indextable.game_id}, {"gametoken", indextable.gametoken}, {"data", data}};
    const auto take = [this](const DataConnect& reply) {
        if (reply.error != status::ok)
            wantState(reply.error);
    };
    // The table's polls tell when the connection is lost; an attempt that fails is no news.
    const auto failed = [this](std::string_view code) {
        if (code == status::gaveUp)
            wantState(code);
    };
    _move.begin(fromJson<GameOnlineData>(data).value_or(GameOnlineData{}), scene().time());
    _moveNotTaken = std::move(notTaken);
    _upload = StartNetActionRequestWhileSeated<DataConnect>(host + urlgameturn, form(fields), take, failed);
}

} // namespace lt
