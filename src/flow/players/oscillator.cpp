/*
 * Adds the absolute value of a sine to the resting scale, so with amplitude 0.2 a node at scale 1
 * swells to 1.2 and back, never below 1.
 */
#include "flow/players/oscillator.h"

#include "engine/scene/scene.h"

namespace lt {

void Oscillator::onEnable() {
    // Starts from the scale read in awake, so a pulse cut off halfway does not become the new
    // resting size.
    initialScale = statrScale;
    node().setScale(initialScale);
    elapsedTime = 0;
}

void Oscillator::update(float seconds) {
    elapsedTime += seconds;
    const float swell = amplitude * std::abs(std::sin(elapsedTime * frequency));
    node().setScale(initialScale + Vec2{swell, swell});
    scene().requestFrame();
}

} // namespace lt
