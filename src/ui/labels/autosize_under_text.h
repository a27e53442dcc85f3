#pragma once

#include "engine/graphics/label.h"

namespace lt {

/// Widens its node to its label's text, and hides it while there is none.
class autosizeundertext : public Component {
public:
    Ref<Label> text;

    void setLabel(const std::string& str) {
        constexpr float margins = 55 + 50;
        text->setText(str);
        node().setWidth(std::max(node().size().x, text->preferredWidth() + margins)).setActive(!str.empty());
    }
};

} // namespace lt
