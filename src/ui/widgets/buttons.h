#pragma once

#include "engine/controls/button.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"

namespace lt {

/// The parts of a menu button; its node carries the `Button`.
class button_menu : public Component {
public:
    Ref<lt::Label> Label;
    Ref<lt::Label> Sing; ///< a second caption
    Ref<Image> BG;
    Ref<Image> BGLogo;

    Ref<Button> button() const { return node().get<Button>(); }
};

/// A button of the in-game bar.
class GUIButton : public Component {
public:
    Ref<Node> indicator; ///< optional; hidden at first
    Ref<Button> button;
    Ref<Label> label;
    Ref<Label> secondlabel;

protected:
    void awake() override;
};

/// Whenever it is shown, its node's image takes a pastel colour unlike the one last given out.
class ButtonRandColor : public Component {
public:
    static inline Color prevcolor = colors::clear;

protected:
    void onEnable() override;
};

} // namespace lt
