/*
 * Lays out the game screen's column and shows robots' remarks in bubbles. Banner events and a
 * resized window all lead to clearBanner, which shifts the panels' top edge and then calls
 * ReMakeGui to share out the height again. ReMakeGui works from the bottom up: buttons, board,
 * middle bar, then the players strip and short history.
 */
#include "flow/screen/gui_controller.h"

#include "base/log.h"
#include "base/random.h"
#include "board/keyboard/alpha_controller.h"
#include "coins/ads/banner_ad_controller.h"
#include "engine/scene/scene.h"
#include "flow/parts.h"
#include "flow/screen/panel_safe_area.h"
#include "ui/messages/popup_message_cloud.h"

namespace lt {

using namespace parts;

void GUIController::awake() {
    Instance = this;
    guicanvas = canvas;
}

void GUIController::start() {
    listen(BannerAdController::BannerAdIsLoadedCall, [this] { BannerAdCallLoaded(); });
    listen(BannerAdController::BannerAdIsDestroyCall, [this] { BannerAdCallDestroy(); });
    screensize = canvas->frame().rect;
    // The order matters: the new screen size and safe area come first, because clearBanner then
    // lays everything out from the sizes they leave.
    listen(scene().resized, [this] {
        screensize = canvas->frame().rect;
        panelSafeArea->UpdateSafeArea(true);
        clearBanner();
    });
}

void GUIController::ReMakeGui() {
    Node& state = *gUITopBarLayerController->panel_state;
    Node& middleBar = *gUITopBarLayerController->MiddleBar;
    Node& boardLayer = *field->FieldLayer;
    const Vec2 column = state.parent()->size();
    const float barHeight = actionGUIButton->panel->size().y;
    const float middleHeight = middleBar.size().y;

    // Offers the board what is left after the buttons, one badge's height and twice the middle
    // bar. For a column of 1000, with 100, 80 and 40 for these, that is 740.
    boardLayer.setSize({column.x, column.y - (strip().prefitem.size.y + barHeight + 2 * middleHeight)});
    field->Rescale();
    // Reads the layer's height again, since Rescale may have changed it. If 600 of those 740
    // remain, the middle bar stands at 700 and the state panel gets 1000 - 700 - 40 = 260; with
    // all 740 it gets 120.
    const float boardTop = barHeight + boardLayer.size().y;
    middleBar.setAnchoredPosition({0, boardTop});
    state.setHeight(column.y - boardTop - middleHeight);

    alphaController->Rescale();
    strip().RePlaceGUIPlayers();
    history().ShowShortPanelWordList();
}

void GUIController::BannerAdCallLoaded() {
    logLine("banner BannerAdCallLoaded");
    clearBanner();
}

void GUIController::BannerAdCallDestroy() {
    logLine("banner BannerAdCallDestroy");
    clearBanner();
}

void GUIController::clearBanner() {
    // The height is negated because a negative offset moves the top edge down. It must be in place
    // before ReMakeGui measures the column.
    panelSafeArea->OffsetAds(-BannerAdController::Instance->GetHeightOffsetBannerDpToPx());
    ReMakeGui();
}

void GUIController::ViewMotivationMessage(const Player& mover) const {
    constexpr int oneChanceIn = 4;
    constexpr int firstRobot = 1;
    // The draw comes last and lets one word in four through, in single games with these messages
    // switched on.
    if (!configuration().motivationmessage || !gameIs(GameType::single) || randomInt(1, oneChanceIn) != 1)
        return;
    const bool robotPlayed = mover.playertype == PlayerType::npc;
    const auto texts = robotPlayed ? LocalizationText::index101_1() : LocalizationText::index101();
    // Both bounds of the draw can come up, hence size - 1; the list of texts must not be empty. A
    // robot boasts at its own seat, while praise for a person comes from seat 1.
    showBubble(texts[randomInt(0, static_cast<int>(texts.size()) - 1)], robotPlayed ? mover.index : firstRobot, true);
}

void GUIController::showBubble(const std::string& text, int seat, bool destroyafter) const {
    if (const Ref<GUIPlayer> badge = strip().GetPlayerByIndex(seat))
        PopupMessageCloud::Instance->SetNetMessage(text, *badge, *gUITopBarLayerController->panel_state,
                                                   ColorController::Popup1, destroyafter);
}

} // namespace lt
