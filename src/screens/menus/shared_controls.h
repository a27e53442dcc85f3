#pragma once

#include "screens/style.h"

namespace lt {

class Toggle;

/// The settings that have a control on more than one screen.
struct SharedControls {
    std::vector<Ref<MyDropdown>> levels;
    std::vector<Ref<MyDropdown>> themes;
    std::vector<Ref<Toggle>> sfx;
    std::vector<Ref<Toggle>> music;
    std::vector<Ref<Toggle>> vibro;

    // Each adds one more copy, and answers its node.
    Node& levelChoice(Node& parent, style::Ground ground = style::Ground::background);
    Node& themeChoice(Node& parent, style::Ground ground = style::Ground::background);
};

} // namespace lt
