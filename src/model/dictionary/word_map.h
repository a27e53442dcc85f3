#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lt {

/// Words with their descriptions, in the order in which they were added. All text lies in one block, so that a
/// dictionary loads without an allocation for each word. Views last until the next change.
class WordMap {
public:
    size_t size() const { return _entries.size(); }
    std::string_view word(size_t index) const;
    std::string_view description(size_t index) const;
    /// The description of exactly that word.
    std::optional<std::string_view> find(std::string_view word) const;

    void reserve(size_t words, size_t textBytes);
    /// False, changing nothing, when the word is there already.
    bool add(std::string_view word, std::string_view description);
    void remove(std::string_view word);

private:
    /// Offsets into `_text`.
    struct Entry {
        std::uint32_t word;
        std::uint32_t description;
        std::uint32_t end;
    };
    static constexpr std::uint32_t vacant = UINT32_MAX;

    /// The slot that holds the word's entry, or the vacant one where it would go.
    size_t slotOf(std::string_view wanted) const;
    void rehash(size_t words);

    std::string _text;
    std::vector<Entry> _entries;
    /// An open-addressed hash table of indexes into `_entries`, never more than half full.
    std::vector<std::uint32_t> _slots{vacant};
};

} // namespace lt
