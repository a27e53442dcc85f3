#pragma once

#include "engine/controls/control.h"

namespace lt {

class Button : public Control {
public:
    Signal<> onClick;
    /// The back key (Escape) clicks the topmost such button that nothing covers, even on its way in.
    bool answersBackKey = false;

protected:
    void activate(Vec2) override { onClick(); }
};

} // namespace lt
