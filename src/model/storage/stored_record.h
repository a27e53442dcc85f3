#pragma once

#include "base/environment.h"
#include "base/json.h"

#include <optional>
#include <string>

// Records as JSON texts in the preferences. Every change here is flushed at once.
namespace lt {

/// Copies the key's text to key + ".damaged", so that writing the key again loses nothing.
void keepDamagedAside(const std::string& key);
void eraseRecord(const std::string& key);
/// Gives a stored index that lies outside its table the default.
void repairIndex(int& index, size_t tableSize, int fallback);

/// Nothing when nothing is stored. Nothing too when the text is no such record or `accept` refuses it: that text is
/// first kept aside.
template <class T>
std::optional<T> loadRecord(const std::string& key, auto accept) {
    const std::string text = preferences().getString(key);
    if (text.empty())
        return std::nullopt;
    std::optional<T> record = fromJson<T>(text);
    if (record && accept(*record))
        return record;
    keepDamagedAside(key);
    return std::nullopt;
}

template <class T>
std::optional<T> loadRecord(const std::string& key) {
    return loadRecord<T>(key, [](const T&) { return true; });
}

template <class T>
void storeRecord(const std::string& key, const T& record) {
    preferences().setString(key, toJson(record));
    preferences().flush();
}

} // namespace lt
