/*
 * Keeps the pressed state and works out whether a control may be used, from its own flag and the
 * canvas groups on its node and above. `tint` derives the colour from these on each call.
 */
#include "engine/controls/control.h"

#include "engine/graphics/canvas_group.h"

namespace lt {

void Control::setInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable)
        node().markChanged();
}

bool Control::allowed() const {
    for (const Node* holder = &node(); holder; holder = holder->parent())
        if (const CanvasGroup* group = holder->roles().group; group && !group->interactable())
            return false;
    return _interactable;
}

bool Control::usable() const {
    return isActiveAndEnabled() && allowed();
}

Color Control::tint() const {
    // A control that is switched off as a component leaves its subtree untinted, unlike one that
    // is not interactable.
    if (!enabled())
        return colors::white;
    return !allowed() ? disabledTint : _pressed ? pressedTint : colors::white;
}

void Control::onPointerDown(Vec2) {
    _pressed = usable();
    node().markChanged();
}

void Control::onPointerUp(Vec2) {
    _pressed = false;
    node().markChanged();
}

void Control::onPointerClick(Vec2 position) {
    // Asked again here, since the control may have become unusable after the press.
    if (usable())
        activate(position);
}

} // namespace lt
