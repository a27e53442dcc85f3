/*
 * Builds the list of played words and the templates for its contents. historyPanel sets up the
 * card, the scroll view and two list templates, one with a single column and one with two; both
 * take their rows from rowTemplate, each with its own height and text style. No row is built here:
 * the templates are stored in GUIComposedWordList and in the lists for later use.
 */
#include "screens/game/history_panel.h"

#include "engine/graphics/canvas_group.h"
#include "flow/history/gui_composed_word_list.h"
#include "flow/history/word_list_line.h"
#include "flow/history/word_list_twins.h"
#include "screens/style.h"
#include "ui/themes/theme_followers.h"

namespace lt {
namespace {

using namespace style;

constexpr float lineHeight = 78;
/// A column is narrow, so its rows have room for a word on two lines.
constexpr float twinHeight = 92;
constexpr float sideInset = 7;
constexpr float outline = 3;

/// Quieter than the colour that the theme gives it.
Node& faint(Node& node, float alpha) {
    node.add<CanvasGroup>().setAlpha(alpha);
    return node;
}

Node& rule(Node& parent) {
    Node& line = faint(parent.addChild("rule"), 0.25f);
    line.add<Image>().raycastTarget = false;
    line.add<DinamicLineWordsColorByConfig>();
    return line;
}

Template<HistoreLabel> rowTemplate(float rowHeight, TextStyle word) {
    // The lambda copies the height and the style, since the template outlives this call. The word
    // starts at size 30 or 24 and may shrink to 14.
    return {
        "word", {0, rowHeight}, [=](Node& node) -> HistoreLabel& {
            auto& row = node.band(anchor::top, 0, rowHeight).add<HistoreLabel>();
            node.add<Image>(Sprite{}, colors::clear);
            row.button = pressable(node);
            row.Marker =
                node.addChild("Marker").stretch(Insets::all(2)).setActive(false).add<Image>(ringSprite(12, 3), gold);
            row.Sign = label(node, "Sign", {}, sized(captionText, 20));
            faint(row.Sign->node().band(anchor::top, -5, 28, 6), 0.8f);
            // A long word is better small than cut.
            row.Label = label(node, "Label", {}, word);
            row.Label->setMinFontSize(14);
            row.Label->node().stretch({2, 30, 2, 4});
            return row;
        }};
}

Template<> dividerTemplate() {
    return {"LayerLiner", {}, [](Node& node) -> Node& {
                // The line is 2 wide about the middle and ends 92 + 4 = 96 below the top, which is
                // the height of one twin row and a little more.
                rule(node).setAnchors(anchor::bottom, anchor::top).setOffsets({-1, 0}, {1, -twinHeight - 4});
                return node;
            }};
}

Template<ShowWordsList> oneColumn() {
    return {"WordListLine", {}, [](Node& node) -> ShowWordsList& {
                auto& list = node.add<WordListLine>();
                list.prefhistoreLabel = rowTemplate(lineHeight, sized(valueText, 30));
                return list;
            }};
}

Template<ShowWordsList> twoColumns() {
    return {"WordListTwins", {}, [](Node& node) -> ShowWordsList& {
                auto& list = node.add<WordListTwins>();
                TextStyle word = sized(valueText, 24);
                word.overflow = Overflow::wrap;
                list.prefhistoreLabel = rowTemplate(twinHeight, word);
                list.prefLayerLiner = dividerTemplate();
                return list;
            }};
}

} // namespace

GUIComposedWordList& historyPanel(Node& statePanel) {
    Node& holder = statePanel.addChild("history").stretch();
    auto& history = holder.add<GUIComposedWordList>();
    history.showWordsLists = {oneColumn(), twoColumns()};

    Node& area = holder.addChild("ScrollHistory").band(anchor::top, 0, 0);
    history.BG = card(area.addChild("BG").stretch(Insets::symmetric(sideInset, 0)));
    // In an edged theme the card is a shade lighter than the beige background that it may stand on.
    Node& sheen = history.BG->node().addChild("sheen").stretch(Insets::all(outline));
    // The sheen is inset by 3, so its corner radius is smaller by 3 too, and its curve runs
    // parallel to the card's.
    plate(sheen, paper.withAlpha(0.5f), radius - outline);
    sheen.add<DinamicBGColorByConfig>();
    // The rule fills the space from 10 to 12 above the lower edge. The viewport ends at 12, so the
    // rows shown in it stay clear of the rule. At the sides both keep 7 + 3 = 10.
    rule(area).band(anchor::bottom, 10, 2, sideInset + outline).add<DinamicVisibleEdge>();

    history.ScrollHistory = ScrollView::addTo(area);
    history.ScrollHistory->viewport->stretch(Insets::symmetric(sideInset + outline, 12));
    return history;
}

} // namespace lt
