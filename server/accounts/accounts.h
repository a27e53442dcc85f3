#pragma once

#include "model/online/replies.h"
#include "server/core/database.h"
#include "server/core/time.h"

#include <optional>

namespace lt::server {

struct Account {
    std::string netindex;
    std::string address;
    std::string passwordHash;
    std::string name;
    std::optional<int> daysUntilDeletion;
};

/// The registered players, with their friends, likes and avatars.
class Accounts {
public:
    static constexpr std::chrono::days deletionDelay{30};

    /// Notes what the names of the accounts look like where that is not known yet.
    Accounts(Database& database, Clock now);

    std::optional<Account> byAddress(const std::string& address) const;
    std::optional<Account> byNetindex(const std::string& netindex) const;
    /// As the account's owner may see it, without a regtoken.
    DataLogin profile(const Account& account) const;

    void create(const std::string& address, const std::string& passwordHash, const std::string& name);
    void setPasswordHash(const std::string& netindex, const std::string& passwordHash);
    void rename(const std::string& netindex, const std::string& name);
    /// The name, unless another account has it or one that looks the same; then `defaultName`. `owner` is the
    /// netindex of the one who is to have it, whose own name is free to them.
    std::string freeName(const std::string& name, const std::string& owner = "") const;

    std::optional<std::string> avatar(const std::string& netindex) const;
    void setAvatar(const std::string& netindex, const std::string& png);
    void removeAvatar(const std::string& netindex);

    /// Puts `other` on the list of `one`'s friends, and on nobody else's.
    void befriend(const std::string& one, const std::string& other);
    /// The accounts that have `netindex` on their lists.
    std::vector<std::string> listing(const std::string& netindex) const;
    void like(const std::string& liker, const std::string& liked);

    /// Asking again keeps the first date.
    void scheduleDeletion(const std::string& netindex);
    void cancelDeletion(const std::string& netindex);
    std::vector<std::string> dueForDeletion() const;
    /// With everything that is stored about the player.
    void erase(const std::string& netindex);

private:
    std::optional<Account> firstOf(SQLite::Statement rows) const;

    Database& _database;
    const Clock _now;
};

} // namespace lt::server
