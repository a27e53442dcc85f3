/*
 * Sets damaged entries aside, erases entries and repairs stored indexes.
 */
#include "model/storage/stored_record.h"

#include "base/log.h"

#include <fmt/core.h>

namespace lt {

void keepDamagedAside(const std::string& key) {
    const std::string aside = key + ".damaged";
    std::string text = preferences().getString(key);
    // A damaged text can be read again until its key is rewritten; this keeps it from being logged
    // and copied each time. A different damaged text replaces the older copy.
    if (preferences().getString(aside) == text)
        return;
    logWarning(fmt::format("the stored entry {} is damaged and was copied to {}", key, aside));
    preferences().setString(aside, std::move(text));
    preferences().flush();
}

void eraseRecord(const std::string& key) {
    preferences().remove(key);
    preferences().flush();
}

void repairIndex(int& index, size_t tableSize, int fallback) {
    if (index < 0 || index >= static_cast<int>(tableSize))
        index = fallback;
}

} // namespace lt
