#pragma once

#include "base/color.h"
#include "engine/input/pointer_listener.h"
#include "engine/scene/node.h"

namespace lt {

/// The base of what the user operates; one to a node. It tints its whole subtree while pressed or disabled.
class Control : public Component, public PointerListener {
public:
    Color pressedTint{0.84f, 0.84f, 0.84f, 1};
    Color disabledTint{1, 1, 1, 0.45f};

    /// The control's own flag.
    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable);
    /// Active, enabled, interactable and in no canvas group that is not.
    bool usable() const;
    Color tint() const;

    void onPointerDown(Vec2 position) override;
    void onPointerUp(Vec2 position) override;
    void onPointerClick(Vec2 position) final;

protected:
    /// A click while usable.
    virtual void activate(Vec2 /*position*/) {}
    void onDisable() override { _pressed = false; }

private:
    bool allowed() const;

    bool _interactable = true;
    bool _pressed = false;
};

} // namespace lt
