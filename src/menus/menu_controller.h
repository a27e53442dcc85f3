#pragma once

#include "ui/panels/mono_panel.h"

namespace lt {

class BlockTimerPanel;
class GUIController;
class MenuConfigSystem;
class MenuGameLayer;
class MenuGameSettings;
class MenuMain;
class MenuMiniConfig;
class MenuOnline;
class MenuOnlineLogin;
class MenuScores;
class MenuShop;
class MenuSlotSave;
class PanelEULA_PP;
class PanelFortuna;
class PanelWordInfo;
class PopupMessageChat;

/// The hub: it knows every panel, and moves between the main menu, the lobby and the game.
/// Every move closes the open question, so ask after moving.
class MenuController : public MonoPanel {
public:
    static inline Ref<MenuController> Instance;
    static Ref<MenuController> Build() { return Instance; }

    Ref<GUIController> gUIController;
    Ref<MenuShop> menuShop;
    Ref<MenuConfigSystem> menuConfigSystem;
    Ref<MenuMain> menuMain;
    Ref<MenuOnline> menuOnline;
    Ref<MenuOnlineLogin> menuOnlineLogin;
    Ref<MenuMiniConfig> menuMiniConfig;
    Ref<MenuGameLayer> menuGameLayer;
    Ref<MenuGameSettings> menuGameSettings;
    Ref<MenuScores> menuScores;
    Ref<MenuSlotSave> menuSlotSave;
    Ref<PanelEULA_PP> panelEULA_PP;
    Ref<PanelWordInfo> panelWordInfo;
    Ref<PopupMessageChat> popupMessageChat;
    Ref<PanelFortuna> panelFortuna;
    Ref<BlockTimerPanel> blockTimerPanel;

    /// Closes all that can lie over the three places, also a result table that is yet to open.
    void HideAnyPanels();
    /// Also empties the current game.
    void ShowMenuMain();
    /// The lobby lies over the main menu.
    void ShowMenuOnline();
    void ShowGameLayer();
    /// The first move: until now every panel has been active.
    void WaitStart();

protected:
    void awake() override;

private:
    std::vector<MonoPanel*> fadingOverlays() const;
    /// What the game screen leaves: the textures of its pictures, and the heap that it freed.
    void releaseSpareOnceSettled();
};

} // namespace lt
