#pragma once

#include "engine/scene/node.h"

namespace lt {

/// Fades a subtree and switches its input as one.
class CanvasGroup : public Component {
public:
    /// When false the pointer passes through the subtree.
    bool blocksRaycasts = true;
    /// When false the subtree's controls are disabled.
    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable) {
        _interactable = interactable;
        node().markChanged();
    }

    float alpha() const { return _alpha; }
    void setAlpha(float alpha) {
        alpha = std::clamp(alpha, 0.f, 1.f);
        if (std::exchange(_alpha, alpha) != alpha)
            node().markChanged();
    }

private:
    float _alpha = 1;
    bool _interactable = true;
};

} // namespace lt
