/*
 * Keeps words in insertion order and finds them through a hash table of entry indexes with linear
 * probing. Lookup, add and remove all go through slotOf, which ends only because the table keeps a
 * vacant slot. Whatever shifts the indexes or resizes the table has to rebuild it with rehash.
 */
#include "model/dictionary/word_map.h"

#include <bit>

namespace lt {

std::string_view WordMap::word(size_t index) const {
    return {_text.data() + _entries[index].word, _text.data() + _entries[index].description};
}

std::string_view WordMap::description(size_t index) const {
    return {_text.data() + _entries[index].description, _text.data() + _entries[index].end};
}

std::optional<std::string_view> WordMap::find(std::string_view word) const {
    const std::uint32_t index = _slots[slotOf(word)];
    return index == vacant ? std::nullopt : std::optional(description(index));
}

void WordMap::reserve(size_t words, size_t textBytes) {
    _text.reserve(textBytes);
    _entries.reserve(words);
    rehash(std::max(words, size()));
}

bool WordMap::add(std::string_view word, std::string_view description) {
    // Must come before the slot is looked up, because rehash replaces the table that the reference
    // points into. With 2 entries in 4 slots, 6 > 4, so the table grows to bit_ceil(6) = 8.
    if (2 * (size() + 1) > _slots.size())
        rehash(size() + 1);
    std::uint32_t& slot = _slots[slotOf(word)];
    if (slot != vacant)
        return false;
    const auto append = [this](std::string_view text) { return static_cast<std::uint32_t>(_text.append(text).size()); };
    slot = static_cast<std::uint32_t>(size());
    // Braces evaluate left to right, so the offsets come out in order: adding "cat" and "pet" to
    // an empty map gives 0, 3, 6.
    _entries.push_back({static_cast<std::uint32_t>(_text.size()), append(word), append(description)});
    return true;
}

void WordMap::remove(std::string_view word) {
    const std::uint32_t index = _slots[slotOf(word)];
    if (index == vacant)
        return;
    _entries.erase(_entries.begin() + index);
    // Erasing moves every later entry down by one, so the stored indexes are stale until this
    // rebuild. The removed text stays in the block.
    rehash(size());
}

size_t WordMap::slotOf(std::string_view wanted) const {
    const size_t wrap = _slots.size() - 1;
    size_t slot = std::hash<std::string_view>{}(wanted)&wrap;
    while (_slots[slot] != vacant && word(_slots[slot]) != wanted)
        slot = (slot + 1) & wrap;
    return slot;
}

void WordMap::rehash(size_t words) {
    _slots.assign(std::bit_ceil(2 * words), vacant);
    for (std::uint32_t index = 0; index < size(); ++index)
        _slots[slotOf(word(index))] = index;
}

} // namespace lt
