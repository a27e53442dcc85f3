#include "menus/info/panel_eula_pp.h"

#include "base/environment.h"
#include "base/unicode.h"
#include "engine/controls/scroll_view.h"
#include "engine/graphics/label.h"
#include "text/language.h"

#include <algorithm>

namespace lt {
namespace {

/// A file holds the Russian text, this line, and the English text.
constexpr std::string_view divider = "\n<align=center>* * *</align>\n";

std::string displayLanguageFirst(const std::string& text) {
    std::vector<std::string> versions = split(text, divider);
    if (Language::selectlang != 0)
        std::ranges::reverse(versions);
    for (std::string& version : versions)
        version = "\n" + trimmed(version) + "\n";
    return trimmed(join(versions, divider));
}

} // namespace

void PanelEULA_PP::awake() {
    MonoPanel::awake();
    mytxtEULA = readAsset("EULA_PP/EULA.txt");
    mytxtPP = readAsset("EULA_PP/PP.txt");
}

void PanelEULA_PP::ShowEULA() {
    show(Language::localization({"Соглашение", "Licence agreement"}), mytxtEULA);
}

void PanelEULA_PP::ShowPP() {
    show(Language::localization({"Конфиденциальность", "Privacy policy"}), mytxtPP);
}

void PanelEULA_PP::show(const std::string& heading, const std::string& text) {
    ActionShowPanel();
    title->setText(heading);
    Text->setText(displayLanguageFirst(text));
    scrollRect->content->setAnchoredPosition({});
}

void PanelEULA_PP::ActionBack() {
    ActionHidePanel();
    Text->setText({});
}

} // namespace lt
