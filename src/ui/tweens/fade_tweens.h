#pragma once

#include "engine/graphics/canvas_group.h"
#include "ui/tweens/animate_base.h"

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

class AnimateBaseFaderInGUI : public AlphaTween {
public:
    float Alpha = 1;

    /// From alpha 0.
    void RunAnimateBegin() override;
    void RunAnimateContinue() override;
    void EndAnimating() override;

protected:
    void Animating(float deltatimer) override;

private:
    float _start = 0;
};

class AnimateBaseFaderOutGUI : public VanishingTween {
public:
    float Alpha = 0;

    /// From alpha 1.
    void RunAnimateBegin() override;
    void RunAnimateContinue() override;

protected:
    void Animating(float deltatimer) override;
    float finalAlpha() const override { return Alpha; }

private:
    float _start = 1;
};

/// The node's fade-out, set to destroy it after standing for `delay` seconds. The caller starts it.
AnimateBaseFaderOutGUI& finalFadeOut(Node& node, float delay);

} // namespace lt
