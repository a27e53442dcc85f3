/*
 * Keeps one text input for each local player and hands accepted names to the configuration.
 * MakeNameEdit binds each input to its index, which is also the player's index in playersname, so
 * the two lists must stay in step. While the user types, line breaks are removed; when the edit
 * ends, the name is taken or refused.
 */
#include "menus/settings/menu_name_edit.h"

#include "base/unicode.h"
#include "engine/controls/scroll_view.h"
#include "text/localization_text.h"
#include "ui/messages/popup_message.h"
#include "ui/panels/mono_action.h"
#include "ui/widgets/my_input_field.h"

#include <algorithm>
#include <fmt/core.h>

namespace lt {

void MenuNameEdit::MakeNameEdit() {
    constexpr int longestName = 15;
    showList(false); // ends an edit while its input is still listed
    destroyNodes(prefPlayerNamescorelist);
    for (int index = 0; index < options::playerCounts.back(); ++index) {
        MyInputField& field = *prefPlayerNamescorelist.emplace_back(prefPlayerNamenputField.instantiate(*Container));
        field.AboveReplaceLocallization(fmt::format("{} {}", LocalizationText::index40_14(), index + 1));
        TextInput& input = *field.tMP_InputField;
        input.node().name += std::to_string(index);
        input.characterLimit = longestName;
        // Filling the input without notifying keeps the edit handlers for the user's own changes.
        input.setTextWithoutNotify(coreConfigController.configSystem.playersname.at(index));
        MonoAction::SetInputField(
            input, [this, index](const std::string&) { ActionOnEndEditNames(index); },
            [this, index](const std::string&) { ActionOnEditNames(index); });
    }
}

void MenuNameEdit::VisibleList() {
    // Enough of them to see what unfolded, even when the button stood at the foot of the list.
    constexpr size_t inSight = 3;
    showList(!Container->activeSelf());
    if (Container->activeSelf() && prefPlayerNamescorelist.size() >= inSight)
        ScrollView::revealWhenPlaced(prefPlayerNamescorelist[inSight - 1]->node());
}

void MenuNameEdit::showList(bool shown) {
    ChangeInfo->setActive(shown);
    Container->setActive(shown);
}

void MenuNameEdit::ActionOnEditNames(int index) {
    TextInput& input = *prefPlayerNamescorelist.at(index)->tMP_InputField;
    if (input.text().find('\n') != std::string::npos)
        input.setTextWithoutNotify(replaceAll(input.text(), "\n", ""));
}

void MenuNameEdit::ActionOnEndEditNames(int index) {
    TextInput& input = *prefPlayerNamescorelist.at(index)->tMP_InputField;
    std::vector<std::string>& names = coreConfigController.configSystem.playersname;
    // An unchanged name is left out first, since the count below would find the player's own entry
    // and report a duplicate. With names "A" and "B", entering " B " for index 0 is trimmed to
    // "B", found once and refused.
    if (const std::string name = trimmed(input.text()); !name.empty() && name != names.at(index)) {
        if (std::ranges::count(names, name) > 0) {
            PopupMessage::Build()->SetTextFast(LocalizationText::index40_15(), ColorController::Popup1);
        } else {
            coreConfigController.ChooseName(index, name);
        }
    }
    // Runs in every case, so an empty or refused entry gives way to the stored name.
    input.setTextWithoutNotify(names.at(index));
}

} // namespace lt
