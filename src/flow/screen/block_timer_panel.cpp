/*
 * Replaces the overlay's digit with a fresh copy of the template, centred on its anchor; an index
 * outside the list leaves that copy without a new sprite.
 */
#include "flow/screen/block_timer_panel.h"

#include "base/log.h"

namespace lt {

void BlockTimerPanel::MakeDigid(int index) {
    destroyNode(digit);
    digit = prefDigits.instantiate(*Panel);
    digit->node().setAnchoredPosition({});
    if (index < 0 || index >= std::ssize(digits))
        return;
    // Counts from the end: with three digits, index 0 takes digits[2] and index 2 takes digits[0].
    digit->setSprite(digits[digits.size() - 1 - index]);
    logLine(std::to_string(index));
}

} // namespace lt
