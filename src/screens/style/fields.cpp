/*
 * Builds the form controls: a switch row, dropdowns and a text input. Dropdowns and inputs start
 * from field, which puts a caption above a face; the MyDropdown or MyInputField goes on the whole
 * field, while the control that takes presses goes on the face. A dropdown also gets templates,
 * whose build functions make the list and its rows when they are called. The switch has no caption
 * above it and moves its knob and track colour from the toggle's onShow.
 */
#include "screens/style.h"

#include "engine/controls/dropdown.h"
#include "engine/controls/text_input.h"
#include "engine/controls/toggle.h"
#include "ui/sound/ui_on_click.h"
#include "ui/tweens/animation_curves.h"
#include "ui/tweens/graphic_tweens.h"
#include "ui/tweens/move_tweens.h"
#include "ui/widgets/my_dropdown.h"
#include "ui/widgets/my_input_field.h"
#include "ui/widgets/toggle_menu.h"

namespace lt::style {
namespace {

constexpr float side = 28;
constexpr float captionHeight = 40;
constexpr Vec2 trackSize{96, 52};
constexpr float knobSize = 42;

/// A switch that is hidden half-way must not come back in the wrong colour.
class TrackColor : public AnimateBaseColorGUI {
protected:
    void onDisable() override { EndAnimating(); }
};

void slideSwitch(Node& track, Node& knob, bool on) {
    constexpr float seconds = 0.14f;
    // The knob's centre runs from -22 to 22, as (96 - 52) / 2 = 22. At either end 48 - 22 - 21 = 5
    // stays free, the same as above and below it, (52 - 42) / 2.
    constexpr float travel = (trackSize.x - trackSize.y) / 2;
    // getOrAdd finds the tween of the last change again, so a quick second press redirects it and
    // does not add a rival that pulls the other way.
    auto& paint = track.getOrAdd<TrackColor>();
    paint.Timer = seconds;
    paint.To = on ? blue : fog;
    paint.RunAnimateContinue();
    auto& slide = knob.getOrAdd<AnimateBaseMoveAnchoredGUI>();
    slide.Timer = seconds;
    slide.To = {on ? travel : -travel, 0};
    slide.RunAnimateContinue();
}

/// A card that can be switched off, leaving a flat plate.
Image& removableCard(Node& node) {
    // Added first, the plate lies beneath the border. Its inset of 2 ends it under the card's
    // outline, which is 3 wide, so it does not show around the card.
    plate(node.addChild("plate").stretch(Insets::all(2)), paper);
    return card(node.addChild("border").stretch());
}

/// A caption over a place for a card.
struct Field {
    Node& whole;
    Label& caption;
    Node& face;
};

// The whole is exactly as high as both bands: the caption takes 36 of its 40 at the top, which
// leaves 4 above the face at the bottom. The returned references point into the node tree and hold
// only while those nodes exist.
Field field(Node& parent, const std::string& name, const Text& text, Ground ground) {
    Node& whole = parent.addChild("field").setSizeDelta({400, captionHeight + controlHeight});
    Label& caption = label(whole, "AboveLabel", text, leftAligned(captionText));
    caption.node().band(anchor::top, 0, captionHeight - 4, 12);
    if (ground == Ground::background)
        themed(caption);
    return {whole, caption, whole.addChild(name).band(anchor::bottom, 0, controlHeight)};
}

/// An option's image, then its text.
OptionView& optionView(Node& node, Insets padding, const TextStyle& text) {
    auto& view = node.add<OptionView>();
    Node& content = line(node.addChild("option").stretch(), 12, padding).node();
    view.image = picture(content, "image", {}, 48);
    view.label = label(content, "Label", {}, leftAligned(text));
    // Growing, the label takes the width that the 48-wide image leaves in the line.
    fixedHeight(grow(view.label->node()), touchSize - 8);
    return view;
}

Template<OptionView> optionRow() {
    return {"option", {0, touchSize}, [](Node& node) -> OptionView& {
                plate(node, paper, gap);
                // The mark comes before the option's content so that it lies behind the image and
                // text.
                Node& mark = plate(node.addChild("selected").stretch(), mist, gap).node();
                OptionView& view = optionView(node, Insets::symmetric(20, 0), sized(buttonText, 34));
                view.selectedMark = mark;
                pressable(node);
                return view;
            }};
}

Template<ScrollView> optionList() {
    // Half a row at the end shows that the list goes on.
    return {"list", {280, 7.5f * touchSize}, [](Node& node) -> ScrollView& {
                card(node);
                ScrollView& view = ScrollView::addTo(node);
                // The inset keeps the rows off the card's outline and rounded corners.
                view.viewport->stretch(Insets::all(10));
                return view;
            }};
}

} // namespace

toggle_menu& toggleRow(Node& parent, const std::string& name, const Text& text) {
    Node& node = parent.addChild(name).setSizeDelta({400, controlHeight});
    auto& parts = node.add<toggle_menu>();
    parts.border = removableCard(node);
    parts.Label = label(node, "Label", text, leftAligned(sized(bodyText, 30)));
    // The right inset adds up the track's own margin, its width and a gap, so a long label stops
    // before the switch.
    parts.Label->node().stretch({side, 6, side + trackSize.x + gap, 6});

    Node& track = plate(node.addChild("track").pin(anchor::right, {-side, 0}, trackSize), fog, trackSize.y / 2).node();
    Node& knob = plate(track.addChild("knob").setSizeDelta({knobSize, knobSize}), paper, knobSize / 2).node();
    node.add<UIOnClick>();
    parts.tMP_toggle = node.add<Toggle>();
    // The handler keeps references to the track and knob. Both are descendants of the toggle's
    // node and must stay in the tree as long as onShow can be raised.
    parts.tMP_toggle->onShow.add([&track, &knob](bool on) { slideSwitch(track, knob, on); });
    return parts;
}

MyDropdown& dropdown(Node& parent, const std::string& name, const Text& caption, Ground ground) {
    const Field made = field(parent, name, caption, ground);
    Node& face = made.face;
    auto& parts = made.whole.add<MyDropdown>();
    parts.AboveLabel = made.caption;
    parts.border = removableCard(face);
    parts.arrow = icon(face, "expand_more", 48, ink);
    parts.arrow->node().pin(anchor::right, {-gap, 0}, {48, 48});
    // A hint on the units stands at the end of the caption's line, clear of the value.
    TextStyle hint = captionText;
    hint.align = TextAlign::right;
    parts.OverAboveLabel = label(made.whole, "OverAboveLabel", {}, hint);
    parts.OverAboveLabel->node().band(anchor::top, 0, captionHeight - 4, 12);
    if (ground == Ground::background)
        themed(*parts.OverAboveLabel);

    face.add<UIOnClick>();
    parts.tMP_Dropdown = face.add<Dropdown>();
    // The right padding leaves room for the 48-wide arrow, which is pinned at gap from the edge.
    parts.tMP_Dropdown->caption = optionView(face, {.left = side, .right = gap + 48}, valueText);
    parts.tMP_Dropdown->listTemplate = optionList();
    parts.tMP_Dropdown->itemTemplate = optionRow();
    return parts;
}

MyDropdown& markedDropdown(Node& parent, const std::string& name) {
    MyDropdown& parts = dropdown(parent, name, {});
    parts.indicator = Sprite::load("Art/mark");
    // The exchange empties the caption's image slot and yields the old image, whose node is then
    // switched off. The dropdown is left with no caption image to fill, and the text does not
    // share its line with an empty picture.
    std::exchange(parts.tMP_Dropdown->caption->image, {})->node().setActive(false);
    // Only the build function is replaced; the template's name and size stay as dropdown set them.
    parts.tMP_Dropdown->itemTemplate.build = [](Node& node) -> OptionView& {
        OptionView& view = optionRow().build(node);
        // The image was added before the label. Moved to the front it becomes the last child, so
        // the line places the mark after the growing text, at the row's right end.
        view.image->node().moveToFront();
        return view;
    };
    return parts;
}

MyInputField& input(Node& parent, const std::string& name, const Text& caption, Ground ground) {
    const Field made = field(parent, name, caption, ground);
    Node& face = made.face;
    auto& parts = made.whole.add<MyInputField>();
    parts.AboveLabel = made.caption;

    card(face);
    // The typed text may spill out of its label; clipping here cuts it at the area's edge, before
    // it runs over the card's border.
    Node& area = face.addChild("area").stretch({side, 12, side, 12}).setClipsChildren(true);
    TextStyle typed = leftAligned(valueText);
    typed.overflow = Overflow::spill;
    typed.minFontSize = 0;
    face.add<UIOnClick>();
    parts.tMP_InputField = face.add<TextInput>();
    parts.tMP_InputField->pressedTint = colors::white;
    parts.tMP_InputField->placeholder = label(area, "placeholder", {}, leftAligned(colored(bodyText, softInk)));
    parts.tMP_InputField->placeholder->node().stretch();
    // The text and the placeholder fill the same area, so typing begins where the placeholder
    // stood.
    parts.tMP_InputField->textLabel = label(area, "text", {}, typed);
    parts.tMP_InputField->textLabel->node().stretch();
    return parts;
}

} // namespace lt::style
