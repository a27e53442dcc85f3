/*
 * Builds the game screen and wires its parts together. gameScreen first puts the controllers on
 * `services`, then lays the backdrop, the board, the button bar and the top bar under the layer's
 * panel, and hands the finished parts to the GUIController that it returns. The word label and the
 * compass are made in the middle bar, yet the board uses them too, so the Field gets its
 * references only after topBar has run. keyboardLayer comes later, as it needs the controller that
 * gameScreen returned.
 */
#include "screens/game/game_screen.h"

#include "board/feedback/direction_indicator.h"
#include "board/feedback/word_maker.h"
#include "board/field/field.h"
#include "board/keyboard/alpha_controller.h"
#include "engine/layout/layout.h"
#include "engine/scene/scene.h"
#include "flow/actions/action_gui_button.h"
#include "flow/history/gui_composed_word_list.h"
#include "flow/players/gui_players_controller.h"
#include "flow/screen/gui_controller.h"
#include "flow/screen/gui_top_bar_layer_controller.h"
#include "flow/screen/panel_safe_area.h"
#include "flow/turns/game_controller.h"
#include "flow/turns/server_controller.h"
#include "flow/turns/shadow_field.h"
#include "flow/turns/tick_controller.h"
#include "screens/board/board_view.h"
#include "screens/board/compass.h"
#include "screens/board/keyboard.h"
#include "screens/board/word_label.h"
#include "screens/coins/coin_screens.h"
#include "screens/common/common.h"
#include "screens/game/badge.h"
#include "screens/game/history_panel.h"
#include "screens/style.h"
#include "ui/themes/theme_followers.h"
#include "ui/widgets/buttons.h"

namespace lt {
namespace {

using namespace style;

constexpr float topMargin = 24;
constexpr float middleBarHeight = 104;
constexpr float buttonBarHeight = 128;

void playersStrip(Node& state) {
    constexpr float shadowRoom = 8;
    // The strip is 8 taller than a badge, 232 + 8 = 240, so that the badges' shadows have room
    // inside the scrolled area.
    Node& area = state.addChild("ScrollPlayers").band(anchor::top, 0, badgeSize.y + shadowRoom);
    area.add<Image>(Sprite{}, colors::clear);
    auto& strip = area.add<GUIPlayersController>();
    strip.prefitem = badgeTemplate();
    strip.ScrollPlayers = ScrollView::addTo(area, ScrollView::Axis::horizontal);
}

/// A readout as wide as a badge, or, while the short history is hidden because the strip of many players fills the
/// top, as wide as its text on one line, up to twice that. It grows away from its corner.
class ReadoutWidth : public Layout {
public:
    static constexpr float inset = 6;

    Ref<Label> text;
    // While it is set and active, the width stays at one badge; when it is null or inactive, the
    // text decides.
    Ref<Node> history;

