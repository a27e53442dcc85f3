#pragma once

#include "base/color.h"
#include "ui/tweens/animate_base.h"

namespace lt {

/// Of the colour of the node's image, always from the colour that it has.
class AnimateBaseColorGUI : public AnimateBase {
public:
    Color To = colors::white;

    void RunAnimateContinue() override;
    void EndAnimating() override;

protected:
    void Animating(float deltatimer) override;

private:
    Color _start;
};

/// Counts from the number that the node's label shows, or from 0 when it shows none.
class AnimateBaseDigitGUI : public AnimateBase {
public:
    int To = 0;

    void RunAnimateContinue() override;
    void EndAnimating() override;

protected:
    void Animating(float deltatimer) override;

private:
    int _start = 0;
};

/// Of the fill amount of the node's image.
class AnimateBaseFillGUI : public AnimateBase {
public:
    float FillAmount = 1;

    /// From empty.
    void RunAnimateBegin() override;
    void RunAnimateContinue() override;
    void EndAnimating() override;

protected:
    void Animating(float deltatimer) override;

private:
    float _start = 0;
};

} // namespace lt
