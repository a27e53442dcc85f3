/*
 * Makes a value at the first request for its key, hands the same one out afterwards, and sweeps
 * old entries out as the map grows.
 */
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace lt {

/// Shares what is made from equal keys. Of what nobody else holds, it keeps about `spare`, the latest used.
template <class T>
class SharedCache {
public:
    explicit SharedCache(size_t spare) : _spare(spare), _sweepAtSize(spare) {}

    std::shared_ptr<const T> get(const std::string& key, auto make) {
        auto found = _entries.find(key);
        if (found == _entries.end()) {
            if (_entries.size() >= _sweepAtSize)
                sweep();
            found = _entries.emplace(key, Entry{make()}).first;
        }
        found->second.lastUse = ++_uses;
        return found->second.value;
    }

private:
    struct Entry {
        std::shared_ptr<const T> value;
        size_t lastUse = 0;
    };

    void sweep() {
        // A count of 1 means that the map alone holds the value. Such an entry still survives if
        // it was asked for since the previous sweep.
        std::erase_if(_entries, [this](const auto& item) {
            return item.second.value.use_count() == 1 && item.second.lastUse <= _usesAtSweep;
        });
        _usesAtSweep = _uses;
        // With a spare of 10 and 8 entries left, the next sweep waits for 13, so held values are
        // not scanned at each insertion.
        _sweepAtSize = _entries.size() + _spare / 2;
    }

    std::unordered_map<std::string, Entry> _entries;
    size_t _spare;
    size_t _sweepAtSize;
    size_t _uses = 0;
    size_t _usesAtSweep = 0;
};

} // namespace lt
