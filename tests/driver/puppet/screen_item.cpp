/*
 * Searches and prints the list of screen items by plain walks over it; an empty screen shows
 * nothing and gives an empty description.
 */
#include "driver/puppet/screen_item.h"

#include <algorithm>
#include <fmt/core.h>

namespace lt {

bool Screen::shows(std::string_view text) const {
    return std::ranges::any_of(items,
                               [&](const ScreenItem& item) { return item.text.find(text) != std::string::npos; });
}

const ScreenItem* Screen::find(std::string_view nameOrText) const {
    // Names are tried across the whole screen first, so an item named "ok" wins even when another
    // that reads "ok" lies above it.
    for (const auto member : {&ScreenItem::name, &ScreenItem::text})
        if (const auto item = std::ranges::find(items.rbegin(), items.rend(), nameOrText, member); item != items.rend())
            return &*item;
    return nullptr;
}

std::string Screen::describe() const {
    std::string lines;
    for (const ScreenItem& item : items)
        lines += fmt::format("  {}: \"{}\"{}\n", item.name, item.text, item.enabled ? "" : " (disabled)");
    return lines;
}

} // namespace lt
