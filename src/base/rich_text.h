#pragma once

#include "base/color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Our inline tags: <b>, <u>, <color=#rrggbb>, <align=left|center|right> and <link=id>, each with its closing tag;
// <alpha=#aa>, which holds until the next one; and <lt>, a literal "<". Anything else is shown as it stands.
namespace lt {

enum class TextAlign { left, center, right };

struct TextFormat {
    bool bold = false;
    bool underline = false;
    std::optional<Color> color;
    float alpha = 1;
    std::optional<TextAlign> align;
    std::optional<std::string> link;

    bool operator==(const TextFormat&) const = default;
};

struct RichText {
    /// Bytes `begin` to `end` of `plain`.
    struct Span {
        size_t begin = 0;
        size_t end = 0;
        TextFormat format;
    };

    std::string plain;       ///< valid UTF-8, without the tags
    std::vector<Span> spans; ///< in order, covering `plain`
};

RichText parseRichText(std::string_view tagged);

/// Every text from outside (names, chat, descriptions) passes through here once on its way into a label.
std::string escapeRichText(std::string_view text);

} // namespace lt
