/*
 * Builds what is sent about a table from its seats: a public entry for each player shown, with
 * more added for the one who asks. The lobby's view leaves the gametoken out, while a seat's view
 * carries it through `seatConfig`.
 */
#include "server/tables/views.h"

namespace lt::server {
namespace {

// Fields not named here keep their defaults, so the list of friends is not shown to others.
DataLogin publicEntry(const Seat& seat) {
    DataLogin player{.netindex = seat.netindex, .playername = seat.name, .likerscount = seat.likes};
    player.verify = !player.isGuest();
    return player;
}

} // namespace

DataConnectMake::Config seatConfig(const Table& table, int seat) {
    return {table.id, table.gametoken, std::to_string(seat), table.settings.countplayers};
}

NetTable::NetData lobbyView(const Table& table) {
    NetTable::NetData view{.config = {.game_id = table.id, .playerscount = table.settings.countplayers},
                           .info = table.info};
    for (const Seat& seat : table.seats)
        view.playerslist.push_back(publicEntry(seat));
    return view;
}

NetTable::NetData seatView(const Table& table, int seat, const DataLogin& asker, bool withDeparted,
                           const std::vector<bool>& interrupted) {
    NetTable::NetData view{.config = seatConfig(table, seat), .info = table.info};
    view.playerslist.reserve(table.seats.size());
    for (size_t index = 0; index < table.seats.size(); ++index) {
        const Seat& shown = table.seats[index];
        // Leaving a seat out shifts the entries after it, so `index` counts seats and not entries:
        // with seat 1 gone, seat 2 becomes entry 1 but still reads `interrupted[2]`. A list that
        // is too short counts as not interrupted.
        if (shown.departed && !withDeparted)
            continue;
        DataLogin& entry = view.playerslist.emplace_back(publicEntry(shown));
        entry.interrupted = index < interrupted.size() && interrupted[index];
        // The game replaces its own list of friends with this one at every poll.
        if (shown.netindex == asker.netindex)
            entry.friendslistindex = asker.friendslistindex;
    }
    return view;
}

// Departed seats are marked too, which keeps the positions equal to the seat numbers that
// `seatView` looks up.
std::vector<bool> interruptions(const Table& table, Time now) {
    std::vector<bool> interrupted;
    for (const Seat& seat : table.seats)
        interrupted.push_back(seat.isInterrupted(now));
    return interrupted;
}

} // namespace lt::server
