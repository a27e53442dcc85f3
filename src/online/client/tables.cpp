#include "base/log.h"
#include "online/client/net_controller.h"
#include "online/transport/status.h"
#include "text/language.h"

namespace lt {

FormFields NetController::seatFields() const {
    return {
        {"game_id", indextable.game_id}, {"gametoken", indextable.gametoken}, {"placeindex", indextable.placeindex}};
}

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

void NetController::takeWaitingRoom(const NetTable& table) {
    players.playerslist = seats = table.netdata.playerslist;
    NetActionOnLobbyWait(table);
    NetActionToReceive(std::ssize(seats) == table.netdata.config.playerscount ? status::tableFull : table.error);
}

void NetController::TikOntable() {
    FormFields fields = seatFields();
    fields.emplace_back("turntoken", turntoken);
    StartNetActionTikRequest<NetTable>(host + urlgametable, signedForm(fields),
                                       std::bind_front(&NetController::takeTable, this), dispatcher());
}

void NetController::takeTable(const NetTable& table) {
    if (table.error != status::ok)
        return NetActionToReceive(table.error);

    const std::vector<DataLogin>& present = table.netdata.playerslist;
    NetActionChat(table.netdata.messagelist);
    for (const DataLogin& player : std::vector(players.playerslist))
        if (std::ranges::count(present, player.netindex, &DataLogin::netindex) == 0)
            NetActionOnTablePlayerOut(player);

    players.playerslist = present;
    turntoken = table.subdata.turntoken;
    if (const auto own = std::ranges::find(present, localplayer.netindex, &DataLogin::netindex); own != present.end())
        localplayer.friendslistindex = own->friendslistindex;
    if (!table.subdata.data.empty())
        NetActionOnTableData(table.subdata.data);
    NetActionOnTable(table);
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
    // A table that could not be made leaves nobody waiting for it: the lobby hears the failure.
    StartNetActionRequestDataRepeat<DataConnectMake>(host + urlgamemake, form(fields), take, dispatcher());
}

void NetController::ButtonGameJoin(const std::string& _game_id) {
    StopTiks();
    StartNetActionRequestDataRepeat<DataConnectMake>(host + urlgamejoin, signedForm({{"game_id", _game_id}}),
                                                     std::bind_front(&NetController::takeSeat, this), dispatcher());
}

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

void NetController::SendData(const std::string& data, const std::function<void()>& refused) {
    const FormFields fields{{"game_id", indextable.game_id}, {"gametoken", indextable.gametoken}, {"data", data}};
    const auto take = [this, refused](const DataConnect& reply) {
        if (reply.error == status::ok)
            return;
        // The move is not the table's: the next poll brings the state that the server holds, whatever it is.
        logLine("the server refused the move: " + reply.error);
        turntoken = "0";
        if (refused)
            refused();
    };
    StartNetActionRequestDataRepeat<DataConnect>(host + urlgameturn, form(fields), take, dispatcher());
}

} // namespace lt
