#include "engine/graphics/canvas_group.h"
#include "engine/layout/layout.h"
#include "menus/scores/menu_score_item.h"
#include "online/lobby/button_selector.h"
#include "online/lobby/menu_online.h"
#include "online/lobby/menu_online_item.h"
#include "screens/common/common.h"
#include "screens/menus/score_row.h"
#include "screens/online/online_screens.h"
#include "screens/style.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/long_name.h"
#include "ui/widgets/toggle_menu.h"
#include "ui/widgets/waiter.h"

namespace lt {
namespace {

using namespace style;

constexpr float rowHeight = 144;
constexpr float discSize = 64;
/// Where the texts begin, after the disc.
constexpr float textLeft = 104;

/// A fresh pastel for each table that comes into the list tells the tables apart while the list changes around them.
void tableDisc(Node& face) {
    Node& disc = face.addChild("disc").pin(anchor::left, {24, 0}, {discSize, discSize});
    plate(disc, paper, discSize / 2);
    disc.add<ButtonRandColor>();
    icon(disc, "groups", 40, ink);
}

/// The players' names, which a press shows whole, floating over the row, when the row cuts them short.
Label& namesLine(Node& face) {
    constexpr float inset = 16;
    Node& line = face.addChild("names").stretch({textLeft - inset, 8, 8, 64});
    auto& names = line.add<LongName>();
    names.isShowShortLabelBG = false;
    names.framelong = line.addChild("framelong");
    Node& background = names.framelong->addChild("LabelBG").stretch().setActive(false);
    names.LabelBG = card(background);
    addShadow(background);
    names.label = label(*names.framelong, "playersnames", {}, leftAligned(sized(valueText, 34)));
    names.label->setWeight(FontWeight::medium);
    names.label->setMargin({.left = inset, .right = inset});
    names.label->node().stretch();
    return *names.label;
}

Template<MenuOnlineItem> tableRow() {
    return {"table", {0, rowHeight}, [](Node& node) -> MenuOnlineItem& {
                auto& item = node.add<MenuOnlineItem>();
                Node& face = card(node.addChild("Button_tap").stretch({.bottom = gap})).node();
                item.Button_tap = pressable(face);
                tableDisc(face);
                item.playersnames = namesLine(face);
                item.gamesetting = label(face, "gamesetting", {}, leftAligned(sized(captionText, 28)));
                item.gamesetting->node().stretch({textLeft, 68, 24, 16});
                return item;
            }};
}

Template<button_menu> sizeButton() {
    return {"size", {112, touchSize}, [](Node& node) -> button_menu& {
                auto& parts = node.add<button_menu>();
                card(node);
                // The selection's pure green comes through as a pastel.
                parts.BG = plate(node.addChild("BG").stretch(Insets::all(3)), paper, radius - 3);
                parts.BG->node().add<CanvasGroup>().setAlpha(0.3f);
                parts.Label = label(node, "Label", {}, sized(valueText, 30));
                parts.Label->node().stretch(Insets::all(8));
                pressable(node);
                return parts;
            }};
}

/// As high as the buttons in it, and nothing while all of them are hidden.
class RowHeight : public Layout {
public:
    Ref<Node> row;

    float neededWidth() const override { return node().size().x; }
    float neededHeight(float width) const override { return row ? preferredHeight(*row, width) : 0; }

protected:
    void arrange(Vec2) override {}
};

/// One line of buttons, which scrolls sideways when they do not all fit, so that the selector takes two lines with
/// tables on every size and leaves the screen to the table list.
Node& sizeRow(Node& parent, const std::string& name) {
    Node& strip = parent.addChild(name + "Strip");
    ScrollView& view = ScrollView::addTo(strip, ScrollView::Axis::horizontal);
    auto& fit = line(*view.content);
    fit.fitWidth = true;
    // The room below the buttons keeps their drop in sight.
    auto& buttons = line(view.content->addChild(name), 8, {.bottom = 8});
    buttons.fitWidth = true;
    strip.add<RowHeight>().row = buttons.node();
    return buttons.node();
}

ButtonSelector& sizeSelector(Node& parent) {
    auto& selector = column(parent, 8).add<ButtonSelector>();
    selector.SelectButLayerField = sizeRow(selector.node(), "SelectButLayerField");
    selector.SelectButLayerDiagonal = sizeRow(selector.node(), "SelectButLayerDiagonal");
    selector.PrefSelectBut = sizeButton();
    return selector;
}

Button& accountButton(Node& parent) {
    Button& button = roundButton(parent, "button_menuaccount", "person", colors::white);
    button.node().pin(anchor::topRight, {-margin, -margin}, {touchSize, touchSize});
    auto& parts = *button.node().get<button_menu>();
    parts.BGLogo->node().stretch(Insets::all(8));
    parts.BG = picture(button.node(), "BG", ringSprite(touchSize / 2, 6), touchSize - 6, gold);
    return button;
}

/// A row of the score table, whose place label has room to tell of the account's deletion.
MenuScoreItem& ownRow(Node& parent) {
    MenuScoreItem& row = scoreRowTemplate().embed(parent);
    row.Place = label(row.node(), "Place", {}, sized(buttonText, 20));
    row.Place->node().pin(anchor::bottomRight, {-gap, 12}, {216, 84});
    return row;
}

void tableList(MenuOnline& lobby, Node& parent) {
    Node& area = grow(parent.addChild("tables"));
    lobby.scrollRect = scrollArea(area, "scrollRect");
    lobby.scrollRect->content->band(anchor::top, 0, 0, margin);
    lobby.pref_item = tableRow();
    lobby.sign = themed(label(*lobby.scrollRect->content, "sign", {}, sized(bodyText, 24)));
    lobby.sign->setMargin({.top = 168, .bottom = gap});
    picture(lobby.sign->node(), "robot", Sprite::load("Icons/lastic"), 128)
        .node()
        .pin(anchor::top, {0, -24}, {128, 128});
    lobby.sign->node().band(anchor::top, 0, 0);
    lobby.TableListWaiter = waiterInPlace(area, "TableListWaiter");
    lobby.GroupeLoginWaiter = waiterInPlace(area, "GroupeLoginWaiter");
}

} // namespace

MenuOnline& lobbyScreen(Node& parent) {
    auto& lobby = panel<MenuOnline>(parent, "menuOnline");
    const Page frame = page(lobby, {"Онлайн", "Online"});
    lobby.button_menuaccount = accountButton(frame.column);

    stack(frame.body, 8);
    Node& header = column(frame.body, gap, {margin, 8, margin, 0});
    lobby.localitem = ownRow(header);
    lobby.OnlyFriend = toggleRow(header, "OnlyFriend", {"Только друзья", "Only friends"}).tMP_toggle;
    lobby.buttonSelector = sizeSelector(header);
    tableList(lobby, frame.body);

    lobby.MakeGame = primaryButton(frame.footer, "MakeGame", {"Создать игру", "Create a game"});
    grow(lobby.MakeGame->node());
    return lobby;
}

} // namespace lt
