#pragma once

#include "engine/graphics/canvas_group.h"
#include "ui/tweens/value_tween.h"

namespace lt {

/// The base of the tweens of a node's alpha.
class AlphaTween : public AnimateBase {
public:
    /// The node's own, added when it has none.
    CanvasGroup& canvasGroup() { return node().getOrAdd<CanvasGroup>(); }
};

/// A fade that may end by hiding or destroying its node.
class VanishingTween : public AlphaTween {
public:
    bool HideAfter = false; ///< a run ends by deactivating the node and does nothing else
    bool DestroyAfter = false;

    void EndAnimating() override;

protected:
    void EndState() override;
    virtual float finalAlpha() const = 0;
};

/// The alpha is the curve's own value.
class AnimateBaseFaderGUI : public VanishingTween {
public:
    void RunAnimateBegin() override;

protected:
    void Animating(float deltatimer) override;
    float finalAlpha() const override;
};

class AnimateBaseFaderInGUI : public ValueTween<float, AlphaTween> {
public:
    float Alpha = 1;

    /// From alpha 0.
    void RunAnimateBegin() override { runFrom(0); }

protected:
    float value() override { return canvasGroup().alpha(); }
    void setValue(float alpha) override { canvasGroup().setAlpha(alpha); }
    float target() const override { return Alpha; }
};

class AnimateBaseFaderOutGUI : public ValueTween<float, VanishingTween> {
public:
    float Alpha = 0;

    /// From alpha 1.
    void RunAnimateBegin() override { runFrom(1); }
    /// Ends as a vanishing tween does, not merely at `Alpha`.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): passing over the plain landing of ValueTween is the point
    void EndAnimating() override { VanishingTween::EndAnimating(); }

protected:
    float value() override { return canvasGroup().alpha(); }
    void setValue(float alpha) override { canvasGroup().setAlpha(alpha); }
    float target() const override { return Alpha; }
    float finalAlpha() const override { return Alpha; }
};

/// The node's fade-out, set to destroy it after standing for `delay` seconds. The caller starts it.
AnimateBaseFaderOutGUI& finalFadeOut(Node& node, float delay);

} // namespace lt
