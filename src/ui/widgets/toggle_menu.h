#pragma once

#include "engine/controls/toggle.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"

namespace lt {

/// A toggle with its captions and decorations.
class toggle_menu : public Component {
public:
    Ref<Toggle> tMP_toggle;
    Ref<lt::Label> Label;
    Ref<lt::Label> Sing; ///< a second caption
    Ref<Image> border;
    Ref<Image> sbgborder;

    /// Without its images the toggle reads as a plain value. Missing ones are skipped.
    void ActiveImages(bool active) {
        for (const auto& image : {border, sbgborder})
            if (image)
                image->setEnabled(active);
    }
};

} // namespace lt
