#include "screens/menus/shared_controls.h"

#include "engine/controls/dropdown.h"
#include "ui/widgets/my_dropdown.h"

namespace lt {
using namespace style;
namespace {

/// An option's text carries the colour that can be read on the theme's background.
Color textColor(const DropdownOption& option) {
    const RichText text = parseRichText(option.text);
    return text.spans.empty() ? ink : text.spans.front().format.color.value_or(ink);
}

/// A letter as the theme shows it: bare, or on a card in a theme with edges, whose option reads only "*" and gets a
/// note.
void themeSample(OptionView& view, float x) {
    Node& sample = floating(view.node().addChild("sample").pin(anchor::left, {x, 0}, {52, 52}));
    Image& edge = card(sample, paper, 12);
    Image& letter = icon(sample, "title", 36);
    Label& note = label(sample, "note", {"С гранями", "With edges"}, leftAligned(sized(buttonText, 32)));
    note.node().pin(anchor::left, {68, 0}, {240, 52});
    view.onShow.add([&view, &edge, &letter, &note](const DropdownOption& option) {
        const bool edged = parseRichText(option.text).plain == "*";
        edge.setEnabled(edged);
        note.node().setActive(edged);
        // The note says in words what the star stands for.
        view.label->node().setActive(!edged);
        note.setColor(textColor(option));
        letter.setColor(edged ? ink : textColor(option));
    });
}

Template<OptionView> themeOption() {
    return {"option", {0, touchSize}, [](Node& node) -> OptionView& {
                auto& view = node.add<OptionView>();
                view.image = card(node.addChild("swatch").stretch(Insets::all(4)), paper, gap);
                themeSample(view, 20);
                view.label = label(node, "Label", {}, leftAligned(sized(buttonText, 32)));
                view.label->node().stretch({.left = 88, .right = 72});
                Image& mark = icon(node, "check");
                view.selectedMark = mark.node().pin(anchor::right, {-20, 0}, {48, 48});
                view.onShow.add([&mark](const DropdownOption& option) { mark.setColor(textColor(option)); });
                pressable(node);
                return view;
            }};
}

} // namespace

Node& SharedControls::levelChoice(Node& parent, Ground ground) {
    return levels.emplace_back(dropdown(parent, "SelectLevelRobot", {}, ground))->node();
}

Node& SharedControls::themeChoice(Node& parent, Ground ground) {
    MyDropdown& choice = dropdown(parent, "SelectThemeColor", {}, ground);
    choice.tMP_Dropdown->itemTemplate = themeOption();

    // The closed dropdown is itself the swatch. Its outline and arrow stay visible on a dark one.
    OptionView& caption = *choice.tMP_Dropdown->caption;
    std::exchange(caption.image, {})->node().setActive(false);
    caption.label->setStyle(leftAligned(sized(buttonText, 32)));
    caption.label->setMargin({.left = 68});
    themeSample(caption, 28);
    auto& outline = caption.node().addChild("outline").stretch().add<Image>(ringSprite(radius, 3));
    caption.onShow.add([&outline, &arrow = *choice.arrow](const DropdownOption& option) {
        outline.setColor(textColor(option));
        arrow.setColor(textColor(option));
    });
    themes.emplace_back(choice);
    return choice.node();
}

} // namespace lt
