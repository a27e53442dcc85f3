#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"

namespace lt {

/// The parts of one toast.
class prefsettext : public Component {
public:
    Ref<Label> text;
    Ref<Image> bgimage;
    bool isdestroy = false; ///< the clearing has told it to go

    void SetText(const std::string& _text) { text->setText(_text); }
    void setBGColor(Color color) { bgimage->setColor(color); }
};

/// Reports the end of its toast.
class OnDestroyPopup : public Component {
public:
    static inline Signal<Node&> PopupDestroy;

protected:
    void onDestroy() override { PopupDestroy(node()); }
};

} // namespace lt
