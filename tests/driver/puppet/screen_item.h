#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lt {

/// A label or a control that the player can see.
struct ScreenItem {
    std::string name;
    std::string text;
    std::vector<int> rect; ///< x, y, width and height in pixels from the upper left
    bool enabled = false;  ///< false for a disabled control, and for whatever lies under a dim

    void fields(auto& field) {
        field("name", name);
        field("text", text);
        field("rect", rect);
        field("enabled", enabled);
    }
};

/// What the player sees, bottom first.
struct Screen {
    std::vector<ScreenItem> items;

    /// Whether some item's text contains this one.
    bool shows(std::string_view text) const;
    /// The topmost item with that name, else with that whole text.
    const ScreenItem* find(std::string_view nameOrText) const;
    /// One item a line, for the message of a failed test.
    std::string describe() const;

    void fields(auto& field) { field("items", items); }
};

} // namespace lt
