#include "server/tables/tables.h"

#include "base/json.h"
#include "base/log.h"
#include "model/game/validation.h"

#include <algorithm>
#include <thread>
#include <tuple>
#include <utility>

namespace lt::server {
namespace {

/// Tables that one pass of the time-outs changes at most; those left over follow in the next passes, a second apart.
constexpr std::ptrdiff_t mostChangedAtOnce = 256;

struct Stored {
    std::string record;
    /// Null where an older server kept the state in the record.
    std::optional<std::string> state;
};

/// Nothing where the record is damaged. Standings beyond the seats, which an older server took, are dropped; the
/// table is stored so at its next change, since rewriting them all would keep the players waiting at the start.
std::optional<Table> readStored(Stored& stored) {
    std::optional<Table> table = fromJson<Table>(stored.record);
    if (table && table->data.empty() && stored.state)
        table->data = std::move(*stored.state);
    if (table)
        table->parsed = fromJson<GameOnlineData>(table->data);
    if (!table || !table->parsed || !isValid(*table->parsed, table->settings) ||
        std::ssize(table->seats) > table->settings.countplayers)
        return std::nullopt;
    if (std::ssize(table->parsed->playersGameScore) > table->settings.countplayers) {
        table->parsed->playersGameScore.resize(table->settings.countplayers);
        table->data = toJson(*table->parsed);
    }
    return table;
}

/// On several threads, since the players wait for a restart.
std::vector<std::optional<Table>> readAll(std::vector<Stored>& records) {
    std::vector<std::optional<Table>> tables(records.size());
    const size_t readers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
    {
        std::vector<std::jthread> threads;
        for (size_t reader = 0; reader < readers; ++reader) {
            threads.emplace_back([&, reader] {
                for (size_t which = reader; which < records.size(); which += readers)
                    tables[which] = readStored(records[which]);
            });
        }
    }
    return tables;
}

/// Without the state, which is stored beside it as it came: written again inside the record, the state would cost
/// more than all the rest of a move.
std::string recordOf(Table& table) {
    std::string state = std::exchange(table.data, {});
    std::string record = toJson(table);
    table.data = std::move(state);
    return record;
}

} // namespace

Tables::Tables(Database& database, Clock now, Duration seatTimeout, Watcher watcher)
    : _database(database), _now(std::move(now)), _seatTimeout(seatTimeout), _watcher(std::move(watcher)) {
    // A few at a time, so that the texts never all stand in memory beside the tables.
    constexpr size_t batch = 1024;
    auto rows = _database.query("SELECT id, record, state FROM game_tables");
    for (bool more = true; more;) {
        std::vector<std::string> ids;
        std::vector<Stored> records;
        while (records.size() < batch && (more = rows.executeStep())) {
            ids.push_back(rows.getColumn(0).getString());
            const SQLite::Column state = rows.getColumn(2);
            records.push_back(
                {rows.getColumn(1).getString(), state.isNull() ? std::nullopt : std::optional(state.getString())});
        }
        std::vector<std::optional<Table>> tables = readAll(records);
        for (size_t which = 0; which < tables.size(); ++which) {
            if (tables[which])
                keep(std::move(*tables[which]));
            else
                logLine("table " + ids[which] + " is damaged and was left out");
        }
    }
    for (auto& [id, table] : _byId) {
        for (Seat& seat : table.seats)
            seat.lastPoll = _now();
    }
}

const Table* Tables::find(const std::string& id) const {
    const auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : &found->second;
}

const Table* Tables::tableOf(const std::string& netindex) const {
    const auto found = _byPlayer.find(netindex);
    return found == _byPlayer.end() ? nullptr : found->second;
}

std::vector<const Table*> Tables::open(std::string_view gamename, int lang, size_t limit) const {
    // By their place among their maker's tables, and then by how long they have waited.
    std::vector<std::tuple<int, std::int64_t, const Table*>> ranked;
    std::unordered_map<std::string_view, int> madeBefore;
    for (const auto& [since, table] : _open) {
        if (table->gamename == gamename && table->settings.lang == lang && !table->settings.onlyfriends)
            ranked.emplace_back(madeBefore[table->maker]++, since, table);
    }
    const size_t listed = std::min(limit, ranked.size());
    std::ranges::partial_sort(ranked, ranked.begin() + static_cast<std::ptrdiff_t>(listed));
    std::vector<const Table*> found;
    for (size_t which = 0; which < listed; ++which)
        found.push_back(std::get<const Table*>(ranked[which]));
    return found;
}

int Tables::openFrom(const std::string& maker) const {
    const auto found = _openByMaker.find(maker);
    return found == _openByMaker.end() ? 0 : found->second;
}

void Tables::commit(Table table) {
    _database.transaction([&] {
        _watcher(find(table.id), table);
        store(table);
    });
    forget(table.id);
    if (!table.isDeserted())
        keep(std::move(table));
}

void Tables::store(Table& table) {
    if (table.isDeserted())
        _database.run("DELETE FROM game_tables WHERE id = ?", table.id);
    else
        _database.run("INSERT INTO game_tables VALUES(?1, ?2, ?3) ON CONFLICT DO UPDATE SET record = ?2, state = ?3",
                      table.id, recordOf(table), table.data);
}

void Tables::notePoll(const Table& table, int seat, bool hasState) {
    Seat& polled = _byId.at(table.id).seats[seat];
    polled.lastPoll = _now();
    polled.hasBegun |= hasState;
}

void Tables::leave(const std::string& netindex) {
    if (const Table* current = tableOf(netindex)) {
        Table table = *current;
        table.vacate(table.seatOf(netindex));
        commit(std::move(table));
    }
}

void Tables::unseatSilent() {
    const Time oldest = _now() - _seatTimeout;
    std::vector<std::pair<Time, std::string>> silent;
    for (const auto& [id, table] : _byId) {
        for (const Seat& seat : table.seats) {
            if (!seat.vacated && seat.lastPoll < oldest)
                silent.emplace_back(seat.lastPoll, seat.netindex);
        }
    }
    // The longest silent first, and only so many at once: after a restart every seat that does not come back falls
    // silent in the same second, and giving them all up in one pass would keep the others' polls waiting.
    const auto leaving = std::min(std::ssize(silent), mostChangedAtOnce);
    std::ranges::partial_sort(silent, silent.begin() + leaving);
    for (auto left = silent.begin(); left != silent.begin() + leaving; ++left)
        leave(left->second);
}

void Tables::skipLate(Duration grace) {
    const Time now = _now();
    std::vector<std::string> late;
    for (const auto& [id, table] : _byId) {
        if (std::ssize(late) < mostChangedAtOnce && table.isLate(now, grace))
            late.push_back(id);
    }
    for (const std::string& id : late) {
        Table table = *find(id);
        if (table.skipLate(now, grace))
            commit(std::move(table));
    }
}

void Tables::keep(Table table) {
    Table& kept = _byId[table.id];
    kept = std::move(table);
    ++kept.version;
    for (const Seat& seat : kept.seats) {
        if (!seat.vacated)
            _byPlayer[seat.netindex] = &kept;
    }
    if (!kept.hasStarted()) {
        _open.emplace(kept.beginning, &kept);
        ++_openByMaker[kept.maker];
        ++_lobbyRevision;
    }
}

void Tables::forget(const std::string& id) {
    const Table* table = find(id);
    if (!table)
        return;
    for (const Seat& seat : table->seats) {
        if (!seat.vacated)
            _byPlayer.erase(seat.netindex);
    }
    if (_open.erase({table->beginning, table}) > 0) {
        ++_lobbyRevision;
        if (--_openByMaker[table->maker] == 0)
            _openByMaker.erase(table->maker);
    }
    _byId.erase(id);
}

} // namespace lt::server
