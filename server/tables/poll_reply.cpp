/*
 * Answers polls with JSON assembled from cached pieces: one set shared by the table and one piece
 * for each seat. A piece is rebuilt when the table's version or, for a seat, the view or the
 * asker's friends differ from those it was made for. The const methods rewrite these caches, so
 * calls on one table must not overlap.
 */
#include "server/tables/poll_reply.h"

#include "base/json.h"
#include "server/http/router.h"
#include "server/tables/table.h"
#include "server/tables/views.h"

#include <fmt/core.h>

namespace lt::server {

PollReplies& PollReplies::operator=(const PollReplies&) {
    // The assigned table may differ from the old one under an equal version number, so the
    // target's own texts cannot stay either.
    _shared.reset();
    _seats.clear();
    return *this;
}

NetTable pollRecord(const Table& table, const PollView& view, const DataLogin& asker, int pointtime) {
    NetTable reply{.error = code::ok,
                   .subdata = {.pointtime = pointtime, .seattimeout = view.seattimeout},
                   .netdata = seatView(table, view.seat, asker, view.withDeparted, view.interrupted)};
    // In the waiting room the token, state and inbox keep their defaults, whatever `withState`
    // says.
    if (view.inPlay) {
        reply.subdata.turntoken = table.turntoken();
        if (view.withState)
            reply.subdata.data = table.data;
        reply.netdata.messagelist = table.seats[view.seat].inbox;
    }
    return reply;
}

std::string PollReplies::reply(const Table& table, const PollView& view, const DataLogin& asker, int pointtime) const {
    static const std::string noState = toJson(std::string());
    static const std::string waiting = toJson(NetTable::Subdata().turntoken);
    const Shared& common = shared(table);
    const std::string& data = view.inPlay && view.withState ? common.data : noState;
    const std::string& turntoken = view.inPlay ? common.turntoken : waiting;
    // The pieces are JSON already, quotes included, and go in as they are. Names and order of the
    // fields must match what `toJson` writes for a NetTable.
    return fmt::format(
        R"({{"error":"{}","subdata":{{"data":{},"turntoken":{},"pointtime":{},"seattimeout":{}}},"netdata":{}}})",
        code::ok, data, turntoken, pointtime, view.seattimeout, seat(table, view, asker).netdata);
}

const PollReplies::Shared& PollReplies::shared(const Table& table) const {
    if (!_shared || _shared->version != table.version)
        _shared = Shared{table.version, toJson(table.data), toJson(table.turntoken())};
    return *_shared;
}

const PollReplies::Seat& PollReplies::seat(const Table& table, const PollView& view, const DataLogin& asker) const {
    // A changed number of seats drops every kept piece, which also keeps the index below within
    // range.
    if (_seats.size() != table.seats.size())
        _seats.assign(table.seats.size(), {});
    Seat& kept = _seats[view.seat];
    // Everything that `seatView` is given must be compared here, or a poll could get a text made
    // for another view. The 0 passed as `pointtime` does not matter, as only `netdata` is kept.
    if (!kept.made || kept.version != table.version || kept.inPlay != view.inPlay ||
        kept.withDeparted != view.withDeparted || kept.interrupted != view.interrupted ||
        kept.friends != asker.friendslistindex)
        kept = {.version = table.version,
                .made = true,
                .inPlay = view.inPlay,
                .withDeparted = view.withDeparted,
                .interrupted = view.interrupted,
                .friends = asker.friendslistindex,
                .netdata = toJson(pollRecord(table, view, asker, 0).netdata)};
    return kept;
}

} // namespace lt::server
