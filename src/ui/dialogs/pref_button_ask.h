#pragma once

#include "engine/controls/button.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"

namespace lt {

/// An answer of a question, or a phrase of the chat.
class prefButton_Ask : public Component {
public:
    Ref<Button> button;
    Ref<lt::Label> Label;
    Ref<lt::Label> Sing; ///< a second, smaller caption
    Ref<Image> BG;
    Ref<Image> Mark; ///< shown and hidden through its node
    /// Gives the button the look of the primary action.
    std::function<void()> makePrimary;
};

} // namespace lt
