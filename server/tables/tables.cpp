/*
 * Keeps the tables in one map by id, with further indexes by player, by waiting time and by maker
 * that must agree with it. A change starts from a copy of the stored table and ends in `commit`,
 * which stores it and then has `forget` and `keep` take the old entries out of the indexes and put
 * the new ones in. Pointers got from `find`, `tableOf` or `open` are good only until that table is
 * next committed.
 */
#include "server/tables/tables.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace lt::server {
namespace {

/// Tables that one pass of the time-outs changes at most; those left over follow in the next passes, a second apart.
constexpr std::ptrdiff_t mostChangedAtOnce = 256;

} // namespace

Tables::Tables(Database& database, Clock now, Duration seatTimeout, Watcher watcher)
    : _database(database), _now(std::move(now)), _seatTimeout(seatTimeout), _watcher(std::move(watcher)) {
    _store.readAll([this](Table table) { keep(std::move(table)); });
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
    // `_open` runs from the longest waiting on, so this count gives each table its place among its
    // maker's. With A's tables since 10 and 20 and B's since 30, the ranks are (0, 10), (1, 20)
    // and (0, 30), and the list is 10, 30, 20.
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
    const Table* before = find(table.id);
    // Memory changes only after the transaction, so an exception from the watcher or the store
    // leaves the maps as they were. `before` points into `_byId` and is gone after `forget`.
    _database.transaction([&] {
        _watcher(before, table);
        _store.write(before, table);
    });
    forget(table.id);
    if (!table.isDeserted())
        keep(std::move(table));
}

// Changes the kept table in place, without storing it or raising its version. The table must be
// known, or `at` throws, and `seat` must be one of its seats. `hasBegun` stays set once a poll had
// the state.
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
    // Gathered first, because `leave` commits and so changes the map that this loop walks. With a
    // time-out of 60 s at second 100, a last poll at 39 is silent and one at 40 is not.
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
        // Works on a copy, which is dropped unless a turn was really skipped.
        if (table.skipLate(now, grace))
            commit(std::move(table));
    }
}

void Tables::keep(Table table) {
    // Growing the map does not move its elements, so the other indexes can point at `kept` until
    // `forget` erases it.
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
    // The key is built from the kept table, so `beginning` must not change in place. A started
    // table is not in the set and leaves count and revision alone; changing one that stays open
    // raises the revision twice, here and in `keep`.
    if (_open.erase({table->beginning, table}) > 0) {
        ++_lobbyRevision;
        if (--_openByMaker[table->maker] == 0)
            _openByMaker.erase(table->maker);
    }
    // Last, since `table` points into this entry.
    _byId.erase(id);
}

} // namespace lt::server
