/*
 * Takes a finished path through the choice of a letter and the word checks to TurnAccepted.
 * ComposedResult drops a path without the target cell, asks for a letter where one is needed, or
 * hands the word to FieldDone, which accepts it or passes it to one of the refusals. An unknown
 * word may open a question, whose answer continues in addWord. The panels call their handlers
 * later, when the field may be gone, hence whileAlive around them.
 */
#include "board/field/field.h"

#include "base/log.h"
#include "base/unicode.h"
#include "board/keyboard/alpha_controller.h"
#include "flow/actions/action_gui_button.h"
#include "flow/history/gui_composed_word_list.h"
#include "flow/turns/tick_controller.h"
#include "flow/tutorial.h"
#include "model/config/core_config_controller.h"
#include "model/core_controller.h"
#include "online/client/net_controller.h"
#include "text/localization_text.h"
#include "ui/dialogs/ask_panel.h"
#include "ui/messages/popup_message.h"
#include "ui/sound/audio_controller.h"

namespace lt {
namespace {

constexpr const char* addWordTag = "addword";

void toast(const std::string& text) {
    PopupMessage::Instance->SetTextFast(text, ColorController::Popup1);
}

/// Whether the move may still be made: with no limit, or before "00:00".
bool timeLeft() {
    const int left = CoreController::CoreBuild().game.timestreamsecond;
    return left == options::noTimer || left > 0;
}

bool isOnline() {
    return CoreController::CoreBuild().game.gameSettings.gametype == GameType::online;
}

} // namespace

void Field::ComposedResult() {
    if (!fieldTurn.compostletter.empty())
        AudioController::Instance->Onplay(AudioController::Instance->putcell);
    const Cell* target = GetTargetInPath();
    if (!target) {
        // A path that misses the pending cell is no move; that cell keeps its letter for the next
        // try.
        ClearTurn();
        Tutorial::Build().HowTurn();
    } else if (fieldTurn.compostletter.size() == 1 || target->letter() == Cell::noLetter) {
        // A path of the target alone opens the choice even if it already has a letter, so that the
        // letter can be changed. A longer path comes here only while the target has none.
        askForLetter();
    } else {
        FieldDone(ComposedWordWordByPath());
    }
}

void Field::askForLetter() {
    const auto choose = [this](const std::string& letter) {
        AlphaController::Instance->ActionHidePanel();
        showPendingLetter(letter);
        // With a longer path the word is now complete and goes straight to the checks. A lone cell
        // just keeps the chosen letter, and the player still has to trace a word through it.
        if (fieldTurn.compostletter.size() > 1) {
            FieldDone(ComposedWordWordByPath());
            return;
        }
        ClearTurn();
        Tutorial::Build().HowTurn();
    };
    const auto preview = [this](const std::string& letter) {
        // An empty preview puts the cell back to showing no letter.
        showPendingLetter(letter.empty() ? Cell::noLetter : letter);
    };
    const auto giveUp = [this] {
        AlphaController::Instance->ActionHidePanel();
        // Unlike ClearTurn after a choice, this drops the pending cell too.
        ClearAllMark();
        Tutorial::Build().HowTurn();
    };
    AlphaController::Instance->SetBoard(whileAlive(*this, choose), whileAlive(*this, preview),
                                        whileAlive(*this, giveUp));
}

void Field::showPendingLetter(const std::string& letter) {
    // The cell and both of its markers carry labels of their own, so all three must exist here and
    // change together.
    for (const auto& label : {fieldTurn.insertcell->label, Targetcell->label, Insertcell->label})
        label->setText(letter);
    fieldTurn.insertcell->Jump();
    showPathWord();
}

void Field::FieldDone(const ComposedWord& composeWord) {
    CoreController& model = CoreController::CoreBuild();
    // Played words are looked up first: the dictionary may well know such a word, and the next
    // test would then accept it a second time.
    if (const ComposedWord* played = model.composedWordController.GetComposeByWord(composeWord.word))
        refusePlayedWord(*played);
    else if (model.wordController.CheckWordInMain(composeWord.word))
        TurnAccepted(composeWord);
    else
        refuseUnknownWord(composeWord);
}

void Field::refusePlayedWord(const ComposedWord& played) {
    AudioController::Instance->PlayWrongWord();
    ActionGUIButton::Instance->CheckCountMiss(true);
    toast(played.PlayerIndex < 0 ? LocalizationText::index3_11() : LocalizationText::index3_10());
    PrepareField();
    GUIComposedWordList::Instance->ShowWord(played);
}

void Field::refuseUnknownWord(const ComposedWord& composeWord) {
    AudioController::Instance->PlayWrongWord();
    if (!Tutorial::Build().isTutorial()) {
        // The miss counts even if the player goes on to add the word; the tutorial counts none and
        // never asks.
        ActionGUIButton::Instance->CheckCountMiss(true);
        // Online the question appears whatever `userdict` says. The path stays on the board
        // meanwhile, since PrepareField would end the question along with it.
        if (configuration().userdict || isOnline()) {
            askToAddWord(composeWord);
            return;
        }
    }
    toast(LocalizationText::index3_12());
    PrepareField();
    Tutorial::Build().HowTurn();
}

void Field::askToAddWord(const ComposedWord& composeWord) {
    AskPanel& questions = *AskPanel::Instance;
    // Made before the input field, whose handler captures the button to enable it only while the
    // description is valid.
    const Ref<prefButton_Ask> add = questions.PrepareButton(LocalizationText::index36_1(), FontWeight::medium);
    const Ref<MyInputField> description =
        questions.PrepareInputForAlert(LocalizationText::index36_2(), [add](bool valid) {
            logLine(valid ? "description valid" : "description too short");
            if (add)
                add->button->setInteractable(valid);
        });
    const auto response = [this, composeWord, description](int) {
        // Cleared before addWord, which goes on to clear the path: closeAddWordQuestion then finds
        // no open question to destroy.
        _addWordQuestion = nullptr;
        addWord(composeWord, trimmed(description->tMP_InputField->text()));
    };
    const auto cancel = [this] {
        _addWordQuestion = nullptr;
        PrepareField();
        // With no time left the move is over: the clock's skip ends the turn.
        if (!timeLeft())
            BlockField();
    };
    // The word is escaped because the title is rich text. The title is stored without the time, so
    // that ShowTimeLeft can build it anew with the current value.
    _addWordTitle = escapeRichText(composeWord.word) + "\n" + LocalizationText::index36();
    _addWordQuestion = questions.MakeAskPanel({.mytag = addWordTag,
                                               .title = addWordTitle(),
                                               .addedother = {description->node()},
                                               .readyAnswers = {add},
                                               .cancelCaption = LocalizationText::index1(),
                                               .canceledBG = true,
                                               .response = whileAlive(*this, response),
                                               .cancel = whileAlive(*this, cancel)});
}

void Field::addWord(const ComposedWord& composeWord, const std::string& description) {
    // Online the word is only sent as feedback and the move is not played. Offline it joins the
    // dictionary and is played at once.
    if (isOnline()) {
        NetController::Instance->ActionSendFeedBack(composeWord.word, description);
        toast(LocalizationText::index36_2_1());
        PrepareField();
        return;
    }
    CoreController::CoreBuild().wordController.AddWord(composeWord.word, description);
    toast(LocalizationText::index36_2_2());
    TurnAccepted(composeWord);
}

void Field::closeAddWordQuestion() {
    // The reference is emptied before the panel is destroyed, so a repeated or nested call does
    // nothing.
    if (std::exchange(_addWordQuestion, {}))
        AskPanel::Instance->DestroyAskByTag(addWordTag);
}

bool Field::AwaitsAddWordAnswer() const {
    return _addWordQuestion && !isOnline();
}

std::string Field::addWordTitle() const {
    const int left = CoreController::CoreBuild().game.timestreamsecond;
    // Tested before the clamp below, so that a game without a limit shows no time at all.
    if (left == options::noTimer)
        return _addWordTitle;
    // The question can outlast the clock, so a negative remainder is shown as zero.
    return _addWordTitle + "\n\n" + LocalizationText::timeLeft(TickController::GetTimeFormat(std::max(left, 0)));
}

void Field::ShowTimeLeft() {
    if (_addWordQuestion)
        _addWordQuestion->SetTitle(addWordTitle());
}

} // namespace lt
