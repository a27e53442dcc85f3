/*
 * Builds the explanation of a word as rich text and hands it to AskPanel, which shows it as a
 * message. An entry of the game gets a centred heading that names its player, above the word and
 * its dictionary description. Plain text is escaped on its way in, so that names and descriptions
 * are not read as tags.
 */
#include "menus/info/panel_word_info.h"

#include "base/unicode.h"
#include "model/config/core_config_controller.h"
#include "model/core_controller.h"
#include "text/localization_text.h"
#include "text/rich_tags_text.h"
#include "ui/dialogs/ask_panel.h"
#include "ui/labels/rich_link_detector.h"

namespace lt {
namespace {

/// Plain text.
std::string headingOf(const ComposedWord& word) {
    // Index -1 has a fixed heading of its own; any other index without a player gives an empty
    // one.
    if (word.PlayerIndex == -1)
        return LocalizationText::index3_11() + "\n\n";
    const Player* player = CoreController::CoreBuild().playersController.GetPlayerByIndex(word.PlayerIndex);
    return player ? player->pname + "\n\n" : "";
}

} // namespace

void PanelWordInfo::awake() {
    MonoPanel::awake();
    Instance = this;
}

std::string PanelWordInfo::describe(const std::string& word) {
    const std::string title = RichTagsText::TagBold(
        escapeRichText(word) + CoreConfigController::CoreBuild().ShowLenghtWord(letterCount(word)));
    const std::string description = CoreController::CoreBuild().wordController.getDictWord(word);
    return description.empty() ? title : title + "\n\n" + escapeRichText(description);
}

AskItems& PanelWordInfo::ShowWordInfo(const std::string& text) {
    return AskPanel::Build()->MakeAskPanel("info", text, LocalizationText::index2_5(), true);
}

void PanelWordInfo::ShowWordInfo(const ComposedWord& word) {
    const std::string heading = headingOf(word);
    const std::string body = word.composetype == ComposeWordType::skip
                                 ? RichTagsText::TagAlignCenter(LocalizationText::index3_6_0())
                                 : describe(word.word);
    const AskItems& message = ShowWordInfo(RichTagsText::TagAlignCenter(escapeRichText(heading)) + body);
    // The detector takes the heading unescaped, and getOrAdd reuses one that the label already has
    // instead of adding a second.
    message.Label->node().getOrAdd<RichLinkDetector>().namepanel = heading;
}

void PanelWordInfo::ShowWordInfo(const ComposedWord* word) {
    if (word)
        ShowWordInfo(*word);
    else
        ShowWordInfo(std::string());
}

} // namespace lt
