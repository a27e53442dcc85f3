/*
 * Turns a Question into an item on screen and builds the parts it can hold. The shorter
 * MakeAskPanel forms hand their arguments down to the one that takes a Question, which replaces
 * the listed items, makes the caption buttons and passes everything to SetAskPanel. Replacement
 * and the lookups by tag both work from askItemslist. The Prepare methods create their parts under
 * Content, and the caller then passes them in with the question that is to show them.
 */
#include "ui/dialogs/ask_panel.h"

#include "base/unicode.h"
#include "model/config/color_controller.h"
#include "ui/labels/localization_controller.h"
#include "ui/tweens/graphic_tweens.h"

namespace lt {

namespace {

constexpr int shortestDescription = 5;
constexpr int longestDescription = 100;

/// On one line, with single spaces.
std::string cleaned(std::string text) {
    // Line breaks go first and leave no space behind, so that spaces on both sides of one become
    // neighbours and merge below: "a", space, break, space, "b" ends as "a b", while "a", break,
    // "b" ends as "ab".
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }), text.end());
    return text;
}

/// Cleans and colours the input, and answers whether its text will do.
bool reviewDescription(TextInput& input) {
    // Written back only when cleaning changed something, and without notifying: this runs inside
    // the input's own change signal, which would otherwise fire again from here.
    if (const std::string text = cleaned(input.text()); text != input.text())
        input.setTextWithoutNotify(text);
    // Alphabetic characters count, not length: "a b c d" is seven characters long but has only
    // four of them, so it is refused.
    const bool valid = alphabeticCount(input.text()) >= shortestDescription;
    auto& tint = input.node().getOrAdd<AnimateBaseColorGUI>();
    tint.To = valid ? ColorController::ADDWORDAccess : ColorController::ADDWORDDenied;
    tint.RunAnimateBegin();
    return valid;
}

void makeDescriptionArea(TextInput& input) {
    Label& text = *input.textLabel;
    text.setMinFontSize(0);
    text.setFontSize(30);
    text.setAlign(TextAlign::left);
    text.setVerticalAlign(VerticalAlign::top);
    text.setOverflow(Overflow::wrap);
    input.multiline = true;
    input.characterLimit = longestDescription;
}

} // namespace

AskItems& AskPanel::MakeAskPanel(Question question) {
    // The new item is made while the earlier ones still stand, because continueDimOf has to read
    // from them. An entry of the list may be an empty reference, hence the check.
    AskItems& items = prefaskItems.instantiate(*Content);
    for (const auto& earlier : askItemslist)
        if (earlier)
            items.continueDimOf(*earlier);
    // Must come before the new item joins the list, or that item would be destroyed with the
    // others.
    DestroyAllAsk();
    askItemslist.push_back(items);
    items.canvas = canvas;

    // Caption buttons go behind the ready ones, in this function's own copy of the question. Two
    // ready buttons and the captions "" and "Yes" give three answers, with "Yes" at index 2.
    for (const std::string& caption : question.answers)
        if (!caption.empty())
            question.readyAnswers.push_back(PrepareButton(caption));
    // Stays an empty reference when there is no caption, and is passed on as such.
    Ref<prefButton_Ask> cancelButton;
    if (!question.cancelCaption.empty())
        cancelButton = PrepareButton(question.cancelCaption);
    items.SetAskPanel(question, cancelButton);
    return items;
}

AskItems& AskPanel::MakeAskPanel(std::string _title, std::string _button_cancel, bool canceledBG) {
    // The empty tag puts the question among the untagged ones, which DestroyAskByTag reaches
    // through an empty piece.
    return MakeAskPanel("", std::move(_title), std::move(_button_cancel), canceledBG);
}

AskItems& AskPanel::MakeAskPanel(std::string mytag, std::string _title, std::string _button_cancel, bool canceledBG) {
    // Without answers or callbacks, the cancel button is the only one that this question can get.
    return MakeAskPanel(std::move(mytag), {}, {}, std::move(_title), std::move(_button_cancel), {}, canceledBG);
}

AskItems& AskPanel::MakeAskPanel(Question::Response response, Question::Cancel cancel, std::string _title,
                                 std::string _button_cancel, Question::Captions _button_answer, bool canceledBG) {
    return MakeAskPanel("", std::move(response), std::move(cancel), std::move(_title), std::move(_button_cancel),
                        std::move(_button_answer), canceledBG);
}

