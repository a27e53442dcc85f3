/*
 * Switches the word history between a short panel and a full one over the playing area, and ties a
 * chosen word to the board, the word label and the mark in the list. Prepare creates one of two
 * row layouts and has to run first, since the list methods do nothing without it. m_Blocker
 * doubles as the state: while it exists the panel counts as full, so closing reads it before
 * destroying it. Showing a word stops the running scroll and glides to the word's row.
 */
#include "flow/history/gui_composed_word_list.h"

#include "board/feedback/word_maker.h"
#include "engine/scene/scene.h"
#include "flow/parts.h"
#include "flow/screen/glide.h"
#include "flow/tutorial.h"
#include "menus/info/panel_word_info.h"
#include "text/rich_tags_text.h"
#include "ui/labels/rich_link_detector.h"
#include "ui/sound/audio_controller.h"
#include "ui/themes/theme_followers.h"
#include "ui/tweens/fade_tweens.h"
#include "ui/tweens/move_tweens.h"

namespace lt {
namespace {

using namespace parts;

constexpr int fullPanelOrder = 30000;

void hop(Node& panel) {
    auto& jump = panel.getOrAdd<AnimateBaseJumpGUI>();
    jump.heigher = 50;
    jump.RunAnimateBegin();
}

// A fade-out still running would go on working against the alpha set here, so it is stopped first.
void showAtOnce(Node& panel) {
    panel.setActive(true).getOrAdd<AnimateBaseFaderOutGUI>().StopAnimate();
    panel.getOrAdd<CanvasGroup>().setAlpha(1);
}

void fadeIn(Node& panel) {
    showAtOnce(panel);
    hop(panel);
    panel.getOrAdd<AnimateBaseFaderInGUI>().RunAnimateBegin();
}

// The fade-in is stopped before the fade-out runs, so that the two don't pull the same panel's
// alpha in opposite directions.
void fadeOut(Node& panel) {
    hop(panel);
    panel.getOrAdd<AnimateBaseFaderInGUI>().StopAnimate();
    auto& fade = panel.getOrAdd<AnimateBaseFaderOutGUI>();
    fade.HideAfter = true;
    fade.RunAnimateContinue();
}

} // namespace

void GUIComposedWordList::start() {
    // The colour of the inserted letters is part of the rows' texts.
    listen(DinamicTextColor::SetColor, [this] { UpdateHistoryList(); });
    listen(RichLinkDetector::ProLikAction,
           [this](const std::string& namepanel, const std::string& linkId) { ProLinkAction(namepanel, linkId); });
}

// A full panel is closed along with the component, because its blocker hangs on the canvas and not
// under this node, and would stay behind. The checks skip this when the blocker is already going
// or the GUI controller is gone, as placeShortPanel may reach the top bar through it.
void GUIComposedWordList::onDisable() {
    if (m_Blocker && !m_Blocker->dying() && GUIController::Instance)
        ShowShortPanelWordList();
}

void GUIComposedWordList::Prepare() {
    destroyNode(currentshowWordsList);
    // More than two players get the single column. With fewer, a selectWordsList of 0 or less also
    // picks it, and 1 or more picks the two columns.
    const bool oneColumn = game().gameSettings.countplayers > 2 || configuration().selectWordsList <= 0;
    currentshowWordsList = showWordsLists[oneColumn ? 0 : 1].instantiate(node());
    // Has to be set before Prepare, because the two-column list puts its divider into this scroll
    // view's content.
    currentshowWordsList->ScrollHistory = ScrollHistory;
    currentshowWordsList->Prepare();
    currentshowWordsList->BG = BG;
}

void GUIComposedWordList::UpdateHistoryList() {
    if (currentshowWordsList)
        currentshowWordsList->UpdateHistory(game().composedWordlist,
                                            [this](const ComposedWord& word) { TapWordListener(word); });
}

void GUIComposedWordList::ShowWord(const ComposedWord& word) {
    if (Tutorial::Build().isTutorial())
        Tutorial::Build().HowTurn();
    else
        board().ShowFieldTurn(word);
    ShowWordInList(word);
    topBar().wordMaker->setLabelForWithAction(word);
}

void GUIComposedWordList::showLastWord() {
    if (!game().composedWordlist.empty())
        ShowWord(game().composedWordlist.back());
}

void GUIComposedWordList::ShowWordInList(const std::optional<ComposedWord>& word) {
    Vec2 target;
    // The list stores the word and clears the old mark even when it returns false, so passing
    // nullopt unmarks everything and leaves the scroll position alone.
    if (!currentshowWordsList || !currentshowWordsList->ShowWordInList(word, target))
        return;
    _scrolling.stop();
    SetContentInViewBorder(*ScrollHistory);
    if (isActiveAndEnabled())
        _scrolling = startRoutine(glide(ScrollHistory->content, target, 0.2f));
}

void GUIComposedWordList::ClearAllMarkWord() {
    ShowWordInList(std::nullopt);
}

void GUIComposedWordList::markCurrentWord() {
    if (!currentshowWordsList)
        return;
    // The panel's height may just have changed, so the content is fitted again before the centring
    // position is worked out from the content and viewport heights.
    currentshowWordsList->fitContent();
    ShowWordInList(currentshowWordsList->current_composedWord);
}

void GUIComposedWordList::ShowFullPanelWordList() {
    if (!currentshowWordsList)
        return;
    currentshowWordsList->SetBGColorFullPanel();
    resize(GUIController::Instance->PaddingLayer->size().y);
    fadeIn(ScrollHistory->node().setSortOrder(fullPanelOrder));
    makeBlocker();
    markCurrentWord();
}

void GUIComposedWordList::makeBlocker() {
    destroyNode(m_Blocker);
    // One order below the full panel, 29999 against 30000, so that the panel lies above the
    // blocker and its rows still take taps.
    m_Blocker = scene().canvas().addChild("Blocker").stretch().setSortOrder(fullPanelOrder - 1);
    auto& button = m_Blocker->add<Button>();
    button.answersBackKey = true;
    button.onClick.set([this] { ShowShortPanelWordList(); });
}

void GUIComposedWordList::ShowShortPanelWordList() {
    if (ScrollHistory) {
        if (currentshowWordsList)
            currentshowWordsList->SetBGColorShortPanel();
        ScrollHistory->node().setSortOrder(std::nullopt);
        placeShortPanel();
        markCurrentWord();
    }
    // Destroyed last, because placeShortPanel reads m_Blocker to tell a panel that was full from
    // one that was already short.
    destroyNode(m_Blocker);
}

void GUIComposedWordList::placeShortPanel() {
    Node& panel = ScrollHistory->node();
    // With three or more badges the strip is made scrollable and the history is hidden, fading
    // only if it was full. With up to two, the panel takes the height of the top bar's panel_state
    // and stays visible.
    const bool stripFillsTheTop = strip().itemlist.size() > 2;
    const bool wasFull = static_cast<bool>(m_Blocker);
    strip().EnabledScrollPlayers(stripFillsTheTop);
    if (stripFillsTheTop) {
        if (wasFull && isActiveAndEnabled())
            fadeOut(panel);
        else
            panel.setActive(false);
        return;
    }
    resize(topBar().panel_state->size().y);
    if (wasFull)
        fadeIn(panel);
    else
        showAtOnce(panel);
}

void GUIComposedWordList::resize(float height) {
    // The width delta takes off a badge and the padding once for each side: a badge 100 wide with
    // a padding of 5 gives -210.
    ScrollHistory->node().setSizeDelta({-2 * (strip().prefitem.size.x + ScrollHistory_padding.x), height});
}

void GUIComposedWordList::TapWordListener(const ComposedWord& word) {
    PanelWordInfo::Instance->ShowWordInfo(word);
    ShowWord(word);
    strip().MovingPlaceIconContent(word.PlayerIndex);
    // Comes after ShowWord, so that closing marks and centres the tapped word again for the height
    // of the short panel.
    ShowShortPanelWordList();
}

void GUIComposedWordList::ProLinkAction(const std::string& namepanel, const std::string& linkId) {
    // Behind a menu the current game need not be the one that the board was built for.
    const ComposedWord* played = CoreController::CoreBuild().composedWordController.GetComposeByWord(linkId);
    if (played && isActiveAndEnabled() && game().gameSettings.fieldsize == board().fieldsize)
        ShowWord(*played);
    AudioController::Instance->PlayButton();
    const std::string heading =
        namepanel.empty() ? "" : RichTagsText::TagAlignCenter(escapeRichText(namepanel)) + "\n\n";
    PanelWordInfo::Instance->ShowWordInfo(heading + PanelWordInfo::describe(linkId));
}

} // namespace lt
