#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/input/pointer_listener.h"

namespace lt {

/// A name that a press widens to its full length. One is wide at a time.
class LongName : public Component, public PointerListener {
public:
    Ref<Label> label;
    Ref<Node> framelong; ///< a centred child that holds the label and its background
    Ref<Image> LabelBG;
    Ref<Image> ImageBG;
    bool isShowShortLabelBG = true;
    bool islong = false;
    float padding = 10;
    std::string tagobject = "LONGNAME";

    /// Rich text: escape a name from outside first.
    void SetLabel(const std::string& text) { label->setText(text); }
    void SetBGColor(Color color) { ImageBG->setColor(color); }
    /// Shrinks a name that is wide already.
    void ToLongName();
    void ToShortName();
    void ToShortNameAnyBody();

    void onPointerDown(Vec2) override { ToLongName(); }

protected:
    void start() override;
    void onDisable() override { ToShortName(); }
    void update(float seconds) override;

private:
    void keepOnScreen();
};

} // namespace lt
