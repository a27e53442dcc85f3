/*
 * Switches one panel between four score tables. A Show method sets the title, replaces the source
 * component and picks board type and size; the source then answers with players, at once or later,
 * and its rows or a message take the place of the waiter. Two flags hold back the news of an
 * earned spin until the game's result has been closed. The source must be in place before a size
 * is loaded, since each load goes through it.
 */
#include "menus/scores/menu_score_controller.h"

#include "coins/ads/interstitial_ad_controller.h"
#include "coins/wheel/panel_fortuna.h"
#include "engine/controls/scroll_view.h"
#include "menus/choice_texts.h"
#include "menus/menu_controller.h"
#include "menus/menu_mini_config.h"
#include "menus/scores/score_sources.h"
#include "menus/settings/setting_changes.h"
#include "model/core_controller.h"
#include "text/localization_text.h"
#include "ui/messages/popup_message.h"
#include "ui/tweens/fade_tweens.h"
#include "ui/widgets/my_dropdown.h"
#include "ui/widgets/toggle_menu.h"
#include "ui/widgets/waiter.h"

namespace lt {
namespace {

constexpr const char* resultCall = "ShowResult";

/// The usual board if it has results or none has; otherwise the largest that has.
int defaultSize(const std::vector<bool>& hasResults) {
    // Index 3 wins when it has results. With results at 0 and 4 alone the loop ends with 4, and
    // with none it keeps 3.
    constexpr int usual = 3;
    int largest = usual;
    for (int index = 0; index < std::ssize(hasResults); ++index)
        if (hasResults[index])
            largest = index;
    return usual < std::ssize(hasResults) && hasResults[usual] ? usual : largest;
}

} // namespace

void MenuScoreController::start() {
    SetButton(buttonmenu, [this] {
        ActionHidePanel();
        MenuController::Build()->menuMiniConfig->ActionShowPanel();
    });
    SetButton(Button_fortuna, [] { MenuController::Build()->panelFortuna->ShowPanel(); });
    const auto showRobot = [this](bool on) {
        // Stored before the reload, because the local source reads the setting while it builds the
        // rows.
        storeSetting(&ConfigSystem::robotintopscore, on);
        loadSize(indexfieldsize);
    };
    SetToggle(RobotInScore->tMP_toggle, showRobot, configuration().robotintopscore);
    // Whatever the installation does with advertisements, the spin that it grants is told.
    listen(InterstitialAdController::HandleAdDismissedCallBack, [this] {
        _spinUntold = true;
        // During the telling of a result the flag just stays up, and resultClosed brings the
        // message later.
        if (!_tellingResult)
            tellSpinEarned();
    });
}

void MenuScoreController::tellSpinEarned() {
    if (std::exchange(_spinUntold, false))
        PopupMessage::Instance->SetTextFast(LocalizationText::index61(), ColorController::Popup1);
}

void MenuScoreController::resultClosed() {
    if (std::exchange(_tellingResult, false))
        tellSpinEarned();
}

void MenuScoreController::ShowLocalStatisticsSingle() {
    scoreType = ScoreType::local;
    localgametype = GameType::single;
    showBest(robotSource, LocalizationText::index17());
}

void MenuScoreController::ShowLocalStatisticsFriends() {
    scoreType = ScoreType::local;
    localgametype = GameType::friends;
    showBest(friendsSource, LocalizationText::index17_1());
}

void MenuScoreController::ShowOnlineStatistics() {
    scoreType = ScoreType::online;
    showBest(onlineSource, LocalizationText::index17_2());
}

void MenuScoreController::showBest(Source source, const std::string& kind) {
    label->setText(LocalizationText::index17_3() + " " + kind);
    // useSource creates the component that chooseDiagonal works on. The diagonal choice carries
    // over from the table shown before.
    useSource(source);
    chooseDiagonal(isDiagonal);
}

void MenuScoreController::ShowResultDelay(float seconds) {
    // Raised before the wait, so that a spin earned during the delay is held back too.
    _tellingResult = true;
    invoke(resultCall, seconds, [this] { ShowResult(); });
}

void MenuScoreController::StopDelay() {
    cancelInvoke(resultCall);
    // An open result table goes on telling until it is closed; otherwise there is no table whose
    // closing could end the telling, so it ends here.
    if (!Panel->activeSelf() || scoreType != ScoreType::game)
        resultClosed();
}

void MenuScoreController::ShowResult() {
    cancelInvoke(resultCall);
    // What the game still had to say has been said: the table stands clear.
    PopupMessage::Instance->FadeAway();
    label->setText(LocalizationText::index17_4());
    scoreType = ScoreType::game;
    useSource(resultSource);
    // Handed over before chooseDiagonal, which already asks the source for its players.
    currentmenuBaseScores->resultplayerslist = resultplayerslist;
    chooseDiagonal(isDiagonal);

    const GameSettings& played = CoreController::CoreBuild().game.gameSettings;
    // chooseDiagonal has just filled the list with the sizes to choose from, so the played one
    // replaces them afterwards. The toggle is set without notice because its handler would load
    // the table again.
    SelectFieldSize->tMP_Dropdown->setOptions(std::vector{boardSizeText(played.fieldsize)});
    ToggleDiagonal->tMP_toggle->setIsOnWithoutNotify(played.diagonal);
}

void MenuScoreController::useSource(Source source) {
    // The rows hang under the scroll content, not under the source, so they are removed through
    // its list while it still exists.
    if (currentmenuBaseScores)
        currentmenuBaseScores->ClearList();
    destroyNode(currentmenuBaseScores);
    currentmenuBaseScores = menuBaseScores[source].instantiate(node());
    currentmenuBaseScores->scrollRect = scrollRect;

    const bool result = source == resultSource;
    RobotInScore->node().setActive(source == robotSource);
    buttonmenu->node().setActive(result);
    Button_fortuna->node().setActive(result);
    setChoosable(!result);
    SetToggle(
        ToggleDiagonal->tMP_toggle, [this](bool on) { chooseDiagonal(on); }, isDiagonal);
}

void MenuScoreController::setChoosable(bool choosable) {
    SelectFieldSize->tMP_Dropdown->setInteractable(choosable);
    SelectFieldSize->ActiveImages(choosable);
    ToggleDiagonal->tMP_toggle->setInteractable(choosable);
    ToggleDiagonal->ActiveImages(choosable);
}

void MenuScoreController::chooseDiagonal(bool diagonal) {
    MenuBaseScores& source = *currentmenuBaseScores;
    source.isDiagonal = isDiagonal = diagonal;
    source.MakeSelector();

    const int size = defaultSize(source.selectedscore);
    SelectFieldSize->AboveReplaceLocallization(LocalizationText::index35_3());
    SetDropDown(
        SelectFieldSize->tMP_Dropdown, [this](int index) { loadSize(index); }, boardSizeTexts(), size);
    for (int index = 0; index < std::ssize(source.selectedscore); ++index)
        if (source.selectedscore[index])
            SelectFieldSize->tMP_Dropdown->setOptionImage(index, SelectFieldSize->indicator);
    loadSize(size);
}

void MenuScoreController::loadSize(int index) {
    indexfieldsize = index;
    currentmenuBaseScores->ClearList();
    sign->node().setActive(false);
    PanelWaiter->ActionShowPanel();
    // A later request makes earlier answers stale: if size 2 is asked as request 7 and size 4 as
    // request 8, the answer to 7 no longer matches and is dropped. The waiter is shown before the
    // call because a source may answer inside it.
    const auto answer = [this, request = ++_request](std::optional<std::vector<Player>> players) {
        if (request != _request)
            return;
        if (players)
            showRows(std::move(*players));
        else
            showSign(LocalizationText::index40_12_1());
    };
    currentmenuBaseScores->GetScoreByFieldSize(index, whileAlive(*this, answer));
}

void MenuScoreController::showRows(std::vector<Player> players) {
    currentmenuBaseScores->SetStatistics(*scrollRect, std::move(players));
    scrollRect->stopMovement();
    scrollRect->content->setAnchoredPosition({}).getOrAdd<AnimateBaseFaderInGUI>().RunAnimateBegin();
    // Rows are counted, not players: a local list of robots alone gives no rows when the robot is
    // switched off.
    if (currentmenuBaseScores->listitem.empty())
        showSign(LocalizationText::index40_12());
    else
        PanelWaiter->ActionHidePanel();
}

void MenuScoreController::showSign(const std::string& text) {
    sign->setText(text);
    sign->node().setActive(true);
    PanelWaiter->ActionHidePanel();
}

} // namespace lt
