/*
 * Opens the panel before the base class fills it with a table. Both ways of closing discard a list
 * still on its way and end the telling of a result.
 */
#include "menus/scores/menu_scores.h"

namespace lt {

void MenuScores::ActionHidePanel() {
    dropPendingAnswer();
    MonoPanel::ActionHidePanel();
    // Last, so that a held-back message comes after the panel has been told to hide.
    resultClosed();
}

void MenuScores::ActionForceHidePanel() {
    dropPendingAnswer();
    MonoPanel::ActionForceHidePanel();
    resultClosed();
}

void MenuScores::ShowLocalStatisticsSingle() {
    ActionShowPanel();
    MenuScoreController::ShowLocalStatisticsSingle();
}

void MenuScores::ShowLocalStatisticsFriends() {
    ActionShowPanel();
    MenuScoreController::ShowLocalStatisticsFriends();
}

void MenuScores::ShowOnlineStatistics() {
    ActionShowPanel();
    MenuScoreController::ShowOnlineStatistics();
}

void MenuScores::ShowResult() {
    ActionShowPanel();
    MenuScoreController::ShowResult();
}

} // namespace lt
