/*
 * Turns tagged text into plain text and the spans of format that cover it, in one pass. The text
 * is cut into tags, which change the running format, and literal pieces, which are appended under
 * it. Each opening tag saves the format from before it, and its closing tag takes its own
 * attribute back from there. A tag that is refused falls through to the literal text.
 */
#include "base/rich_text.h"

#include "base/unicode.h"

#include <map>

namespace lt {
namespace {

std::optional<TextAlign> parseAlign(std::string_view name) {
    if (name == "left")
        return TextAlign::left;
    if (name == "center")
        return TextAlign::center;
    return name == "right" ? std::optional(TextAlign::right) : std::nullopt;
}

class Parser {
public:
    RichText parse(std::string_view text) {
        while (!text.empty()) {
            // The search starts after the current character. In `<b<u>` it meets another `<`
            // first, so `<b` becomes literal and `<u>` is still read as a tag.
            const size_t next = text.find_first_of("<>", 1);
            const bool tagShaped = text[0] == '<' && next != std::string_view::npos && text[next] == '>';
            if (tagShaped && apply(text.substr(1, next - 1))) {
                text.remove_prefix(next + 1);
                continue;
            }
            // Starting at 1 makes the piece at least one byte long, so the loop moves on even when
            // the text begins with a refused tag.
            const auto literal = text.substr(0, text.find('<', 1));
            append(literal);
            text.remove_prefix(literal.size());
        }
        return std::move(_result);
    }

private:
    void append(std::string_view text) {
        const size_t begin = _result.plain.size();
        _result.plain += text;
        // A span starts only when text arrives under a new format: `<b></b>` leaves none, and
        // `<lt>` inside a word does not split it.
        if (_result.spans.empty() || _result.spans.back().format != _format)
            _result.spans.push_back({begin, begin, _format});
        _result.spans.back().end = _result.plain.size();
    }

    bool apply(std::string_view tag) {
        if (tag == "lt") {
            append("<");
            return true;
        }
        if (tag.starts_with('/'))
            return close(tag.substr(1));
        const size_t equals = tag.find('=');
        const TextFormat before = _format;
        if (!(equals == std::string_view::npos ? setFlag(tag)
                                               : setValue(tag.substr(0, equals), tag.substr(equals + 1))))
            return false;
        // Without an equals sign `substr` gives the whole tag, so `<b>` is filed under "b", and
        // `<align=left>` under "align".
        _open[tag.substr(0, equals)].push_back(before);
        return true;
    }

    bool setFlag(std::string_view name) {
        _format.bold |= name == "b";
        _format.underline |= name == "u";
        return name == "b" || name == "u";
    }

    bool setValue(std::string_view name, std::string_view value) {
        if (name == "link")
            _format.link = value;
        else if (const auto color = Color::parse(value); color && name == "color")
            _format.color = color;
        else if (const auto align = parseAlign(value); align && name == "align")
            _format.align = align;
        else if (name == "alpha" && value.size() == 3 && value[0] == '#')
            return setAlpha(value.substr(1));
        else
            return false;
        return true;
    }

    // Borrows the colour parser for the two digits: `80` is read as `#00000080`, and only its
    // alpha is kept.
    bool setAlpha(std::string_view digits) {
        const auto color = Color::parse("#000000" + std::string(digits));
        if (color)
            _format.alpha = color->a;
        return color.has_value();
    }

    /// Restores only what the tag set, so that tags may overlap.
    bool close(std::string_view name) {
        std::vector<TextFormat>& opened = _open[name];
        if (opened.empty())
            return false;
        // In `<b>x<u>y</b>z</u>`, the `</b>` resets bold alone, so z stays underlined.
        const TextFormat& before = opened.back();
        if (name == "b")
            _format.bold = before.bold;
        else if (name == "u")
            _format.underline = before.underline;
        else if (name == "color")
            _format.color = before.color;
        else if (name == "align")
            _format.align = before.align;
        else if (name == "link")
            _format.link = before.link;
        else
            _format.alpha = before.alpha;
        // `before` refers into this list, so the entry may go only after its last use.
        opened.pop_back();
        return true;
    }

    RichText _result;
    TextFormat _format;
    std::map<std::string_view, std::vector<TextFormat>> _open;
};

} // namespace

RichText parseRichText(std::string_view tagged) {
    // The temporary string lives until the call ends, as it must: the keys of `_open` are views
    // into it.
    return Parser().parse(validUtf8(tagged));
}

std::string escapeRichText(std::string_view text) {
    return replaceAll(text, "<", "<lt>");
}

} // namespace lt
