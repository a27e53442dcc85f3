/*
 * Splits the text at empty lines, fills in or drops the blocks that hold the placeholder, and
 * joins the rest, so that a dropped block leaves no double gap.
 */
#include "base/legal_text.h"

#include "base/unicode.h"

namespace lt {

std::string withContact(std::string_view text, std::string_view contact) {
    constexpr std::string_view placeholder = "{contact}";
    std::vector<std::string> kept;
    for (std::string& block : split(text, "\n\n")) {
        if (block.find(placeholder) == std::string::npos)
            kept.push_back(std::move(block));
        else if (!contact.empty())
            kept.push_back(replaceAll(block, placeholder, contact));
    }
    return join(kept, "\n\n");
}

} // namespace lt
