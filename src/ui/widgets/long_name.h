#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/input/pointer_listener.h"

namespace lt {

/// A name that a press widens to its full length, at most as wide as the screen, or as what clips it there. One is wide
/// at a time. A press on a name that has nothing more to show goes on to the control around it, as if the name were
/// not there.
class LongName : public Component, public PointerListener {
public:
    Ref<Label> label;
    Ref<Node> framelong; ///< a centred child that holds the label and its background
    Ref<Image> LabelBG;  ///< on a node of its own, which is shown and hidden with it
    Ref<Image> ImageBG;
    bool isShowShortLabelBG = true;
    bool islong = false;
    float padding = 10;
    static constexpr const char* defaultTag = "LONGNAME";
    std::string tagobject = defaultTag;

    /// Rich text: escape a name from outside first.
    void SetLabel(const std::string& text) { label->setText(text); }
    void SetBGColor(Color color) { ImageBG->setColor(color); }
    /// Shrinks a name that is wide already.
    void ToLongName();
    void ToShortName();
    void ToShortNameAnyBody() const { ToShortNameAll(tagobject); }
    static void ToShortNameAll(const std::string& tag = defaultTag);

    void onPointerDown(Vec2 position) override;
    void onPointerMove(Vec2 position) override { passOn(&PointerListener::onPointerMove, position); }
    /// A press that lifted the name and then ends off it, or turns into a scroll, lets it down again.
    void onPointerUp(Vec2 position) override;
    void onPointerClick(Vec2 position) override;

protected:
    void start() override;
    void onDisable() override { ToShortName(); }
    void update(float seconds) override;

private:
    void showLabelBG(bool shown) { LabelBG->node().setActive(shown); }
    /// Where a wide name stays: the screen, or the part of it that the name's clipping ancestors show.
    Rect room() const;
    float widest() const;
    void keepOnScreen();
    void passOn(void (PointerListener::*event)(Vec2), Vec2 position);

    Ref<Node> _passedTo; ///< the control that takes the present press
    bool _liftedByPress = false;
    bool _letDown = false; ///< at the next update, unless a click came after the release
};

} // namespace lt
