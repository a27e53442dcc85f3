/*
 * Runs a question box: SetAskPanel fills it, layOut sizes it, and a click answers or cancels and
 * then hides it. Answers, an optional cancel button and extra nodes are held in lists that the
 * layout stacks from the top down. The dimming background lives outside the box, is reused from
 * question to question and is faded out separately by Hide. layOut runs again when the title or
 * the scene size changes, so it must bear repeating.
 */
#include "ui/dialogs/ask_items.h"

#include "engine/scene/scene.h"
#include "ui/sound/ui_on_click.h"
#include "ui/tweens/fade_tweens.h"

namespace lt {

namespace {

constexpr float textMargin = 20;

/// Makes `item` a row of `content`, `depth` below its top, and answers the depth of its lower edge.
float hang(Node& item, Node& content, float depth) {
    const float height = item.size().y;
    if (item.parent() != &content)
        item.setParent(content);
    // Depth counts downwards but y upwards, hence the minus: a row 40 high at depth 100 starts at
    // -100 and answers 140.
    item.setScale({1, 1}).band(anchor::top, -depth, height);
    return depth + height;
}

/// Line breaks at the end of a question would stand as a gap over its buttons.
std::string withoutTrailingBreaks(std::string_view title) {
    const size_t end = title.find_last_not_of('\n');
    return std::string(title.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

float margins(const ScrollView& area) {
    return std::abs(area.viewport->offsetMin().y) + std::abs(area.viewport->offsetMax().y);
}

float naturalHeight(const ScrollView& area) {
    return area.content->size().y + margins(area);
}

void resize(ScrollView& area, float height) {
    area.node().setHeight(height);
    // The 0.1 keeps rounding from making content that fits scrollable; the height is set first
    // because the viewport follows it.
    area.scrollable = area.content->size().y > area.viewport->size().y + 0.1f;
    // Content that stopped scrolling would otherwise stay at its old position with no way back.
    if (!area.scrollable)
        area.content->setAnchoredPosition({});
}

} // namespace

void AskItems::awake() {
    MonoPanel::awake();
    listen(scene().resized, [this] { layOut(); });
}

void AskItems::SetAskPanel(const Question& question, const Ref<prefButton_Ask>& cancelButton) {
    destroyNodes(addedother);
    destroyNodes(buttonslist);
    mytag = question.mytag;
    addedother = question.addedother;
    buttonslist = question.readyAnswers;
    Label->setText(withoutTrailingBreaks(question.title));

    // chosen is a copy made for each button, so three answers report 0, 1 and 2.
    for (int index = 0; const auto& answer : buttonslist)
        SetButton(answer->button,
                  [this, response = question.response, chosen = index++] { Responded(response, chosen); });
    if (!buttonslist.empty() && buttonslist.front()->makePrimary)
        buttonslist.front()->makePrimary();
    // Added after the answers, so it sits last and cannot become primary; with two answers
    // GetButton(2) finds it, yet its click cancels rather than reports an index.
    if (cancelButton) {
        bindCancel(*cancelButton->button, question);
        buttonslist.push_back(cancelButton);
    }

    showBackground();
    auto& background = _buttonBG->getOrAdd<Button>();
    background.setInteractable(question.canceledBG);
    if (question.canceledBG) {
        _buttonBG->getOrAdd<UIOnClick>();
        bindCancel(background, question);
    }

    ActionShowPanel();
    layOut();
}

Ref<prefButton_Ask> AskItems::GetButton(int index) const {
    return index >= 0 && index < std::ssize(buttonslist) ? buttonslist[index] : nullptr;
}

void AskItems::SetTitle(const std::string& _title) {
    Label->setText(withoutTrailingBreaks(_title));
    layOut();
}

void AskItems::Hide() {
    if (node().dying())
        return;
    ActionHidePanel();
    if (!_buttonBG)
        return;
    _buttonBG->getOrAdd<AnimateBaseFaderInGUI>().StopAnimate();
    auto& fade = finalFadeOut(*_buttonBG, 0);
    // Clicks pass through while the background is still fading; showBackground turns blocking on
    // again.
    fade.canvasGroup().blocksRaycasts = false;
    fade.RunAnimateContinue();
}

void AskItems::Responded(const Question::Response& response, int index) {
    if (response)
        response(index);
    Hide();
}

void AskItems::ActionCancel(const Question::Cancel& cancel) {
    if (cancel)
        cancel();
    Hide();
}

// Has an effect only before the background is first made, since _firstDim is read just then.
void AskItems::continueDimOf(const AskItems& earlier) {
    if (earlier._buttonBG)
        _firstDim = earlier._buttonBG->getOrAdd<CanvasGroup>().alpha();
}

void AskItems::showBackground() {
    if (!_buttonBG) {
        _buttonBG = prefbuttonBG.instantiate(*canvas);
        _buttonBG->getOrAdd<CanvasGroup>().setAlpha(_firstDim);
    }
    const Node& container = *node().parent();
    _buttonBG->setParent(*container.parent()).stretch().setSiblingIndex(container.siblingIndex());

    auto& fade = _buttonBG->getOrAdd<AnimateBaseFaderInGUI>();
    fade.canvasGroup().blocksRaycasts = true;
    fade.RunAnimateContinue();
}

void AskItems::bindCancel(Button& button, const Question& question) {
    // The background lies outside this node and can outlast it, hence whileAlive.
    SetButton(button, whileAlive(*this, [this, cancel = question.cancel] { ActionCancel(cancel); }));
    button.answersBackKey = question.canceledBG;
}

void AskItems::layOut() {
    setViewportMargins();
    const float buttonHeight = stackButtons();
    stackText();

    // Zero or less means no limit of its own, so the parent's height counts.
    const float limit = MaxHeightPanelAsk > 0 ? MaxHeightPanelAsk : node().parent()->size().y;
    float buttons = naturalHeight(*ScrollButton);
    float text = naturalHeight(*ScrollLabel);
    if (buttons + text > limit) {
        // Every answer stays in sight while they all take at most two thirds of the box, and the text scrolls above
        // them. Beyond that the buttons give way first, but keep room for two, or for one where two would take more
        // than half.
        float reserved = buttonHeight * std::min<float>(buttonslist.size(), 2) + margins(*ScrollButton);
        if (reserved > limit - reserved)
            reserved = buttonHeight + margins(*ScrollButton);
        if (buttons <= limit * 2 / 3)
            reserved = buttons;
        // Take a limit of 600, text of 500 and no margins: buttons of 300 are within 400 and stay
        // whole, leaving 300 for the text; eight of 60 make 480, so two are kept, 120, and the
        // text gets 480.
        buttons = std::max(limit - text, reserved);
        text = std::max(limit - buttons, 0.f);
        // Clamped last: where even the reserve exceeds the limit, the text gets 0 and the buttons
        // the whole limit.
        buttons = std::max(std::min(buttons, limit), 0.f);
    }
    SubPanel->setHeight(buttons + text);
    const bool atFoot = std::ranges::find(tagsAtFoot, mytag) != tagsAtFoot.end();
    const Vec2 place = atFoot ? anchor::bottom : anchor::center;
    SubPanel->setAnchors(place, place).setPivot(place);
    resize(*ScrollLabel, text);
    resize(*ScrollButton, buttons);
}

/// Answers the height of one button.
float AskItems::stackButtons() {
    float depth = 0;
    for (const auto& button : buttonslist)
        depth = hang(button->node(), *ScrollButton->content, depth);
    ScrollButton->content->setHeight(depth);
    // Takes the last button's height for all of them, so the buttons are expected to be equally
    // high.
    return buttonslist.empty() ? 0 : buttonslist.back()->node().size().y;
}

void AskItems::stackText() {
    float depth = Label->text().empty() ? 0 : Label->preferredHeight();
    Label->node().setHeight(depth);
    for (const auto& extra : addedother)
        if (extra)
            depth = hang(*extra, *ScrollLabel->content, depth);
    ScrollLabel->content->setHeight(depth);
}

void AskItems::setViewportMargins() {
    Node& text = *ScrollLabel->viewport;
    if (buttonslist.empty()) {
        // Without buttons their viewport has no margins, so that area shrinks to nothing and the
        // text fills the box.
        text.stretch(Insets::all(textMargin));
        ScrollButton->viewport->stretch();
    } else {
        // With an empty label the top gap is halved from 20 to 10.
        text.setOffsets(text.offsetMin(), {-textMargin, Label->text().empty() ? -textMargin / 2 : -textMargin});
    }
}

} // namespace lt
