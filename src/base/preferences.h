#pragma once

#include "base/signal.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace SQLite {
class Database;
}

namespace lt {

class DiskSync;

/// The key-value store of integers and texts. Changes are in memory until `flush`, or until the store ends.
class Preferences {
public:
    /// While one lives, flushes wait for its end: what they store reaches the disk together or not at all.
    class Batch {
    public:
        explicit Batch(Preferences& store) : _store(store) { ++_store._batches; }
        Batch(const Batch&) = delete;
        ~Batch() {
            --_store._batches;
            _store.flush();
        }

    private:
        Preferences& _store;
    };

    /// Moves a damaged file aside and starts empty. Throws when the file cannot be opened or written.
    explicit Preferences(const std::filesystem::path& file);
    ~Preferences();

    /// Where a damaged file was moved when the store opened, so that the player can be told.
    const std::optional<std::filesystem::path>& damagedCopy() const { return _damagedCopy; }

    bool has(const std::string& key) const;
    /// 0 when the key is absent or holds a text.
    int getInt(const std::string& key) const;
    /// Empty when the key is absent or holds an integer.
    std::string getString(const std::string& key) const;
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, std::string value);
    void remove(const std::string& key);

    /// Stores every change in one transaction, which the end of the process cannot undo, and has a thread of its own
    /// take it through to the disk. A failure is logged, and the next flush tries again.
    bool flush();

    /// Raised with false when a flush fails after one that worked (a full disk, a file that cannot be written), and
    /// with true when one works again.
    Signal<bool> storingChanged;

private:
    using Value = std::variant<int, std::string>;

    void open(const std::filesystem::path& file);
    void set(const std::string& key, Value value);
    void store(const std::string& key);
    void noteStoring(bool works);

    std::unique_ptr<SQLite::Database> _database;
    std::unique_ptr<DiskSync> _sync;
    std::map<std::string, Value> _values;
    std::set<std::string> _changed;
    int _batches = 0;
    bool _storing = true;
    std::optional<std::filesystem::path> _damagedCopy;
};

} // namespace lt
