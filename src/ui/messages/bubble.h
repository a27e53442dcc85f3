#pragma once

#include "engine/graphics/label.h"

namespace lt {

/// The parts of one speech bubble. Its body hangs below its top edge, leaving room for the tail.
class prefTextMessageCloud : public Component {
public:
    static constexpr float tailRoom = 40;

    Ref<Label> text;
    Ref<Node> bgimage;
    Ref<Node> bgimageshadow;
    Ref<Node> Line; ///< the tail; it turns about its base
    Ref<Node> LineShadow;
    Vec2 offsetplayer;
    float proporc = 1; ///< the tail's shadow is this many times as long as the tail
    Vec2 sizeline{21.5f, 18.619545f};
    Vec2 sizelineshadow{30, 25.980762f};

    void SetText(const std::string& _text) { text->setText(_text); }
    void setBGColor(Color color);
    /// Of the body's height.
    void SetBGSize(float size);
    /// Both take a screen position.
    void ToPosPoint(Vec2 target);
    void setLineSize(Vec2 target);
    /// Pops up, and with `DestroyAfter` shrinks away again two seconds later.
    void RunAnimate(bool DestroyAfter);

protected:
    void awake() override;

private:
    /// Where the tail leaves the body for a target, both in the bubble's own units.
    Vec2 tailBase(Vec2 target) const;
    void shrinkAway();
};

/// Keeps its bubble beside the speaker, level with the followed node and above the lower edge of its layer, wholly on
/// screen, with the tail pointing at the followed node.
class MessageToView : public Component {
public:
    /// Half the bubble, in screen pixels.
    struct Extents {
        float Left = 0;
        float Right = 0;
        float Top = 0;
        float Bottom = 0;
    };

    Ref<Node> follow;
    Ref<Node> beside; ///< the speaker's whole badge; the followed node alone when there is none
    float besideGap = 24;
    Extents pivotMaxMin;
    Vec2 offsetedge{30, 30}; ///< the least distance from the screen's edges
    Vec2 offsetplayer;

    void place();

protected:
    void update(float) override { place(); }
};

} // namespace lt
