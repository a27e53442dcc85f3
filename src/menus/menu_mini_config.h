#pragma once

#include "ui/panels/mono_panel.h"

namespace lt {

class MenuController;
class MyDropdown;

/// The in-game menu. The button bar decides which of its buttons are shown (through their nodes) and usable.
class MenuMiniConfig : public MonoPanel {
public:
    Ref<MenuController> menuController;
    Ref<Button> Button_exittomainmenu;
    Ref<Button> Button_skipturn;
    Ref<Button> button_playagain;
    Ref<Button> button_cancelturn;
    Ref<Button> Button_history;
    Ref<Toggle> ToggleTypeInsert;
    Ref<Toggle> ToggleBgField;
    Ref<Toggle> ToggleLines;
    Ref<MyDropdown> SelectMarker;

    void ActionShowPanel() override;
    void ActionBack() override { ActionHidePanel(); }
    /// Binds the controls and applies the board's layers. The board must be set up.
    void SetConfig();

    void ActionExit();
    void ActionSkipTurn();
    void ActionCancelWord();
    void ActionHistory();
    void ActionPlayAgain();
    void ActionSetTypeInsert(bool on);
    void ActionSetBgField(bool on);
    void ActionSetLineField(bool on);
    void ActionSelectMarker(int index);

private:
    void bindMarkers();
    void leaveGame();
};

} // namespace lt
