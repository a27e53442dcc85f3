/*
 * Keeps the players' accounts in SQL tables, with friends, likes and avatars that refer to them by
 * netindex, which is the account's id as text. Both lookups end in firstOf, which turns a row into
 * an Account, and profile adds the lists from the other tables. Writing a name also writes its
 * skeleton, on which freeName relies to find lookalikes. Deletion takes several calls:
 * scheduleDeletion sets a date that cancelDeletion can clear, dueForDeletion lists the accounts
 * whose date has come, and erase removes one.
 */
#include "server/accounts/accounts.h"

#include "server/accounts/name_skeleton.h"
#include "server/accounts/names.h"

namespace lt::server {
namespace {

/// Whether it is written as an account's netindex. SQLite would also take "01" and "1.0" for account 1.
bool isAccountIndex(std::string_view netindex) {
    // A leading zero rules out "0" as well as "01", so each account has a single spelling.
    return !netindex.empty() && netindex[0] != '0' &&
           netindex.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

Accounts::Accounts(Database& database, Clock now) : _database(database), _now(std::move(now)) {
    // The rows are read to the end before the first update, since changing a table while a SELECT
    // walks it can disturb the walk in SQLite. Only missing skeletons are filled in, so a change
    // to nameSkeleton leaves the stored ones as they were.
    std::vector<std::pair<std::string, std::string>> unknown;
    for (auto rows = _database.query("SELECT id, name FROM accounts WHERE skeleton IS NULL"); rows.executeStep();)
        unknown.emplace_back(rows.getColumn(0).getString(), rows.getColumn(1).getString());
    _database.transaction([&] {
        for (const auto& [netindex, name] : unknown)
            _database.run("UPDATE accounts SET skeleton = ? WHERE id = ?", nameSkeleton(name), netindex);
    });
}

std::optional<Account> Accounts::firstOf(SQLite::Statement rows) const {
    if (!rows.executeStep())
        return std::nullopt;
    Account account{.netindex = rows.getColumn("id").getString(),
                    .address = rows.getColumn("address").getString(),
                    .passwordHash = rows.getColumn("password_hash").getString(),
                    .name = rows.getColumn("name").getString()};
    if (const SQLite::Column deleteAt = rows.getColumn("delete_at"); !deleteAt.isNull()) {
        // A date that has passed counts as 0 seconds left, and a part of a day is rounded up: 1
        // second gives 1 day, and 86,401 seconds give 2.
        const std::chrono::seconds left(std::max<std::int64_t>(deleteAt.getInt64() - unixSeconds(_now()), 0));
        account.daysUntilDeletion = std::chrono::ceil<std::chrono::days>(left).count();
    }
    return account;
}

std::optional<Account> Accounts::byAddress(const std::string& address) const {
    return firstOf(_database.query("SELECT * FROM accounts WHERE address = ?", address));
}

std::optional<Account> Accounts::byNetindex(const std::string& netindex) const {
    if (!isAccountIndex(netindex))
        return std::nullopt;
    return firstOf(_database.query("SELECT * FROM accounts WHERE id = ?", netindex));
}

DataLogin Accounts::profile(const Account& account) const {
    // daystodel is 0 both without a deletion date and with one that has come; isdelete tells the
    // two apart.
    DataLogin player{.netindex = account.netindex,
                     .verify = true,
                     .playername = account.name,
                     .daystodel = account.daysUntilDeletion.value_or(0),
                     .isdelete = account.daysUntilDeletion.has_value(),
                     .friendslistindex =
                         _database.texts("SELECT friend FROM friends WHERE account = ?", account.netindex),
                     .likerslistindex = _database.texts("SELECT liker FROM likes WHERE account = ?", account.netindex)};
    player.likerscount = static_cast<int>(player.likerslistindex.size());
    return player;
}

void Accounts::create(const std::string& address, const std::string& passwordHash, const std::string& name) {
    _database.run("INSERT INTO accounts(address, password_hash, name, skeleton) VALUES(?, ?, ?, ?)", address,
                  passwordHash, name, nameSkeleton(name));
}

void Accounts::setPasswordHash(const std::string& netindex, const std::string& passwordHash) {
    _database.run("UPDATE accounts SET password_hash = ? WHERE id = ?", passwordHash, netindex);
}

void Accounts::rename(const std::string& netindex, const std::string& name) {
    _database.run("UPDATE accounts SET name = ?, skeleton = ? WHERE id = ?", name, nameSkeleton(name), netindex);
}

std::string Accounts::freeName(const std::string& name, const std::string& owner) const {
    const std::string skeleton = nameSkeleton(name);
    // Names that look like the default one are let through without a search, so many accounts can
    // bear them.
    if (skeleton == nameSkeleton(defaultName))
        return name;
    // An empty owner differs from every id, so the name is then compared with those of all
    // accounts.
    auto rows = _database.query("SELECT 1 FROM accounts WHERE skeleton = ? AND id IS NOT ?", skeleton, owner);
    return rows.executeStep() ? defaultName : name;
}

std::optional<std::string> Accounts::avatar(const std::string& netindex) const {
    auto rows = _database.query("SELECT png FROM avatars WHERE account = ?", netindex);
    // No row is fetched before executeStep, so the test in front of it keeps "01" from getting the
    // picture of account 1.
    if (!isAccountIndex(netindex) || !rows.executeStep())
        return std::nullopt;
    return rows.getColumn(0).getString();
}

void Accounts::setAvatar(const std::string& netindex, const std::string& png) {
    auto statement = _database.query("REPLACE INTO avatars VALUES(?, ?)", netindex);
    // Bound as a blob with its length, since PNG data contains zero bytes, at which a C string
    // would end.
    statement.bind(2, png.data(), static_cast<int>(png.size()));
    statement.exec();
}

void Accounts::removeAvatar(const std::string& netindex) {
    _database.run("DELETE FROM avatars WHERE account = ?", netindex);
}

void Accounts::befriend(const std::string& one, const std::string& other) {
    _database.run("INSERT OR IGNORE INTO friends VALUES(?, ?)", one, other);
}

std::vector<std::string> Accounts::listing(const std::string& netindex) const {
    if (!isAccountIndex(netindex))
        return {};
    return _database.texts("SELECT account FROM friends WHERE friend = ?", netindex);
}

void Accounts::like(const std::string& liker, const std::string& liked) {
    // The row belongs to the one who is liked: like("3", "7") stores liker 3 for account 7, and
    // the profile of 7 then lists 3.
    _database.run("INSERT OR IGNORE INTO likes(account, liker) VALUES(?, ?)", liked, liker);
}

void Accounts::scheduleDeletion(const std::string& netindex) {
    _database.run("UPDATE accounts SET delete_at = ? WHERE id = ? AND delete_at IS NULL",
                  unixSeconds(_now() + deletionDelay), netindex);
}

void Accounts::cancelDeletion(const std::string& netindex) {
    _database.run("UPDATE accounts SET delete_at = NULL WHERE id = ?", netindex);
}

std::vector<std::string> Accounts::dueForDeletion() const {
    // A null delete_at fails the comparison, so accounts without a date stay out.
    return _database.texts("SELECT id FROM accounts WHERE delete_at <= ?", unixSeconds(_now()));
}

void Accounts::erase(const std::string& netindex) {
    _database.transaction([&] {
        // The tickets go first, because they are found through the account's address, which is
        // gone once its row is deleted.
        _database.run("DELETE FROM tickets WHERE address = (SELECT address FROM accounts WHERE id = ?)", netindex);
        _database.run("DELETE FROM accounts WHERE id = ?", netindex);
    });
}

} // namespace lt::server
