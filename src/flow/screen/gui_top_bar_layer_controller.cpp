/*
 * Keeps the top bar's timer and its line about the turn. The line depends on a mode and three
 * flags (trouble, a move on its way, offline); the setters store their part and showTurnInfo
 * builds the line again from all of them. That way a passing message such as lost connection can
 * cover the turn and give way to it again. While something is awaited, a repeating timer redraws
 * the line with one dot hidden at a time.
 */
#include "flow/screen/gui_top_bar_layer_controller.h"

#include "base/unicode.h"
#include "board/feedback/direction_indicator.h"
#include "flow/parts.h"
#include "ui/themes/theme_followers.h"
#include "ui/tweens/animation_curves.h"
#include "ui/tweens/shape_tweens.h"

namespace lt {
namespace {

const LocalizationText::DotAlphas allDots{"FF", "FF", "FF"};
constexpr const char* dotsTimer = "TimerInvoke";

// Reuses the node's animation component if it has one, so repeated pulses restart it and do not
// pile up.
void pulse(Node& node) {
    auto& scale = node.getOrAdd<AnimateBaseScaleGUI>();
    scale.From = {1.2f, 1.2f};
    scale.animationCurve = AnimationCurves::Instance->MiniSpring;
    scale.RunAnimateBegin();
}

} // namespace

void GUITopBarLayerController::start() {
    TimerText->node().getOrAdd<DinamicTextColorByConfig>();
    info->node().getOrAdd<DinamicTextColorByConfig>();
}

void GUITopBarLayerController::UpdateTimerText(const std::string& text, Color color) {
    TimerText->setText(text);
    UpdateTimerColor(color);
}

void GUITopBarLayerController::UpdateTimerText(const std::string& text) {
    UpdateTimerText(text, DinamicTextColorByConfig::ColorCurrent());
}

void GUITopBarLayerController::UpdateTimerColor(Color color) {
    TimerText->setColor(color);
}

void GUITopBarLayerController::AlertTimer() {
    pulse(TimerText->node());
}

// Leaving the waiting mode drops the offline flag, so a later wait does not begin with the last
// player's trouble. The player count comes without a pulse; OpenLocalPlayer sets it just before
// the mode that follows, so the start of a turn pulses once.
void GUITopBarLayerController::YouTurn(int mode) {
    _mode = mode;
    if (mode != waiting)
        _offline = false;
    showTurnInfo();
    if (mode != playerCount)
        pulse(info->node());
}

void GUITopBarLayerController::ShowConnectionTrouble(bool trouble) {
    // The exchange stores the new value and gives back the old one. Reporting the same state again
    // changes nothing, so the dots are not restarted and the line does not pulse at every report.
    if (std::exchange(_trouble, trouble) == trouble)
        return;
    showTurnInfo();
    pulse(info->node());
}

void GUITopBarLayerController::ShowMoveOnItsWay(bool underway) {
    if (std::exchange(_moveOnItsWay, underway) != underway)
        showTurnInfo();
}

void GUITopBarLayerController::ShowTurnPlayerOffline(bool offline) {
    if (std::exchange(_offline, offline && _mode == waiting) != _offline)
        showTurnInfo();
}

// Stops the dots before choosing the line, because the player count and the player's own turn have
// none; a timer left running would write over them. The count is shown just when neither trouble
// nor a move on its way needs the line.
void GUITopBarLayerController::showTurnInfo() {
    stopDots();
    info->setColor(_trouble ? ColorController::TIMERLeft : DinamicTextColorByConfig::ColorCurrent());
    if (_mode == playerCount && !_trouble && !_moveOnItsWay) {
        info->setText(LocalizationText::playersCount(std::ssize(coreController.game.players.playerslist)));
        return;
    }
    showTurnLine(turnLine(allDots));
    if (_trouble || _moveOnItsWay || _mode == waiting)
        startDots();
}

// The order of the tests is the order of importance: lost connection hides a move on its way, and
// either hides whose turn it is. Offline matters only in the last case.
std::string GUITopBarLayerController::turnLine(const LocalizationText::DotAlphas& dots) const {
    if (_trouble)
        return LocalizationText::noConnection(dots);
    if (_moveOnItsWay)
        return LocalizationText::moveOnItsWay(dots);
    if (_mode == yourTurn)
        return LocalizationText::index3_8_0();
    return _offline ? LocalizationText::playerOffline(dots) : LocalizationText::index3_8_2(dots);
}

void GUITopBarLayerController::showTurnLine(const std::string& text) {
    // Trouble with the connection, and a move on its way, are this device's, whoever's turn it is.
    info->setText(_trouble || _moveOnItsWay ? text : trimmed(parts::strip().getturncountof() + " " + text));
}

// The first tick comes without delay, then one each second, beginning with the first dot.
void GUITopBarLayerController::startDots() {
    indexstep = 0;
    if (!isInvoking(dotsTimer))
        invokeRepeating(dotsTimer, 0, 1, [this] { TimerInvoke(); });
}

void GUITopBarLayerController::stopDots() {
    cancelInvoke(dotsTimer);
}

void GUITopBarLayerController::TimerInvoke() {
    alpha = allDots;
    // Runs in a cycle of four ticks: steps 0, 1 and 2 hide the first, second and third dot, and
    // the fourth shows them all and goes back to 0.
    if (indexstep < std::ssize(alpha))
        alpha[indexstep++] = "00";
    else
        indexstep = 0;
    showTurnLine(turnLine(alpha));
}

void GUITopBarLayerController::ShowTypeTurn() {
    directionIndicator->ActiveDiagonal(coreController.game.gameSettings.diagonal);
}

} // namespace lt
