/*
 * Shows a word over the board with its letter count, colours the inserted letter and explains a
 * stored word on a tap. setLabel does the displaying: it hides the node for an empty word,
 * otherwise makes it appear if hidden and sets the text before the background is fitted to it. The
 * counter is updated in both cases. The word for the tap is kept apart, so a plain setLabel leaves
 * it as it was.
 */
#include "board/feedback/word_maker.h"

#include "base/unicode.h"
#include "board/field/field.h"
#include "flow/history/gui_composed_word_list.h"
#include "flow/players/gui_players_controller.h"
#include "menus/info/panel_word_info.h"
#include "model/config/core_config_controller.h"
#include "text/rich_tags_text.h"
#include "ui/panels/mono_action.h"
#include "ui/tweens/animation_curves.h"
#include "ui/tweens/fade_tweens.h"
#include "ui/tweens/shape_tweens.h"

namespace lt {
namespace {

std::string withInsertedLetterColored(const ComposedWord& word) {
    const int inserted = word.insertLetter.indexinword;
    if (inserted < 0)
        return escapeRichText(word.word);
    // Each piece is escaped before the colour tag is added, so that characters of the word cannot
    // act as markup while the tag still does. "CAT" with index 1 becomes C, a coloured A, and T.
    // The last piece asks for more letters than remain, which letterRange cuts at the end.
    const auto piece = [&](int first, int count) { return escapeRichText(letterRange(word.word, first, count)); };
    return piece(0, inserted) +
           RichTagsText::TagColor(piece(inserted, 1), Themes::GetCurretTheme().insertLetterWordMarkerHexColor) +
           piece(inserted + 1, letterCount(word.word));
}

Color backgroundColor() {
    return configuration().typedwordlikemarker ? Field::Instance->GetCurrentMarker().GetPatchColor()
                                               : ColorController::SmoothYellow;
}

} // namespace

void WordMaker::awake() {
    MonoAction::SetButton(Marker->get<Button>(), [this] { explainWord(); });
    node().setActive(false);
}

void WordMaker::setLabelForWithAction(const ComposedWord& _composedWord) {
    composedWord = _composedWord;
    setLabel(*composedWord);
}

void WordMaker::setLabel(const ComposedWord& word) {
    if (word.word.empty()) {
        node().setActive(false);
    } else {
        // Only a hidden label animates in; otherwise each new letter of a trace would start the
        // effect again.
        if (!node().activeSelf())
            appear();
        text->setText(withInsertedLetterColored(word));
        text->setColor(ColorController::DEFAULTTEXTCOLOR);
        Marker->get<Image>()->setColor(backgroundColor());
        fitBackground();
    }
    showCount(letterCount(word.word));
}

void WordMaker::appear() {
    constexpr float seconds = 0.2f;
    node().setActive(true);
    auto& fade = node().getOrAdd<AnimateBaseFaderInGUI>();
    fade.Timer = seconds;
    fade.canvasGroup().blocksRaycasts = true;
    fade.RunAnimateBegin();

    auto& pop = node().getOrAdd<AnimateBaseScaleGUI>();
    pop.Timer = seconds;
    pop.animationCurve = AnimationCurves::Instance->MiniSpring;
    pop.RunAnimateBegin();
}

void WordMaker::fitBackground() {
    // The label's insets on both sides count towards the width: a text 101.3 wide with insets of
    // 20 in total gives 122, unless this node is narrower.
    padding = std::abs(text->node().offsetMin().x) + std::abs(text->node().offsetMax().x);
    const float width = std::min(std::ceil(text->preferredWidth()) + padding, node().size().x);
    text->node().parent()->setWidth(width);

    auto& resize = Marker->getOrAdd<AnimateBaseSizeRectGUI>();
    // A resize still running is ended before the current size is read as the new start. Only the
    // width changes; the height is carried over.
    if (resize.isAnimate())
        resize.EndAnimating();
    resize.From = Marker->sizeDelta();
    resize.To = {width, resize.From.y};
    resize.animationCurve = AnimationCurves::Instance->MiniSpring;
    resize.RunAnimateBegin();
}

void WordMaker::showCount(int letters) {
    // Words beyond the limit count as well, and the counter jumps on each call at or over it, not
    // just on reaching it.
    const bool atLimit = letters >= CoreConfigController::limitswordlength;
    lettercounter->setText(std::to_string(letters));
    lettercounter->node().getInParents<Image>()->setColor(atLimit ? ColorController::SmoothRED
                                                                  : ColorController::WORDMARKERWhite);
    if (atLimit)
        ShowJump();
}

void WordMaker::ShowJump() {
    auto& jump = lettercounter->node().parent()->getOrAdd<AnimateBaseJumpGUI>();
    jump.heigher = 25;
    jump.Timer = 0.3f;
    jump.RunAnimateBegin();
}

void WordMaker::explainWord() {
    if (!composedWord)
        return;
    // The copy stays valid even if one of the calls below leads to `composedWord` being replaced.
    const ComposedWord word = *composedWord;
    PanelWordInfo::Instance->ShowWordInfo(word);
    GUIComposedWordList::Instance->ShowWord(word);
    GUIPlayersController::Instance->MovingPlaceIconContent(word.PlayerIndex);
}

} // namespace lt
