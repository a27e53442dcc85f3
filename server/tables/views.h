#pragma once

#include "server/tables/table.h"

// What a table shows to whom.
namespace lt::server {

/// With the gametoken, so only for the player in that seat.
DataConnectMake::Config seatConfig(const Table& table, int seat);
/// For anybody in the lobby.
NetTable::NetData lobbyView(const Table& table);
/// For the seated `asker`, without chat lines. `interrupted` marks, by seat, the players whose polls have stopped.
NetTable::NetData seatView(const Table& table, int seat, const DataLogin& asker, bool withDeparted,
                           const std::vector<bool>& interrupted);
/// By seat, at that time.
std::vector<bool> interruptions(const Table& table, Time now);

} // namespace lt::server
