#pragma once

#include "engine/controls/button.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"

namespace lt {

/// One row of the history. Its node's own image is the row's background.
class HistoreLabel : public Component {
public:
    Ref<Button> button;
    Ref<lt::Label> Sign; ///< who played
    Ref<lt::Label> Label;
    Ref<Image> Marker;
    std::string Word;
    int index = 0; ///< of the entry that it shows
};

} // namespace lt
