/*
 * Reads both legal texts when the panel awakes, puts the operator's contact into them, and shows
 * one of them on request. The version in the display language is moved to the front at each show,
 * so a change of language needs no new reading.
 */
#include "menus/info/panel_eula_pp.h"

#include "base/environment.h"
#include "base/installation.h"
#include "base/legal_text.h"
#include "base/rich_text.h"
#include "base/unicode.h"
#include "engine/controls/scroll_view.h"
#include "engine/graphics/label.h"
#include "text/language.h"
#include "text/localization_text.h"

#include <algorithm>

namespace lt {
namespace {

/// A file holds the Russian text, this line, and the English text.
constexpr std::string_view divider = "\n<align=center>* * *</align>\n";

/// The page's title names the text already, so the text's own heading goes when it says the same.
std::string withoutHeading(const std::string& text, const std::string& heading) {
    // Without a line break `end` is npos: the whole text counts as the heading, and a match leaves
    // nothing.
    const size_t end = text.find('\n');
    if (parseRichText(text.substr(0, end)).plain != heading)
        return text;
    return end == std::string::npos ? std::string{} : text.substr(end);
}

std::string displayLanguageFirst(const std::string& text, const std::string& heading) {
    std::vector<std::string> versions = split(text, divider);
    if (Language::selectlang != 0)
        std::ranges::reverse(versions);
    // Together with the divider's own line breaks, these leave a blank line on each side of it.
    for (std::string& version : versions)
        version = "\n" + trimmed(version) + "\n";
    // The inner trim brings the heading to the first line, where withoutHeading looks. The second
    // version keeps its own heading.
    return trimmed(withoutHeading(trimmed(join(versions, divider)), heading));
}

} // namespace

void PanelEULA_PP::awake() {
    MonoPanel::awake();
    // Escaped, because the texts are shown as rich text.
    const std::string contact = escapeRichText(installation().operator_contact);
    mytxtEULA = withContact(readAsset("EULA_PP/EULA.txt"), contact);
    mytxtPP = withContact(readAsset("EULA_PP/PP.txt"), contact);
}

void PanelEULA_PP::ShowEULA() {
    show(LocalizationText::index206_0(), mytxtEULA);
}

void PanelEULA_PP::ShowPP() {
    show(LocalizationText::index206_1(), mytxtPP);
}

void PanelEULA_PP::show(const std::string& heading, const std::string& text) {
    ActionShowPanel();
    title->setText(heading);
    Text->setText(displayLanguageFirst(text, heading));
    scrollRect->content->setAnchoredPosition({});
}

void PanelEULA_PP::ActionBack() {
    ActionHidePanel();
    Text->setText({});
}

} // namespace lt
