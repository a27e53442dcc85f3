/*
 * Assembles the board's node tree: the frame with its background and lines, the touch area with
 * the content layers, and the replay hand beside it. Cells, lines and the hand's picture are
 * handed over as templates, each a name, a size and a function that fills a node. The steps of
 * `boardView` depend on each other, since the layers and the hand need `Content` to be set.
 */
#include "screens/board/board_view.h"

#include "board/feedback/hand_of_fate.h"
#include "board/field/field.h"
#include "board/touch/action_controller.h"
#include "screens/board/cell_look.h"
#include "screens/board/marker_templates.h"
#include "ui/themes/theme_followers.h"
#include "ui/tweens/fade_tweens.h"
#include "ui/tweens/graphic_tweens.h"
#include "ui/tweens/move_tweens.h"

namespace lt {

using namespace style;

namespace {

pref_cell& buildCell(Node& node) {
    auto& cell = node.add<pref_cell>();
    // The label hangs under `pointjump` and not under the cell, so whatever moves that node takes
    // the letter along while the cell stays.
    cell.pointjump = node.addChild("pointjump").stretch().add<AnimateBaseJumpGUI>();
    cell.label = label(cell.pointjump->node(), "label", {}, cellText);
    cell.label->node().stretch();
    return cell;
}

Node& buildLine(Node& node) {
    Sprite shortOfTheFrame;
    // A negative bleed draws the image inside its node: here 8 units short at the top and at the
    // bottom, while the node keeps its length.
    shortOfTheFrame.bleed = Insets::symmetric(0, -8);
    auto& line = node.add<Image>(shortOfTheFrame, ink);
    line.raycastTarget = false;
    line.setFillFrom(Image::FillFrom::bottom);
    node.add<DinamicLineFieldColorByConfig>();
    // A line that is hidden half drawn must not come back so.
    node.add<AnimateBaseFillGUI>().AutoAnimate = true;
    return node;
}

Node& buildHand(Node& node) {
    node.add<AnimateBaseFaderInGUI>().Timer = 0.15f;
    // The fingertip touches the cell beside its letter.
    picture(node, "hand", Sprite::load("Board/hand"), 80).node().setAnchoredPosition({28, -48});
    return node;
}

void addLayers(Field& field) {
    // Each layer is stretched over `Content`, so the layers share one coordinate space and follow
    // its size.
    const auto layer = [&](const std::string& name) -> Node& { return field.Content->addChild(name).stretch(); };
    field.MarkEmptyLayer = layer("MarkEmptyLayer");
    field.ArrowDownLayer = layer("ArrowDownLayer");
    field.MarkLayer = layer("MarkLayer");
    field.InsertLayer = layer("InsertLayer");
    field.ArrowUpLayer = layer("ArrowUpLayer");
    field.CellLayer = layer("CellLayer");
}

HandOfFate& replayHand(Node& parent, Node& cells) {
    Node& node = parent.addChild("handOfFate").stretch();
    auto& hand = node.add<HandOfFate>();
    hand.Content = node;
    hand.AlphaLyerContent = cells;
    hand.prefHand = {"Hand", cellSize, buildHand};
    return hand;
}

} // namespace

Field& boardView(Node& parent) {
    Node& frame = parent.addChild("FieldLayer").setSizeDelta({688, 688});
    auto& field = frame.add<Field>();
    field.FieldLayer = frame;
    field.BackGroundField = overlay(frame, "BackGroundField", cardSprite());
    field.LineLayer = frame.addChild("LineLayer").stretch();
    // The lines are drawn in full ink and toned down here once, for the layer as a whole.
    field.LineLayer->add<CanvasGroup>().setAlpha(0.16f);

    Node& touch = frame.addChild("touch").stretch();
    touch.add<ActionController>().tapController = touch.add<TapController>();
    // This has to come before the next two calls, as both dereference it.
    field.Content = touch.addChild("Content");
    addLayers(field);
    field.handOfFate = replayHand(frame, *field.Content);

    field.pref_cell = {"cell", cellSize, buildCell};
    field.prefLine = {"line", {3, 0}, buildLine};
    addMarkerStyles(field);
    return field;
}

} // namespace lt
