/*
 * Makes a cell's contents hop and picks which of the letters lying on it is drawn.
 */
#include "board/field/pref_cell.h"

#include "ui/tweens/move_tweens.h"

namespace lt {

void pref_cell::Jump() {
    hop(node().size().y * 0.25f, 0);
}

void pref_cell::hop(float height, float delay) {
    pointjump->heigher = height;
    pointjump->DelayRandomVector = AnimateBase::Single2Vector(delay);
    pointjump->RunAnimateContinue();
}

void pref_cell::showTopLetter() {
    std::vector<Label*> letters = pointjump->node().getAllInChildren<Label>();
    // A letter on its way out must not count as the newest, or the one beneath it would stay
    // hidden.
    std::erase_if(letters, [](const Label* letter) { return letter->node().dying(); });
    for (Label* letter : letters)
        letter->setEnabled(letter == letters.back());
}

} // namespace lt
