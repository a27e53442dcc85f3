/*
 * Builds the layer in which questions are asked: AskPanel gets the node for its content and the
 * templates for the box, the answers, a text field, rating stars and an icon. The box has two
 * scroll areas, the text at the top and the answers at the bottom. Both areas and the box start
 * with a height of zero, so a real height has to be set once their contents are known.
 */
#include "screens/common/common.h"
#include "screens/style.h"
#include "ui/dialogs/ask_panel.h"
#include "ui/labels/rich_link_detector.h"
#include "ui/widgets/edge_scroll.h"

namespace lt {

using namespace style;

namespace {

constexpr float boxWidth = 624;
constexpr float areaMargin = 20;

// An empty sprite gives a flat shade over the screen. The white tints keep that shade unchanged
// while it is pressed or disabled.
Template<> dimBackground() {
    return {"buttonBG", {}, [](Node& node) -> Node& {
                node.add<Image>(Sprite{}, dim);
                auto& button = node.add<Button>();
                button.pressedTint = button.disabledTint = colors::white;
                return node;
            }};
}

/// One of the box's two areas. Its viewport carries the margins, and its edges the shades that tell of more.
ScrollView& area(Node& box, const std::string& name, Vec2 edge, Insets margins) {
    ScrollView& view = scrollArea(box, name);
    view.node().band(edge, 0, 0, 8);
    view.viewport->stretch(margins);
    // The shades are moved into the viewport, so they lie along the edge of the visible text and
    // not along the outer edge of the area, which the margins set apart.
    for (EdgeScroll* shade : view.node().getAllInChildren<EdgeScroll>())
        shade->node().setParent(*view.viewport);
    return view;
}

/// The answers that do not fit are cut off between two buttons, where a shade alone is easy to miss.
void pointToMoreAnswers(ScrollView& answers) {
    constexpr float size = 48;
    // Reads the viewport's lower offset, so area() must have set the margins first. For the
    // answers that is 24, which puts this strip of no height exactly where the answers are cut
    // off.
    auto& edge =
        answers.node().addChild("more").band(anchor::bottom, answers.viewport->offsetMin().y, 0).add<EdgeScroll>();
    edge.scroll = answers;
    edge.edgeposition = EdgeScroll::EdgePosition::BottomCenter;
    Image& disc = card(edge.node().addChild("Item").pin(anchor::top, {}, {size, size}), gold, size / 2);
    // Without this the disc would swallow taps meant for the answer beneath it.
    disc.raycastTarget = false;
    icon(disc.node(), "expand_more", 40, ink);
    edge.Item = disc.node();
}

Template<AskItems> question() {
    return {
        "question", {}, [](Node& node) -> AskItems& {
            auto& items = node.stretch().add<AskItems>();
            items.Panel = node.addChild("Panel").stretch();
            items.SubPanel = card(items.Panel->addChild("SubPanel").setSizeDelta({boxWidth, 0}), paper, 32).node();
            items.ScrollLabel =
                area(*items.SubPanel, "ScrollLabel", anchor::top, {areaMargin, areaMargin, areaMargin, 4});
            // The margins that face each other are 4 and 4, so where the areas touch, text and
            // answers are 8 units apart.
            items.ScrollButton = area(*items.SubPanel, "ScrollButton", anchor::bottom, {areaMargin, 4, areaMargin, 24});
            pointToMoreAnswers(*items.ScrollButton);
            items.prefbuttonBG = dimBackground();
            // A tutorial page speaks of the game screen: its badges, the teacher's remarks and the words played.
            items.tagsAtFoot = {"tutorial"};

            TextStyle text = sized(bodyText, 34);
            text.minFontSize = 0;
            text.margin = Insets::symmetric(4, 24);
            // The label goes into the scrolled content and not into the area itself, or long text
            // would not move.
            items.Label = label(*items.ScrollLabel->content, "title", {}, text);
            items.Label->node().band(anchor::top, 0, 0).add<RichLinkDetector>();
            return items;
        }};
}

Template<MyInputField> descriptionInput() {
    return {"description", {400, 0}, [](Node& node) -> MyInputField& {
                Node& face = card(node.addChild("input").stretch({4, 0, 4, 12})).node();
                // Clipping happens in this inner area, so long input is cut off before it reaches
                // the border of the card. Placeholder and text fill the same space.
                Node& textArea = face.addChild("area").stretch(Insets::symmetric(20, 12)).setClipsChildren(true);
                auto& input = face.add<TextInput>();
                input.pressedTint = colors::white;
                input.placeholder =
                    label(textArea, "placeholder", {}, leftAligned(colored(sized(bodyText, 26), ink.withAlpha(0.8f))));
                input.placeholder->setVerticalAlign(VerticalAlign::top);
                input.placeholder->node().stretch();
                input.textLabel = label(textArea, "text", {});
                input.textLabel->node().stretch();

                // The field is on the outer node, while the TextInput it points to is on the card
                // inside.
                auto& field = node.add<MyInputField>();
                field.tMP_InputField = input;
                return field;
            }};
}

Template<Image> questionIcon() {
    return {"icon", {128, 128}, [](Node& node) -> Image& {
                return node.add<Image>(Sprite::load("Art/coin"), colors::white, Image::Mode::fitted);
            }};
}

} // namespace

AskPanel& buildQuestions(Node& parent) {
    Node& layer = parent.addChild("questions").stretch();
    auto& ask = layer.add<AskPanel>();
    ask.canvas = layer;
    // The margin leaves room for the box's hop, and some background to tap.
    ask.Content = layer.addChild("Content").stretch(Insets::symmetric(0, touchSize));
    ask.prefaskItems = question();
    ask.prefButton = answerButtonTemplate();
    ask.prefMyInputField = descriptionInput();
    ask.prefMyRatingStars = ratingStarsTemplate(touchSize);
    // Only the template's outer size grows. The stars were given their own size when the template
    // was made, so they stay touchSize high and the extra gap becomes space around them.
    ask.prefMyRatingStars.size.y += gap;
    ask.prefAskIcon = questionIcon();
    return ask;
}

} // namespace lt
