#pragma once

#include "engine/scene/node.h"
#include "model/config/core_config_controller.h"
#include "model/core_controller.h"

namespace lt {

class ActionGUIButton;
class AlphaController;
class Field;
class GUITopBarLayerController;
class HandOfFate;
class PanelSafeArea;

/// Knows the parts of the game screen and shares the column's height between them.
class GUIController : public Component {
public:
    static inline Ref<GUIController> Instance;
    static Ref<GUIController> Build() { return Instance; }

    static inline Ref<Node> guicanvas;
    /// The canvas's own rectangle, in canvas units; it follows the window.
    static inline Rect screensize;

    CoreController& coreController = CoreController::CoreBuild();
    CoreConfigController& coreConfigController = CoreConfigController::CoreBuild();
    Ref<Node> canvas;
    Ref<Node> PaddingLayer; ///< the playing area, which the full history covers
    Ref<PanelSafeArea> panelSafeArea;
    Ref<ActionGUIButton> actionGUIButton;
    Ref<GUITopBarLayerController> gUITopBarLayerController;
    Ref<Field> field;
    Ref<AlphaController> alphaController;
    Ref<HandOfFate> handOfFate;

    /// The board takes all the room it can use; what it leaves goes to the history.
    void ReMakeGui();
    void MakeGameGUI() { ReMakeGui(); }
    void BannerAdCallLoaded();
    void BannerAdCallDestroy();

    /// Now and then a robot praises the word just played, or boasts of its own.
    /// After a word of `mover`'s that the game goes on from.
    void ViewMotivationMessage(const Player& mover) const;
    /// A speech bubble with rich text at a seat's badge; nothing for a seat without one.
    void showBubble(const std::string& text, int seat, bool destroyafter) const;

protected:
    void awake() override;
    void start() override;

private:
    void clearBanner();
};

} // namespace lt
