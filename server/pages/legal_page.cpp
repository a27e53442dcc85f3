/*
 * Converts a legal text with simple marks into HTML. legalHtml() picks the language's version and
 * cuts it into blocks at empty lines, and card() turns each block after the heading into a
 * section. The contact is put in last, so it is not read as marks.
 */
#include "server/pages/legal_page.h"

#include "base/legal_text.h"
#include "base/unicode.h"
#include "server/pages/layout.h"

#include <fmt/core.h>

namespace lt::server {
namespace {

/// Bold is the only tag that the legal texts use.
std::string withTags(std::string_view line) {
    // Everything is escaped first and only the bold tags are restored, so any other tag shows up
    // as text. The other order would escape the bold as well.
    return replaceAll(replaceAll(escapeHtml(line), "&lt;b&gt;", "<b>"), "&lt;/b&gt;", "</b>");
}

std::string withoutBold(std::string_view line) {
    return replaceAll(replaceAll(line, "<b>", ""), "</b>", "");
}

std::string card(const std::string& block) {
    std::string html = "<section class=\"card\">\n";
    bool inList = false;
    const std::vector<std::string> lines = split(block, "\n");
    for (size_t at = 0; at < lines.size(); ++at) {
        const std::string& line = lines[at];
        const bool item = line.starts_with("• ");
        // A list opens or closes only where the kind of line changes. A bold heading, two items
        // and a plain line give h2, ul, li, li, the end of ul, then p.
        if (item != inList)
            html += item ? "<ul>\n" : "</ul>\n";
        inList = item;
        if (at == 0 && line.starts_with("<b>") && line.ends_with("</b>"))
            html += fmt::format("<h2>{}</h2>\n", escapeHtml(withoutBold(line)));
        else if (item)
            html +=
                fmt::format("<li>{}</li>\n", withTags(std::string_view(line).substr(std::string_view("• ").size())));
        else
            html += fmt::format("<p>{}</p>\n", withTags(line));
    }
    // A block that ends in an item has no later line to close its list.
    return html + (inList ? "</ul>\n" : "") + "</section>\n";
}

} // namespace

std::string legalHtml(std::string_view text, Language language, std::string_view contact) {
    const std::vector<std::string> versions =
        split(withContact(text, contact.empty() ? "" : "{contact}"), legalTextDivider);
    // Russian is the first version and English the last, so a text with a single version serves
    // both.
    const std::string version = trimmed(versions.at(language == Language::russian ? 0 : versions.size() - 1));
    std::vector<std::string> blocks = split(version, "\n\n");
    std::string html = fmt::format("<h1>{}</h1>\n", escapeHtml(withoutBold(blocks.front())));
    for (size_t at = 1; at < blocks.size(); ++at)
        html += card(trimmed(blocks[at]));
    return replaceAll(html, "{contact}", escapeHtml(contact));
}

} // namespace lt::server
