/*
 * Advances the angle by elapsed time, wrapped within one turn.
 */
#include "ui/widgets/waiter.h"

namespace lt {

void Awaiting::update(float seconds) {
    rotationEuler = std::fmod(rotationEuler - 360 * seconds * delay, 360.f);
    node().setWorldRotation(rotationEuler);
}

} // namespace lt
