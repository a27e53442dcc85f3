#include "flow/parts.h"
#include "flow/screen/accent.h"
#include "flow/turns/game_controller.h"
#include "flow/turns/server_controller.h"
#include "flow/turns/tick_controller.h"
#include "ui/dialogs/ask_panel.h"
#include "ui/sound/audio_controller.h"

namespace lt {
namespace {

using namespace parts;

// Seconds left in the move.
constexpr int warnFrom = 10;
constexpr int buttonsOffFrom = 3;
constexpr int skipAt = -3;

void announceTimeUp() {
    AudioController& audio = *AudioController::Instance;
    audio.PlayVibro();
    audio.Onplay(audio.playtimerend);
    toast(LocalizationText::index3_7());
}

void stopMove() {
    CoreController::CoreBuild().playersController.StopLogic();
    // The question is the last step of a move made in time; its board is out of reach behind it.
    if (board().AwaitsAddWordAnswer()) {
        AskPanel::Instance->DestroyAskByTag("tips|skip|deleteword");
        return;
    }
    board().BlockField();
    AskPanel::Instance->DestroyAskByTag("tips|skip|deleteword|addword");
}

void switchButtonsOff() {
    buttonBar().InteractableInGameButtons(false);
    AskPanel::Instance->DestroyAskByTag("tips|skip|deleteword");
}

void showWarning(int secondsLeft) {
    const Color color =
        standsOut(ColorController::TIMERLeft) ? ColorController::TIMERLeft : Color::parse(spareAccent).value();
    topBar().UpdateTimerText(TickController::GetTimeFormat(secondsLeft), color);
}

void alert(int secondsLeft) {
    AudioController& audio = *AudioController::Instance;
    audio.PlayVibro();
    audio.Onplay(audio.playtimerdown);
    showWarning(secondsLeft);
}

} // namespace

void GameController::TimerControllerLocalData(int timer) {
    ServerController& server = *ServerController::Instance;
    if (typeOverCondition != TypeOverCondition::none || (timer != options::noTimer && !server.isAllowTimer))
        return;
    if (timer == options::noTimer || timer > warnFrom) {
        topBar().UpdateTimerText(TickController::GetTimeFormat(timer));
        return;
    }

    if (timer == 0)
        announceTimeUp();
    if (timer <= 0)
        stopMove();
    if (timer <= buttonsOffFrom)
        switchButtonsOff();
    if (timer >= 0)
        alert(timer);
    else // A poll may leap over the last second.
        showWarning(0);

    // Last, since the next turn may open inside the skip.
    if (timer <= skipAt && !board().AwaitsAddWordAnswer()) {
        server.isAllowTimer = false;
        server.SkipTurn();
    }
}

} // namespace lt
