/*
 * Lists the save slots and starts or resumes a game from the one picked. The list is built by
 * loading each slot in turn into the shared core, writing its summary, and then restoring the
 * previous game and selection. Picking a slot selects it for good: an empty one leads to the game
 * settings, a filled one to a question between resuming and the settings.
 */
#include "menus/menu_slot_save.h"

#include "base/unicode.h"
#include "flow/turns/server_controller.h"
#include "flow/turns/tick_controller.h"
#include "menus/choice_texts.h"
#include "menus/menu_controller.h"
#include "menus/menu_game_settings.h"
#include "menus/menu_main.h"
#include "model/config/core_config_controller.h"
#include "text/localization_text.h"
#include "text/rich_tags_text.h"
#include "ui/dialogs/ask_panel.h"
#include "ui/widgets/buttons.h"

#include <fmt/core.h>

namespace lt {
namespace {

using Texts = LocalizationText;

// With the default separator, "Time" and "5" give "Time: 5" with the value in bold; a line break
// puts the value under its name.
std::string entry(const std::string& name, const std::string& value, std::string_view separator = " ") {
    return fmt::format("{}:{}{}", name, separator, RichTagsText::TagBold(value));
}

std::string playersOf(const Game& game) {
    std::vector<std::string> names;
    // Names are escaped before the tag is added, so markup typed into a name shows as plain text
    // while the underline still works. Two players give "2 (Ann, Bob)".
    for (const Player& player : game.players.playerslist)
        names.push_back(RichTagsText::TagUnderline(escapeRichText(player.pname)));
    return fmt::format("{} ({})", names.size(), join(names, ", "));
}

/// Of the current game, which was loaded from the selected slot.
std::string summary(const CoreController& core) {
    const GameSettings& settings = core.game.gameSettings;
    // The dates come from the slot's own record, the rest from the loaded game, so the slot must
    // still be the selected one.
    const SaveController::Slot slot = core.saveController.GameTryLoadSlot();
    std::vector<std::string> lines{
        RichTagsText::TagAlignCenter(
            RichTagsText::TagBold(toUpper(Texts::index2_1()) + (settings.diagonal ? "+" : ""))),
        entry(Texts::index35_8(), fmt::format("{}%", core.scoreController.PercentCompleted())),
        entry(Texts::index35_3_0(), boardSizeText(settings.fieldsize)),
        entry(Texts::index35_2_0(), TickController::GetTimeFormat(settings.timer)),
        entry(Texts::index35_0(), escapeRichText(settings.firstword)),
    };
    if (settings.diagonal)
        lines.push_back(entry(Texts::index35_9(), Texts::index2()));
    lines.push_back(entry(Texts::index35_1_0(), playersOf(core.game)));
    lines.push_back(entry(Texts::index35_7_0(), escapeRichText(slot.begindate), "\n"));
    lines.push_back(entry(Texts::index35_7(), escapeRichText(slot.lastdate), "\n"));
    return join(lines, "\n");
}

std::string kindText(GameType type) {
    if (type == GameType::single)
        return Texts::index17();
    return type == GameType::friends ? Texts::index17_1() : "";
}

} // namespace

void MenuSlotSave::ActionShowPanel() {
    MonoPanel::ActionShowPanel();
    SetSlots();
}

void MenuSlotSave::ActionBack() {
    ActionHidePanel();
    menuController->ShowMenuMain();
}

void MenuSlotSave::SetSlots() {
    sign->setText(Texts::index3_3_2() + "\n" + kindText(menuController->menuMain->gameSettings.gametype));
    destroyNodes(listitem);

    // A slot is read by selecting it and loading its game.
    CoreController& core = CoreController::CoreBuild();
    // Loading a slot overwrites core.game, so the game is copied here and put back after the loop,
    // along with the selected slot. Returning early between the two would leave the last slot read
    // in their place.
    Game current = core.game;
    const int selected = core.saveController.SlotSelected;
    for (int slot = 0; slot < CoreConfigController::limitslotsave; ++slot)
        addSlot(slot);
    core.saveController.SlotSelected = selected;
    core.game = std::move(current);
}

void MenuSlotSave::addSlot(int slot) {
    CoreController& core = CoreController::CoreBuild();
    core.saveController.SlotSelected = slot;
    const bool saved = core.saveController.GameTryLoadState();

    button_menu& item = *listitem.emplace_back(pref_item.instantiate(*content));
    item.node().name += std::to_string(slot);
    item.BGLogo->node().setActive(!saved);
    if (saved) {
        item.Label->setAlign(TextAlign::left);
        item.Label->setText(summary(core));
        item.BG->setColor(core.game.gameSettings.diagonal ? ColorController::SlotFullExt
                                                          : ColorController::SlotFullClassic);
    } else {
        item.Label->setText(Texts::index3_3_4());
        item.BG->setColor(ColorController::SlotEmpty);
    }
    // SetSlots restores the earlier selection when it is done, so the handler carries its own slot
    // number and whether that slot held a game.
    SetButton(item.button(), [this, slot, saved] { chooseSlot(slot, saved); });
}

void MenuSlotSave::chooseSlot(int slot, bool saved) {
    CoreController::CoreBuild().saveController.SlotSelected = slot;
    if (!saved) {
        menuController->menuGameSettings->ActionShowPanel();
        return;
    }
    const auto respond = [this](int answer) {
        // Answer 0 is the first caption in the list below.
        if (answer == 0)
            continueGame();
        else
            menuController->menuGameSettings->ActionShowPanel();
    };
    AskPanel::Build()->MakeAskPanel({.title = Texts::index3_2(),
                                     .answers = {Texts::index2_1(), Texts::index2_4()},
                                     .canceledBG = true,
                                     .response = respond});
}

void MenuSlotSave::continueGame() {
    // The game shown in the list was dropped again after its summary was made, so it is loaded
    // anew. If that fails, the list is rebuilt to show what the slots now hold.
    if (CoreController::CoreBuild().saveController.GameTryLoadState())
        ServerController::Build()->RunGame();
    else
        SetSlots();
}

} // namespace lt
