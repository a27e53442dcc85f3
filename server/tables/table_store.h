#pragma once

#include "server/core/database.h"
#include "server/tables/table.h"

namespace lt::server {

/// How the tables lie in the database: each one's record, its latest state beside it, and each chat line on its own,
/// so that a change writes only what it changed. A chat line, or the poll that confirms it, writes a few hundred
/// bytes, where rewriting the table would write its state of up to 64 KB too.
class TableStore {
public:
    explicit TableStore(Database& database) : _database(database) {}

    /// Every stored table that reads whole, a few at a time. Logs those that do not.
    void readAll(const std::function<void(Table)>& take);
    /// Stores what `after` changed since `before` was stored, or clears a deserted table away. `before` is absent for
    /// a new table.
    void write(const Table* before, Table& after);

private:
    void writeChat(const Table* before, const Table& after);
    void addChat(Table& table, std::vector<NetTable::TableMessage> lines, const std::string& netindex);

    Database& _database;
};

} // namespace lt::server
