/*
 * Builds tagged rich text by one shared helper, so tag syntax lives in one place. The methods hold
 * no state, and nested calls give nested tags. Most take text that is already rich and leave it
 * unescaped; only the link method escapes its input.
 */
#include "text/rich_tags_text.h"

#include "base/rich_text.h"
#include "base/unicode.h"
#include "model/config/core_config_controller.h"

#include <fmt/core.h>

namespace lt {
namespace {

// The value joins the tag's name by "=" only when given: "Hi" with "align" and "center" gives
// "<align=center>Hi</align>", and with "b" alone "<b>Hi</b>".
std::string wrap(std::string_view text, std::string_view tag, std::string_view value = {}) {
    if (text.empty())
        return {};
    return fmt::format("<{0}{1}{2}>{3}</{0}>", tag, value.empty() ? "" : "=", value, text);
}

} // namespace

std::string RichTagsText::TagBold(std::string_view str) {
    return wrap(str, "b");
}

std::string RichTagsText::TagUnderline(std::string_view str) {
    return wrap(str, "u");
}

std::string RichTagsText::TagAlignCenter(std::string_view str) {
    return wrap(str, "align", "center");
}

std::string RichTagsText::TagAlignLeft(std::string_view str) {
    return wrap(str, "align", "left");
}

std::string RichTagsText::TagColor(std::string_view str, std::string_view hex, bool iscolor) {
    return iscolor ? wrap(str, "color", hex) : std::string(str);
}

std::string RichTagsText::TagLinkExt(std::string_view str) {
    if (str.empty())
        return {};
    // The letters are counted in the raw word, so what escaping adds never changes the length.
    const std::string shown = escapeRichText(str) + CoreConfigController::CoreBuild().ShowLenghtWord(letterCount(str));
    // A link's id cannot hold angle brackets, and no word has them.
    return str.find_first_of("<>") == std::string_view::npos ? wrap(shown, "link", str) : shown;
}

} // namespace lt
