#pragma once

#include "engine/scene/template.h"
#include "ui/panels/mono_panel.h"

namespace lt {

class button_menu;
class Label;
class MenuController;

/// The save slots of the chosen game type and language.
class MenuSlotSave : public MonoPanel {
public:
    Ref<MenuController> menuController;
    Ref<Label> sign;
    std::vector<Ref<button_menu>> listitem;
    Template<button_menu> pref_item;
    Ref<Node> content;

    void ActionShowPanel() override;
    void ActionBack() override;
    /// Leaves the current game and the selected slot as they are.
    void SetSlots();

private:
    void addSlot(int slot);
    void chooseSlot(int slot, bool saved);
    void continueGame();
};

} // namespace lt
