#pragma once

#include "model/online/replies.h"

#include <optional>
#include <vector>

namespace lt::server {

struct Table;

/// What one poll asks to see of its table.
struct PollView {
    int seat = 0;
    /// The table in play, rather than its waiting room.
    bool inPlay = false;
    /// The seats of players who left while the game ran are listed too.
    bool withDeparted = false;
    /// The asker lacks the latest state.
    bool withState = false;
    /// By seat: that player's polls have stopped coming for a while. Time changes it, not the table, so it is part of
    /// the view; empty for none.
    std::vector<bool> interrupted;
    /// The server's, which the games follow; 0 leaves it out of the record's meaning, though not of the text.
    int seattimeout = 0;
};

/// The texts of a table's poll replies, made once for each version of the table and reused by every poll until the
/// table changes: only the seconds used of the move are written anew each time. Each table owns one. A copy of a
/// table starts without them, since a table is copied to be changed.
class PollReplies {
public:
    PollReplies() = default;
    PollReplies(const PollReplies&) {}
    PollReplies& operator=(const PollReplies&);

    /// The reply to a poll of `table`, as `toJson` of the NetTable that the view describes would write it.
    std::string reply(const Table& table, const PollView& view, const DataLogin& asker, int pointtime) const;

private:
    /// What every seat's reply shows alike.
    struct Shared {
        unsigned version = 0;
        std::string data;      ///< the latest state, as a JSON string
        std::string turntoken; ///< as a JSON string
    };
    /// A seat's view of the table, which changes with the table and seldom with the asker.
    struct Seat {
        unsigned version = 0;
        bool made = false;
        bool inPlay = false;
        bool withDeparted = false;
        std::vector<bool> interrupted;
        std::vector<std::string> friends;
        std::string netdata; ///< as JSON
    };

    const Shared& shared(const Table& table) const;
    const Seat& seat(const Table& table, const PollView& view, const DataLogin& asker) const;

    mutable std::optional<Shared> _shared;
    mutable std::vector<Seat> _seats;
};

/// The reply that `PollReplies::reply` writes, as a record.
NetTable pollRecord(const Table& table, const PollView& view, const DataLogin& asker, int pointtime);

} // namespace lt::server