AskItems& AskPanel::MakeAskPanel(std::string mytag, Question::Response response, Question::Cancel cancel,
                                 std::string _title, std::string _button_cancel, Question::Captions _button_answer,
                                 bool canceledBG) {
    // The type of the sixth argument selects the overload for captions. A bare {} in its place
    // would fit the one for ready buttons equally well, and the call would be ambiguous.
    return MakeAskPanel(std::move(mytag), std::move(response), std::move(cancel), std::move(_title),
                        std::move(_button_cancel), std::move(_button_answer), {}, canceledBG);
}

AskItems& AskPanel::MakeAskPanel(std::string mytag, Question::Response response, Question::Cancel cancel,
                                 std::string _title, std::string _button_cancel, Question::Captions _button_answer,
                                 Question::Extras addedother, bool canceledBG) {
    return MakeAskPanel({.mytag = std::move(mytag),
                         .title = std::move(_title),
                         .addedother = std::move(addedother),
                         .answers = std::move(_button_answer),
                         .cancelCaption = std::move(_button_cancel),
                         .canceledBG = canceledBG,
                         .response = std::move(response),
                         .cancel = std::move(cancel)});
}

// Ready buttons already carry their captions, so answers stays empty and the general form has only
// the cancel button left to make.
AskItems& AskPanel::MakeAskPanel(std::string mytag, Question::Response response, Question::Cancel cancel,
                                 std::string _title, std::string _button_cancel, Question::Buttons button_answer_other,
                                 Question::Extras addedother, bool canceledBG) {
    return MakeAskPanel({.mytag = std::move(mytag),
                         .title = std::move(_title),
                         .addedother = std::move(addedother),
                         .readyAnswers = std::move(button_answer_other),
                         .cancelCaption = std::move(_button_cancel),
                         .canceledBG = canceledBG,
                         .response = std::move(response),
                         .cancel = std::move(cancel)});
}

void AskPanel::DestroyAskByTag(std::string_view collecttag) {
    for (const std::string& tag : split(collecttag, "|"))
        while (Ref<AskItems> items = GetItemByTag(tag)) {
            // Several items may share a tag, so the loop repeats until the lookup finds none.
            // Taking the item off the list is what lets the loop move on, so it must not be left
            // to the node's destruction.
            std::erase(askItemslist, items);
            items->node().destroy();
        }
}

// The earliest match in the list wins; empty references are passed over.
Ref<AskItems> AskPanel::GetItemByTag(std::string_view mytag) const {
    const auto found =
        std::ranges::find_if(askItemslist, [&](const auto& items) { return items && items->mytag == mytag; });
    return found == askItemslist.end() ? nullptr : *found;
}

prefButton_Ask& AskPanel::PrepareButton(const std::string& str, std::optional<FontWeight> fontStyle) {
    prefButton_Ask& button = prefButton.instantiate(*Content);
    button.Label->setText(str);
    if (fontStyle)
        button.Label->setWeight(*fontStyle);
    // Hidden through its node, so whoever receives the button can show the mark again.
    button.Mark->node().setActive(false);
    return button;
}

Image& AskPanel::PrepareIcon(const Sprite& sprite) {
    Image& icon = prefAskIcon.instantiate(*Content);
    if (sprite)
        icon.setSprite(sprite);
    return icon;
}

ratingstarcontroller& AskPanel::PrepareRatigStarsForAlert() {
    ratingstarcontroller& stars = prefMyRatingStars.instantiate(*Content);
    stars.ScaleTimer = 5;
    stars.FillRating(1);
    return stars;
}

MyInputField& AskPanel::PrepareInputForAlert(const std::string& inputstring, std::function<void(bool)> action) {
    MyInputField& field = prefMyInputField.instantiate(*Content);
    if (field.AboveLabel)
        field.AboveLabel->node().setActive(false);
    field.node().setHeight(215);

    TextInput& input = *field.tMP_InputField;
    makeDescriptionArea(input);
    // Goes through replace so that a placeholder with a localized text of its own does not
    // overwrite this one at the next change of language.
    LocalizationController::replace(*input.placeholder, inputstring);
    // The handler is stored in the very input that it refers to. It reads the text from that input
    // and not from the signal's argument, because cleaning may change the text.
    input.onValueChanged.set([&input, action = std::move(action)](const std::string&) {
        const bool valid = reviewDescription(input);
        if (action)
            action(valid);
    });
    // The field is emptied silently and the signal then fired by hand, which gives exactly one
    // first report: no letters is below the minimum of five, so the field takes the denied colour
    // and action gets false.
    input.setTextWithoutNotify("");
    input.onValueChanged("");
    return field;
}

} // namespace lt
