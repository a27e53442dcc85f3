/*
 * Runs a timed full-screen card and reports through one callback whether its countdown finished.
 * present() resets the state and starts the countdown routine. The collect button, the back action
 * and the end of a non-rewarding countdown leave through ActionBack(), while withdraw() alone
 * leaves without reporting.
 */
#include "coins/ads/house/house_card.h"

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/scene/scene.h"

namespace lt {

void HouseCard::awake() {
    MonoPanel::awake();
    SetButton(Button_collect, [this] { ActionBack(); });
}

void HouseCard::present(bool rewarding, std::function<void(bool)> closed) {
    _closed = std::move(closed);
    _watched = false;
    showNextPitch();
    countdown->setActive(true);
    rewardNote->setActive(rewarding);
    closingNote->setActive(!rewarding);
    Button_collect->node().setActive(false);
    ActionShowPanel();
    _countdown = startRoutine(countDown(rewarding));
}

void HouseCard::withdraw() {
    _closed = nullptr;
    _countdown.stop();
    ActionHidePanel();
}

void HouseCard::ActionBack() {
    // Copied because withdraw() clears _closed; presenting() is thus already false when the
    // callback runs.
    const auto closed = _closed;
    withdraw();
    if (closed)
        closed(_watched);
}

void HouseCard::showNextPitch() {
    for (size_t i = 0; i < pitches.size(); ++i)
        pitches[i]->setActive(i == _showings % pitches.size());
    ++_showings;
}

// Counts frames rather than the clock, so that time spent asleep is not time spent watching.
Routine HouseCard::countDown(bool rewarding) {
    for (float elapsed = 0; elapsed < countdownSeconds; elapsed += scene().deltaTime()) {
        // Elapsed 1.3 of 5 seconds shows 5 - 1 = 4. The text stops at 1, as the loop ends before
        // 0.
        secondsLeft->setText(std::to_string(countdownSeconds - static_cast<int>(elapsed)));
        progress->setFillAmount(elapsed / countdownSeconds);
        co_await waitEndOfFrame();
    }
    _watched = true;
    if (rewarding) {
        countdown->setActive(false);
        Button_collect->node().setActive(true);
    } else {
        ActionBack();
    }
}

} // namespace lt
