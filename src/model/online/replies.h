#pragma once

#include "model/game/players.h"

#include <cstdint>
#include <string>
#include <vector>

// What the game server answers. "error" is a status text, also when all went well.
namespace lt {

/// An online player.
struct DataLogin {
    std::string netindex = "none"; ///< a guest's contains "$"
    std::string regtoken = "none";
    bool verify = false;
    bool isFriend = false;
    std::string playername;
    int likerscount = 0;
    int daystodel = 0;                         ///< until a deleted account goes
    std::int16_t isdelete = 0;                 ///< 1 when the account is marked for deletion
    std::vector<std::string> friendslistindex; ///< the netindex of each friend
    std::vector<std::string> likerslistindex;  ///< the netindex of each player who liked this one
    /// At a table: the player's polls have stopped coming for a while, and the seat waits for them.
    bool interrupted = false;

    bool isGuest() const { return netindex.find('$') != std::string::npos; }

    bool operator==(const DataLogin&) const = default;
    void fields(auto& field) {
        field("netindex", netindex);
        field("regtoken", regtoken);
        field("verify", verify);
        field("friend", isFriend);
        field("playername", playername);
        field("likerscount", likerscount);
        field("daystodel", daystodel);
        field("isdelete", isdelete);
        field("friendslistindex", friendslistindex);
        field("likerslistindex", likerslistindex);
        field("interrupted", interrupted);
    }
};

struct DataConnectLogin {
    using DataLogin = lt::DataLogin;

    std::string error;
    DataLogin datalogin;

    void fields(auto& field) {
        field("error", error);
        field("datalogin", datalogin);
    }
};

struct DataConnectLoginCabinet {
    std::string error;
    std::string keytoken; ///< opens the account page once

    void fields(auto& field) {
        field("error", error);
        field("keytoken", keytoken);
    }
};

/// The reply to making or joining a table.
struct DataConnectMake {
    /// A table's identity and the local seat.
    struct Config {
        std::string game_id;
        std::string gametoken;
        std::string placeindex;
        int playerscount = 2;

        bool operator==(const Config&) const = default;
        void fields(auto& field) {
            field("game_id", game_id);
            field("gametoken", gametoken);
            field("placeindex", placeindex);
            field("playerscount", playerscount);
        }
    };

    std::string error;
    Config config;

    void fields(auto& field) {
        field("error", error);
        field("config", config);
    }
};

struct DataConnect {
    std::string error;
    std::string data;

    void fields(auto& field) {
        field("error", error);
        field("data", data);
    }
};

/// The reply to a poll of the waiting room or of the table in play.
struct NetTable {
    struct Subdata {
        std::string data; ///< the latest GameOnlineData as JSON, or empty
        std::string turntoken = "0";
        int pointtime = 0; ///< seconds used of the current move
        /// How long the server keeps a seat whose polls have stopped; 0 from a server that does not say.
        int seattimeout = 0;

        void fields(auto& field) {
            field("data", data);
            field("turntoken", turntoken);
            field("pointtime", pointtime);
            field("seattimeout", seattimeout);
        }
    };

    /// A chat line.
    struct TableMessage {
        std::string fromnetindex;
        std::string tonetindex;
        std::string text;
        std::string id; ///< the sender's own for the line, the same in every attempt to send it
        /// Counts the lines to one seat, from 1; the seat's polls confirm them by it. 0 from a server that forgets a
        /// line once it has handed it on.
        int serial = 0;

        bool operator==(const TableMessage&) const = default;
        void fields(auto& field) {
            field("fromnetindex", fromnetindex);
            field("tonetindex", tonetindex);
            field("text", text);
            field("id", id);
            field("serial", serial);
        }
    };

    /// One table.
    struct NetData {
        DataConnectMake::Config config;
        std::vector<DataLogin> playerslist; ///< in seat order
        std::string info;                   ///< the table's GameSettings as JSON
        std::vector<TableMessage> messagelist;

        bool operator==(const NetData&) const = default;
        void fields(auto& field) {
            field("config", config);
            field("playerslist", playerslist);
            field("info", info);
            field("messagelist", messagelist);
        }
    };

    std::string error;
    Subdata subdata;
    NetData netdata;

    void fields(auto& field) {
        field("error", error);
        field("subdata", subdata);
        field("netdata", netdata);
    }
};

struct NetGamesListLobby {
    std::string error;
    std::vector<NetTable::NetData> datalist;

    void fields(auto& field) {
        field("error", error);
        field("datalist", datalist);
    }
};

template <class T = PlayerStatistics>
struct ResponseScore {
    std::vector<T> scoreslist; ///< in the order of the names asked for

    void fields(auto& field) { field("scoreslist", scoreslist); }
};

} // namespace lt
