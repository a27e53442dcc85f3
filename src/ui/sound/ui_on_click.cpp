/*
 * Plays the button sound on the press, not the release, and also for a node that has no control.
 */
#include "ui/sound/ui_on_click.h"

#include "engine/controls/control.h"
#include "ui/sound/audio_controller.h"

namespace lt {

void UIOnClick::onPointerDown(Vec2) {
    const auto* control = node().get<Control>();
    if (AudioController::Instance && (!control || control->interactable()))
        AudioController::Instance->PlayButton();
}

} // namespace lt
