/*
 * Leads a newcomer through a scripted game against a teacher: it fixes the settings, prepares one
 * word to play and shows pages of text, one of which gives way to a demonstration by hand. The
 * prepared word is the shared state; it is emptied with the settings, filled at the start, and
 * then read by the demonstration, the keyboard hint and the ending. Steps such as naming, starting
 * and ending do nothing and return false outside the tutorial, so a caller can tell whether they
 * took over.
 */
#include "flow/tutorial.h"

#include "base/log.h"
#include "base/unicode.h"
#include "board/feedback/hand_of_fate.h"
#include "board/feedback/word_maker.h"
#include "board/keyboard/alpha_controller.h"
#include "flow/parts.h"
#include "flow/turns/game_controller.h"
#include "model/model_lifetime.h"
#include "text/language.h"
#include "ui/dialogs/ask_panel.h"

#include <fmt/core.h>

namespace lt {
namespace {

using namespace parts;

constexpr int teacherSeat = 1;
constexpr std::string_view pageBreak = "<->";
/// This page is not shown: the demonstration takes its place.
constexpr std::string_view demonstration = "<show>";

void teacherSays(const std::string& text) {
    GUIController::Instance->showBubble(text, teacherSeat, false);
}

} // namespace

Tutorial& Tutorial::Build() {
    return ModelLifetime::build(Instance);
}

Tutorial::Tutorial() {
    // The hook finds the tutorial when it is called and does not capture `this`, so it is not tied
    // to one instance.
    CoreController::CoreBuild().playersController.nameTutorialPlayers = [] { return Build().SetPlayersName(); };
}

bool Tutorial::isTutorial() const {
    return CoreController::CoreBuild().chosenSettings.gametype == GameType::tutorial;
}

bool Tutorial::SetSetting(GameSettings& settings) {
    if (settings.gametype != GameType::tutorial)
        return false;
    settings.fieldsize = {5, 5};
    // Five letters, to match the field's width. ComposeTutorWord() relies on the first three lying
    // in cells 10 to 12.
    settings.firstword = Language::localization({"СЛОВО", "TAPER"});
    settings.countplayers = 2;
    settings.timer = options::noTimer;
    settings.diagonal = false;
    settings.firstturn = 0;
    // With the last run's move still set, the first state would start the demonstration.
    composedWord = {};
    return true;
}

bool Tutorial::SetPlayersName() const {
    if (!isTutorial())
        return false;
    auto& players = game().players.playerslist;
    players.at(0).pname = LocalizationText::index35_5_1();
    players.at(teacherSeat).pname = LocalizationText::index35_5_2();
    return true;
}

bool Tutorial::ComposeTutorWord() {
    if (!isTutorial())
        return false;
    // Cells count from 0 in rows of five: 10, 11 and 12 hold T, A and P of the first word, and 7
    // is the cell next to 12 in the neighbouring row. The added letter stands at position 3 of the
    // word, and so in `composed[3]`, cell 7. Changing the field size or the first word means
    // changing these numbers too.
    composedWord = {.index = 1,
                    .PlayerIndex = 0,
                    .word = Language::localization({"СЛОН", "TAPE"}),
                    .composed = {10, 11, 12, 7},
                    .insertLetter = {Language::localization({"Н", "E"}), 3}};
    return true;
}

bool Tutorial::BlockOrNotButtons() const {
    if (!isTutorial())
        return false;
    buttonBar().InteractableInGameButtons(false);
    return true;
}

bool Tutorial::TutorialStart() {
    if (!isTutorial())
        return false;
    board().ClearTurn();
    BlockOrNotButtons();
    ComposeTutorWord();
    tiledtext = split(LocalizationText::index200_0(composedWord.word, composedWord.insertLetter.letter), pageBreak);
    totall = static_cast<int>(tiledtext.size());
    part = 0;
    return TutorialNext();
}

bool Tutorial::TutorialNext() {
    if (!isTutorial() || part >= totall)
        return false;
    Question page{.mytag = "tutorial",
                  .title = tiledtext[part],
                  .cancelCaption = LocalizationText::index2_10(),
                  .response = [this](int) { turnPage(); },
                  .cancel = [this] { EndTutorial(); }};
    // Only a page with a successor gets an answer button. Of 4 pages, the one with `part` 3 offers
    // just the cancel button, which ends the tutorial. This also keeps the at() in turnPage()
    // within range.
    if (part + 1 < totall)
        page.answers = {
            fmt::format("{} ({})", LocalizationText::index2_9(), LocalizationText::index2_11(part + 1, totall))};
    AskPanel::Instance->MakeAskPanel(std::move(page));
    return true;
}

void Tutorial::turnPage() {
    if (tiledtext.at(++part) == demonstration) {
        // Steps past the marker and asks nothing more: the pages rest while the player makes the
        // move, and EndGame() goes on from here.
        ++part;
        HowTurn();
    } else {
        TutorialNext();
    }
}

bool Tutorial::targetIsPending() const {
    const auto& pending = board().fieldTurn.insertcell;
    return pending && pending->indexcell == CoreComposedWordController::GetIndexInsertCell(composedWord);
}

bool Tutorial::HowTurn() {
    if (!isTutorial() || composedWord.word.empty())
        return false;
    logLine("HowTurn()");
    board().ClearTurn();
    const std::string& letter = composedWord.insertLetter.letter;
    // Both the cell and the letter must match; a wrong letter in the right cell gets the same text
    // as no letter at all.
    const bool inserted = targetIsPending() && board().fieldTurn.insertcell->letter() == letter;
    GUIController::Instance->handOfFate->ShowTurnHand(composedWord);
    teacherSays(inserted ? LocalizationText::index81_0(composedWord.word, letter)
                         : LocalizationText::index81(composedWord.word, letter));
    return true;
}

bool Tutorial::SetAlphaKeyboard() {
    if (!isTutorial())
        return false;
    // The key is framed only once the target cell is the pending one. The method returns true even
    // if no key was framed.
    if (gameIs(GameType::tutorial) && targetIsPending())
        for (const auto& key : GUIController::Instance->alphaController->celllist)
            if (key->label->text() == composedWord.insertLetter.letter)
                key->Frame->setActive(true);
    return true;
}

bool Tutorial::EndGame() {
    constexpr size_t surpassedTheTeacher = 2;
    if (!isTutorial())
        return false;
    logLine("EndGame()");
    teacherSays(LocalizationText::index101().at(surpassedTheTeacher));
    // The game has no clock, whose refreshes would otherwise bring the word's points to the badge.
    strip().UpdatePlayers();
    history().UpdateHistoryList();
    history().ShowWordInList(composedWord);
    topBar().wordMaker->setLabelForWithAction(composedWord);
    // Shows the page after the demonstration, where turnPage() left `part`.
    TutorialNext();
    return true;
}

bool Tutorial::EndTutorial() {
    if (!isTutorial())
        return false;
    // A stop and not GameController::EndGame(), so that no score is settled and no result appears
    // over the main menu.
    GameController::Instance->StopGame();
    menus().ShowMenuMain();
    return true;
}

} // namespace lt
