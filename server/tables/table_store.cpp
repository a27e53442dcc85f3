/*
 * Loads the game tables from the database at a restart and afterwards writes only what changed in
 * them. A table is spread over three places: the record without state and chat, the state, and one
 * row for each waiting chat line. Reading joins the three again and checks the result before
 * handing it on; writing compares the table before and after a change. Both sides share
 * `storedDigest`: reading leaves it empty when the rows are not yet in this layout, and the next
 * write then stores the table whole.
 */
#include "server/tables/table_store.h"

#include "base/json.h"
#include "base/log.h"
#include "model/game/validation.h"
#include "server/core/secrets.h"

#include <algorithm>
#include <map>
#include <thread>
#include <utility>

namespace lt::server {
namespace {

using Lines = std::vector<NetTable::TableMessage>;
/// By table, then by the addressee's netindex.
using ChatLines = std::map<std::string, std::map<std::string, Lines>>;

struct Stored {
    std::string record;
    /// Null where an older server kept the state in the record.
    std::optional<std::string> state;
    /// Where an older server kept the state in the row of the record, or the chat lines in the record.
    bool isOlder = false;
};

/// Nothing where the record is damaged. Standings beyond the seats, which an older server took, are dropped; the
/// table is stored so at its next change, since rewriting them all would keep the players waiting at the start.
std::optional<Table> readStored(Stored& stored) {
    std::optional<Table> table = fromJson<Table>(stored.record);
    if (table && table->data.empty() && stored.state)
        table->data = std::move(*stored.state);
    // Kept in `parsed`, so `Table::state()` need not read the text again.
    if (table)
        table->parsed = fromJson<GameOnlineData>(table->data);
    if (!table || !table->parsed || !isValid(*table->parsed, table->settings) ||
        std::ssize(table->seats) > table->settings.countplayers)
        return std::nullopt;
    // Lines still inside the record must move to rows of their own, so such a table gets no digest
    // and is stored whole at its next change.
    const bool hasLines = std::ranges::any_of(table->seats, [](const Seat& seat) { return !seat.inbox.empty(); });
    if (!stored.isOlder && !hasLines)
        table->storedDigest = digest(stored.record);
    if (std::ssize(table->parsed->playersGameScore) > table->settings.countplayers) {
        table->parsed->playersGameScore.resize(table->settings.countplayers);
        table->data = toJson(*table->parsed);
        // The shortened state is already in memory, so the next write would find no difference
        // from `before` and leave the long one in the database. The empty digest forces it out.
        table->storedDigest.clear();
    }
    return table;
}

/// On several threads, since the players wait for a restart.
std::vector<std::optional<Table>> readEach(std::vector<Stored>& records) {
    // Sized beforehand, so that each thread fills its own elements and no lock is needed.
    std::vector<std::optional<Table>> tables(records.size());
    // `hardware_concurrency` may return 0, hence the lower bound.
    const size_t readers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
    {
        // The threads join when this vector goes out of scope, so every element is filled before
        // the return.
        std::vector<std::jthread> threads;
        for (size_t reader = 0; reader < readers; ++reader) {
            threads.emplace_back([&, reader] {
                // The readers take turns through the records: of 10 records and 4 readers, reader
                // 1 takes 1, 5 and 9.
                for (size_t which = reader; which < records.size(); which += readers)
                    tables[which] = readStored(records[which]);
            });
        }
    }
    return tables;
}

/// Without the state and the chat lines, which are stored beside it.
std::string recordOf(Table& table) {
    // State and inboxes are moved out while the record is written and then moved back, which
    // spares copying them. The table ends as it came, though it cannot be const.
    std::string state = std::exchange(table.data, {});
    std::vector<Lines> inboxes;
    for (Seat& seat : table.seats)
        inboxes.push_back(std::exchange(seat.inbox, {}));
    std::string record = toJson(table);
    table.data = std::move(state);
    for (size_t seat = 0; seat < inboxes.size(); ++seat)
        table.seats[seat].inbox = std::move(inboxes[seat]);
    return record;
}

ChatLines readChat(Database& database) {
    ChatLines lines;
    for (auto rows = database.query("SELECT table_id, netindex, line FROM chat_lines ORDER BY 1, 2, serial");
         rows.executeStep();) {
        if (auto line = fromJson<NetTable::TableMessage>(rows.getColumn(2).getString()))
            lines[rows.getColumn(0).getString()][rows.getColumn(1).getString()].push_back(std::move(*line));
    }
    return lines;
}

const Lines* inboxOf(const Table* table, const std::string& netindex) {
    if (!table)
        return nullptr;
    const auto seat = std::ranges::find(table->seats, netindex, &Seat::netindex);
    return seat == table->seats.end() ? nullptr : &seat->inbox;
}

bool holds(const Lines& lines, int serial) {
    return std::ranges::count(lines, serial, &NetTable::TableMessage::serial) > 0;
}

} // namespace

void TableStore::readAll(const std::function<void(Table)>& take) {
    ChatLines chat = readChat(_database);
    // A few at a time, so that the texts never all stand in memory beside the tables.
    constexpr size_t batch = 1024;
    auto rows = _database.query(
        "SELECT id, record, coalesce(table_states.state, game_tables.state), table_states.state IS NULL "
        "FROM game_tables LEFT JOIN table_states USING(id)");
    for (bool more = true; more;) {
        std::vector<std::string> ids;
        std::vector<Stored> records;
        // The size is tested first, so a full batch does not step onto a row that it would then
        // lose. With 2048 rows the third pass finds no row, clears `more` and ends both loops.
        while (records.size() < batch && (more = rows.executeStep())) {
            ids.push_back(rows.getColumn(0).getString());
            const SQLite::Column state = rows.getColumn(2);
            records.push_back({rows.getColumn(1).getString(),
                               state.isNull() ? std::nullopt : std::optional(state.getString()),
                               rows.getColumn(3).getInt() != 0});
        }
        std::vector<std::optional<Table>> tables = readEach(records);
        for (size_t which = 0; which < tables.size(); ++which) {
            if (!tables[which]) {
                logLine("table " + ids[which] + " is damaged and was left out");
                continue;
            }
            if (const auto lines = chat.find(ids[which]); lines != chat.end()) {
                for (auto& [netindex, inbox] : lines->second)
                    addChat(*tables[which], std::move(inbox), netindex);
            }
            take(std::move(*tables[which]));
        }
    }
}

/// Beside those that an older server kept in the record.
void TableStore::addChat(Table& table, Lines lines, const std::string& netindex) {
    // A vacated seat is not found here, so lines for a player who has gone are dropped.
    const int seat = table.seatOf(netindex);
    if (seat < 0)
        return;
    Lines& inbox = table.seats[seat].inbox;
    for (NetTable::TableMessage& line : lines) {
        // The serial identifies a line within an inbox; one present in both the record and the
        // rows is kept once.
        if (!holds(inbox, line.serial))
            inbox.push_back(std::move(line));
    }
    std::ranges::sort(inbox, {}, &NetTable::TableMessage::serial);
}

void TableStore::write(const Table* before, Table& after) {
    if (after.isDeserted()) {
        for (const char* sql : {"DELETE FROM game_tables WHERE id = ?", "DELETE FROM table_states WHERE id = ?",
                                "DELETE FROM chat_lines WHERE table_id = ?"})
            _database.run(sql, after.id);
        return;
    }
    // True for a new table and for one whose rows must be brought into the present layout.
    const bool whole = !before || before->storedDigest.empty();
    const std::string record = recordOf(after);
    std::string stored = digest(record);
    // Clearing the old state column loses nothing: a table that still had its state there has no
    // digest, so it is stored whole and the state goes to `table_states` just below.
    if (whole || stored != before->storedDigest)
        _database.run("INSERT INTO game_tables(id, record) VALUES(?1, ?2) "
                      "ON CONFLICT DO UPDATE SET record = ?2, state = NULL",
                      after.id, record);
    // When a poll only confirms chat lines, neither record nor state differs, and only rows of
    // `chat_lines` are deleted.
    if (whole || after.data != before->data)
        _database.run("REPLACE INTO table_states VALUES(?, ?)", after.id, after.data);
    writeChat(whole ? nullptr : before, after);
    after.storedDigest = std::move(stored);
}

/// The lines that came, and the lines that went, of each seat.
void TableStore::writeChat(const Table* before, const Table& after) {
    for (const Seat& seat : after.seats) {
        const Lines* earlier = inboxOf(before, seat.netindex);
        for (const NetTable::TableMessage& line : seat.inbox) {
            if (!earlier || !holds(*earlier, line.serial))
                _database.run("REPLACE INTO chat_lines VALUES(?, ?, ?, ?)", after.id, seat.netindex, line.serial,
                              toJson(line));
        }
        for (const NetTable::TableMessage& line : earlier ? *earlier : Lines{}) {
            if (!holds(seat.inbox, line.serial))
                _database.run("DELETE FROM chat_lines WHERE table_id = ? AND netindex = ? AND serial = ?", after.id,
                              seat.netindex, line.serial);
        }
    }
    // A seat that left a waiting table is erased from `seats`, so the loop above does not meet it
    // and its rows go here.
    for (const Seat& gone : before ? before->seats : std::vector<Seat>{}) {
        if (!inboxOf(&after, gone.netindex))
            _database.run("DELETE FROM chat_lines WHERE table_id = ? AND netindex = ?", after.id, gone.netindex);
    }
}

} // namespace lt::server
