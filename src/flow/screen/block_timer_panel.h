#pragma once

#include "engine/graphics/image.h"
#include "engine/scene/template.h"
#include "ui/panels/mono_panel.h"

namespace lt {

/// An overlay with one digit of a countdown.
class BlockTimerPanel : public MonoPanel {
public:
    Template<Image> prefDigits;
    std::vector<Sprite> digits; ///< three; the last is shown first
    Ref<Image> digit;

    void MakeDigid(int index);
};

} // namespace lt
