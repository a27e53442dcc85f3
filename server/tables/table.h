#pragma once

#include "model/game/game.h"
#include "model/online/replies.h"
#include "server/core/time.h"
#include "server/tables/poll_reply.h"

namespace lt::server {

struct Seat {
    std::string netindex;
    std::string name;
    int likes = 0;
    /// The player has gone, and may sit elsewhere.
    bool vacated = false;
    /// The player went while the game was running, so the others are told.
    bool departed = false;
    /// Chat lines that wait until the player's game has confirmed them.
    std::vector<NetTable::TableMessage> inbox;
    /// The serial of the last line put into the inbox.
    int chatserial = 0;
    /// The player's online record when the table filled, from which the game at the table begins.
    PlayerStatistics statistics;
    /// When the server took the player's last word, in milliseconds since the epoch; 0 for none.
    std::int64_t lastWord = 0;
    /// A digest of the last state that the server took from the player, to recognise its retry.
    std::string lastUpload;

    // Not stored.
    Time lastPoll;
    /// The seat's polls have stopped coming for long enough that the others are told.
    bool isInterrupted(Time now) const;
    /// A poll has proved that the player has a state of this table, and so knows who sits where.
    bool hasBegun = false;

    void fields(auto& field) {
        field("netindex", netindex);
        field("name", name);
        field("likes", likes);
        field("vacated", vacated);
        field("departed", departed);
        field("inbox", inbox);
        field("chatserial", chatserial);
        field("statistics", statistics);
        field("lastWord", lastWord);
        field("lastUpload", lastUpload);
    }
};

/// One table with its rules. While it waits, a leaving player's seat is removed; from the moment it fills, a seat's
/// position is the player's index in the game.
struct Table {
    std::string id;
    std::string gametoken;
    std::string gamename;
    std::string info; ///< the settings as the maker sent them
    GameSettings settings;
    std::vector<Seat> seats;
    /// A digest of the maker and the form, to recognise a retry.
    std::string origin;
    /// A digest of the network address that made the table, so that one address holds only a few of those waiting.
    std::string maker;

    std::string data; ///< the latest state as it was uploaded
    int turns = 0;    ///< states accepted since the first
    /// Of the move, or of the wait for players; in milliseconds since the epoch.
    std::int64_t beginning = 0;
    bool over = false;

    // Not stored.
    /// Bumped by every change that a poll reply shows, so that the replies of an older version are made anew.
    /// `Tables` bumps it at each commit; whatever changes a table in place, and shows in a reply, must bump it too.
    unsigned version = 0;
    PollReplies replies;
    /// `data` as read at its first use, or as the move that brought it was read, so that no state is read twice.
    mutable std::optional<GameOnlineData> parsed;
    /// A digest of the record as it was last stored, without the state and the chat lines; empty while the table
    /// has to be stored whole. A digest, since the records of all tables would take much memory.
    std::string storedDigest;

    bool hasStarted() const { return std::ssize(seats) == settings.countplayers; }
    bool isDeserted() const;
    /// The position of that player's seat, or -1.
    int seatOf(std::string_view netindex) const;
    /// Begins with the table's random id, so no other table ever has it.
    std::string turntoken() const;
    bool issued(std::string_view turntoken) const;
    int secondsUsed(Time now) const;
    const GameOnlineData& state() const;

    void seat(const DataLogin& player, Time now);
    void vacate(int seat);
    /// Takes the state if it is a lawful next one from that seat.
    bool play(int seat, const std::string& uploaded, Time now);
    /// Whether the turn's time and `grace` after it have passed, and the server is to skip the turn.
    bool isLate(Time now, Duration grace) const;
    /// When it is late, records the skip that the rules give the turn player, or gives the turn of one who has left
    /// to the next in the game.
    bool skipLate(Time now, Duration grace);

    void fields(auto& field) {
        field("id", id);
        field("gametoken", gametoken);
        field("gamename", gamename);
        field("info", info);
        field("settings", settings);
        field("seats", seats);
        field("origin", origin);
        field("maker", maker);
        field("data", data);
        field("turns", turns);
        field("beginning", beginning);
        field("over", over);
    }
};

/// Whether `data` is a state that a game with these settings may begin with.
bool isOpening(const std::string& data, const GameSettings& settings);

} // namespace lt::server
