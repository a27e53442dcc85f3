#pragma once

#include "engine/controls/control.h"

namespace lt {

class Button : public Control {
public:
    Signal<> onClick;
    /// The back key (Escape) clicks the topmost such button that a finger could reach.
    bool answersBackKey = false;

protected:
    void activate(Vec2) override { onClick(); }
};

} // namespace lt
