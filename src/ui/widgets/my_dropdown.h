#pragma once

#include "engine/controls/dropdown.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"

namespace lt {

/// A dropdown with its captions and decorations.
class MyDropdown : public Component {
public:
    Ref<Dropdown> tMP_Dropdown;
    Ref<Label> AboveLabel;
    Ref<Label> OverAboveLabel;
    Sprite indicator; ///< for marked options
    Ref<Image> border;
    Ref<Image> sbgborder;
    Ref<Image> arrow;

    /// The caption no longer follows the language by itself.
    void AboveReplaceLocallization(const std::string& text);
    /// Without its images the dropdown reads as a plain value. Missing ones are skipped.
    void ActiveImages(bool active);
};

} // namespace lt
