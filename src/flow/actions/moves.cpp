/*
 * Carries out the hint, the skipped turn and the cancelled word. Each starts with a question
 * through `confirm`, and the work happens in the answer's callback, by which time the game may
 * have moved on. A hint takes one more step: `searchHint` blocks the board and starts the search,
 * and `playHint` receives its answer.
 */
#include "base/environment.h"
#include "base/log.h"
#include "base/rich_text.h"
#include "coins/shop/menu_shop.h"
#include "flow/parts.h"
#include "flow/turns/game_controller.h"
#include "text/language.h"
#include "ui/dialogs/ask_panel.h"

#include <fmt/core.h>

namespace lt {
namespace {

using namespace parts;

constexpr int hintLengthLimit = 100;

MenuShop& shop() {
    return *menus().menuShop;
}

// There is one answer, so its index is ignored. The action is taken by value because the panel
// calls it after this function has returned.
void confirm(std::string tag, std::string title, std::string answer, std::function<void()> action) {
    AskPanel::Instance->MakeAskPanel({.mytag = std::move(tag),
                                      .title = std::move(title),
                                      .answers = {std::move(answer)},
                                      .cancelCaption = LocalizationText::index1(),
                                      .canceledBG = true,
                                      .response = [action = std::move(action)](int) { action(); }});
}

} // namespace

void ActionGUIButton::ActionTips() {
    // This only checks the coins; `playHint` takes them once a word is found, so a fruitless
    // search costs nothing.
    if (!board().fieldIsActive || !shop().CheckOutCoin({}, shop().coinsviewword, true))
        return;
    confirm("tips", turnPlayer().bonuscoins > 0 ? LocalizationText::index3_0() : LocalizationText::index3(),
            fmt::format("{}: {}", LocalizationText::index2_0(), shop().coinsviewword), [this] { searchHint(); });
}

void ActionGUIButton::searchHint() {
    // Board and buttons are blocked before the search reads the cells, so that its answer still
    // fits the board when it comes.
    board().BlockField();
    InteractableInGameButtons(false);
    board().PrepareField();
    coreController.playersController.NewLogic().RunLogicTurn(
        hintLengthLimit, board().cellLabels(), board().fieldsize, 0,
        whileAlive(*this, [this](const Logic::LogicToken& answer) { playHint(answer.composedWord); }));
}

void ActionGUIButton::playHint(const std::optional<ComposedWord>& word) {
    // The game may have stopped during the search; then nothing is paid or played.
    if (!GameController::Instance->isPlaying())
        return;
    if (word) {
        logLine(Language::localization({"автослово из помощи", "a word from the hint"}));
        // Lives to the end of the branch, so that the payment and the move fall into one batch.
        const Preferences::Batch coinAndMove(preferences());
        shop().OutCoinWithBonus(shop().coinsviewword);
        Field::TurnAccepted(*word);
    } else {
        logLine(Language::localization({"не могу найти слова на поле", "cannot find a word on the board"}));
        strip().OpenFieldControllPlayer();
        toast(LocalizationText::index36_3());
    }
}

void ActionGUIButton::ActionSkipTurn() {
    // The question differs once the player has a skip on record, since the next one ends their
    // game.
    confirm("skip",
            turnPlayer().playerGameScore.skipturn == 0 ? LocalizationText::index3_4() : LocalizationText::index3_5(),
            LocalizationText::index3_6(), [this] { SkipTurn(); });
}

void ActionGUIButton::SkipTurn() {
    if (!GameController::Instance->isPlaying())
        return;
    // Recorded before `NextTurn`, while the index still names the player who skips.
    coreController.composedWordController.AddEmptyWord(game().playerturnindex);
    PlayerGameScore& standing = turnPlayer().playerGameScore;
    // The first skip raises the count from 0 to 1 and only passes the turn; at 2 the player loses
    // the score and leaves the game.
    if (++standing.skipturn > 1) {
        standing.score = 0;
        standing.playerstatus = PlayerStatus::endgame;
        toast(LocalizationText::index44(escapeRichText(turnPlayer().pname)));
    }
    GameController::Instance->NextTurn();
}

void ActionGUIButton::ActionCancelTurn() {
    // Copied now, so that the word removed is the one the question named.
    const std::string word = coreController.composedWordController.GetLastCompose().word;
    confirm("deleteword", escapeRichText(word) + "\n" + LocalizationText::index3_9(), LocalizationText::index2(),
            [this, word] { cancelWord(word); });
}

void ActionGUIButton::cancelWord(const std::string& word) {
    // The word is removed even when there is no earlier state to return to; the turn then stays as
    // it is.
    coreController.wordController.RemoveWord(word);
    if (!coreController.saveController.GameStateCheckBack())
        return;
    InteractableInGameButtons(false);
    // The search is stopped before the state is replaced, so that it does not go on with a board
    // that is being taken back.
    coreController.playersController.StopLogic();
    board().BlockField();
    coreController.saveController.GameStateBack();
    // A game's first state is saved before its players have their statistics.
    coreController.scoreController.GiveLocalStatisticsToPlayers();
    // Comes last, when the restored players have their statistics again.
    GameController::Instance->OnceReceiveFromServer();
}

} // namespace lt
