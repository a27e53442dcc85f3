/*
 * Derives text styles and makes labels. The style helpers take their style by value and return the
 * changed copy, so they nest and leave shared styles such as titleText untouched.
 */
#include "screens/style.h"

#include "ui/labels/localization_controller.h"
#include "ui/themes/theme_followers.h"

namespace lt::style {

TextStyle leftAligned(TextStyle text) {
    text.align = TextAlign::left;
    return text;
}

TextStyle colored(TextStyle text, Color color) {
    text.color = color;
    return text;
}

TextStyle sized(TextStyle text, float fontSize) {
    text.fontSize = fontSize;
    // Keeps the minimum from exceeding the size: a minimum of 24 falls to 20 for size 20, but
    // stays 24 for size 30.
    text.minFontSize = std::min(text.minFontSize, fontSize);
    return text;
}

Label& label(Node& parent, const std::string& name, const Text& text, const TextStyle& look) {
    auto& made = parent.addChild(name).add<Label>("", look);
    // A text without a Russian form gets no LocalizationController, which leaves the label to the
    // code that fills it.
    if (!text.russian.empty())
        made.node().add<LocalizationController>(Language::Pair{text.russian, text.english});
    return made;
}

Label& themed(Label& label) {
    label.node().add<DinamicTextColor>();
    return label;
}

Label& heading(Node& parent, const Text& text) {
    Label& made = themed(label(parent, "heading", text, leftAligned(sized(titleText, 34))));
    made.setMargin({.left = 12, .top = 24});
    return made;
}

} // namespace lt::style