    float neededWidth() const override {
        if (!text || (history && history->activeSelf()))
            return badgeSize.x;
        // With a badge width of 168, a text of 100 gives 112 and is raised to 168, one of 200
        // gives 212, and one of 400 gives 412 and is held at 336.
        return std::clamp(text->preferredWidth() + 2 * inset, badgeSize.x, 2 * badgeSize.x);
    }
    // This layout decides the width alone, so it answers the height that the node already has.
    float neededHeight(float) const override { return node().size().y; }

protected:
    // The label is stretched over the node by its anchors, so there is nothing to place.
    void arrange(Vec2) override {}
};

struct Readout {
    Button& button;
    Label& text;
    ReadoutWidth& width;
};

/// A text under one of the outer badges. An edged theme's text is always dark, so there it gets a light plate.
Readout readout(Node& state, const std::string& name, const std::string& textName, Vec2 corner, const TextStyle& look) {
    // The node begins 232 + 8 = 240 below the top of the state panel. That panel is only 232 high,
    // so the readout hangs below it.
    Node& node = state.addChild(name).pin(corner, {0, -badgeSize.y - 8}, {badgeSize.x, touchSize});
    Node& ground = node.addChild("ground").stretch(Insets::symmetric(0, 4));
    plate(ground, ColorController::THEMEBGCOLORbeige);
    ground.add<DinamicBGColorByConfig>();
    Label& text = label(node, textName, {}, look);
    text.node().stretch(Insets::all(ReadoutWidth::inset));
    auto& width = node.add<ReadoutWidth>();
    width.text = text;
    width.fitWidth = true;
    return {pressable(node), text, width};
}

GUITopBarLayerController& topBar(Node& column) {
    // 24 + 232 + 8 + 88 = 352. The header has topBarDepth as a plain number, so a change to the
    // badge, the margin or the touch size must be repeated there, or the build stops here.
    static_assert(topBarDepth == topMargin + badgeSize.y + 8 + touchSize, "the readouts end the top bar");
    // It takes the 104 above the button bar, from 128 to 232 over the column's bottom. It is added
    // before the state panel, so that the panel's contents lie over it.
    Node& middle = column.addChild("MiddleBar").band(anchor::bottom, buttonBarHeight, middleBarHeight);
    Node& state = column.addChild("panel_state").band(anchor::top, 0, badgeSize.y);
    auto& bar = state.add<GUITopBarLayerController>();
    bar.panel_state = state;
    bar.MiddleBar = middle;

    playersStrip(state);
    const Readout timer = readout(state, "Timer_button", "TimerText", anchor::topLeft, sized(buttonText, 42));
    timer.text.setWeight(FontWeight::bold);
    bar.Timer_button = timer.button;
    bar.TimerText = timer.text;
    const Readout turn = readout(state, "howturn_button", "info", anchor::topRight, sized(buttonText, 24));
    bar.howturn_button = turn.button;
    bar.info = turn.text;
    const GUIComposedWordList& history = historyPanel(state);
    // Both readouts widen on the same condition, and the history has to exist before they can
    // watch it.
    timer.width.history = turn.width.history = history.ScrollHistory->node();

    bar.wordMaker = wordLabel(middle);
    // The word keeps 88 + 8 = 96 free at both sides: the compass takes 88 at the right, and the
    // equal gap at the left keeps the word centred.
    bar.wordMaker->node().band(anchor::center, 0, touchSize, touchSize + 8);
    bar.directionIndicator = compass(middle);
    bar.directionIndicator->node().pin(anchor::right, {}, {touchSize, touchSize});
    return bar;
}

// The parts stand around the middle: the icon 164 above it, the sign across it and the button 152
// below. The face goes in first, so that they lie on top of it.
ShadowField& cover(Node& boardLayer) {
    auto& cover = panel<ShadowField>(boardLayer, "ShadowField");
    // It reaches out to the frame, so that no grid line or marker shows around it.
    card(cover.Panel->addChild("face").stretch(Insets::all(-15)), mist);
    icon(*cover.Panel, "people", 144).node().setAnchoredPosition({0, 164});
    TextStyle sign = titleText;
    sign.overflow = Overflow::wrap;
    cover.Sign = label(*cover.Panel, "Sign", {}, sign);
    cover.Sign->node().band(anchor::center, 8, 152, margin);
    cover.Button_ready = primaryButton(*cover.Panel, "Button_ready", {"Начать ход", "Ready"});
    cover.Button_ready->node().setAnchoredPosition({0, -152});
    return cover;
}

// The indicator is added after the card and before the glyph, and so lies between them. At three
// times 24 it is 72 across, which still fits the button's height of 92.
GUIButton& actionButton(Node& bar, const std::string& name, const std::string& glyph) {
    Node& node = bar.addChild(name).setSizeDelta({184, touchSize + 4});
    auto& parts = node.add<GUIButton>();
    card(node, blue, touchSize / 2);
    // Lit, it grows to three times this size.
    parts.indicator = plate(node.addChild("indicator").setSizeDelta({24, 24}), gold, 12).node();
    icon(node, glyph, 56, paper);
    parts.button = pressable(node);
    return parts;
}

ActionGUIButton& buttonBar(Node& column) {
    Node& bar = column.addChild("buttons").band(anchor::bottom, 0, buttonBarHeight, 8);
    auto& actions = bar.add<ActionGUIButton>();
    actions.panel = bar;
    actions.button_menu = roundButton(bar, "button_menu", "menu");
    actions.button_menu->node().pin(anchor::left, {}, {touchSize, touchSize});
    actions.button_menu->answersBackKey = true;

    actions.button_tips = actionButton(bar, "button_tips", "lightbulb");
    // As a child of the tips button, the bonus moves and hides with it. The pin lets it stand out
    // over the corner by 14 and 12.
    Node& bonus = bonusCounter(actions.button_tips->node());
    bonus.pin(anchor::topRight, {14, 12}, bonus.size());
    actions.button_result = actionButton(bar, "button_result", "emoji_events");

    actions.button_counter_coins = coinCounter(bar, "button_counter_coins");
    // The counter comes with its size already set, so the same size is passed back when it is
    // pinned.
    Node& coins = actions.button_counter_coins->node();
    coins.pin(anchor::right, {}, coins.size());
    return actions;
}

GUIController& controllers(Node& services) {
    services.add<GameController>();
    services.add<ServerController>();
    services.add<TickController>();
    // This has to exist before the GUIController, which keeps a reference to it.
    auto& safeArea = services.add<PanelSafeArea>();
    safeArea.canvas = scene().canvas();
    safeArea.panelTag = safeAreaTag;
    auto& gui = services.add<GUIController>();
    gui.canvas = scene().canvas();
    gui.panelSafeArea = safeArea;
    return gui;
}

} // namespace

GUIController& gameScreen(Node& layerPanel, Node& services) {
    GUIController& gui = controllers(services);
    buildEffects(services, backdrop(layerPanel));
    Node& column = safeColumn(layerPanel).addChild("column").stretch({gap, topMargin, gap, 0});
    gui.PaddingLayer = column.addChild("PaddingLayer").stretch({.bottom = buttonBarHeight});

    Field& field = boardView(column);
    // Lifted by 128 to clear the button bar. The size is the column's at this moment, so the
    // column must be stretched before this line.
    field.FieldLayer->pin(anchor::bottom, {0, buttonBarHeight}, column.size());
    field.ShadowField = cover(*field.FieldLayer);
    gui.field = field;
    gui.handOfFate = field.handOfFate;
    gui.actionGUIButton = buttonBar(column);

    // Last, so that its speech bubbles lie over the board.
    gui.gUITopBarLayerController = topBar(column);
    field.wordMaker = gui.gUITopBarLayerController->wordMaker;
    field.directionIndicator = gui.gUITopBarLayerController->directionIndicator;
    return gui;
}

AlphaController& keyboardLayer(Node& parent, GUIController& gui) {
    gui.alphaController = keyboard(parent);
    return *gui.alphaController;
}

} // namespace lt
