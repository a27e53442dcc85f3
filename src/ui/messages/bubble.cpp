#include "ui/messages/bubble.h"

#include "engine/scene/scene.h"
#include "ui/effects/destroy_on.h"
#include "ui/tweens/animation_curves.h"
#include "ui/tweens/shape_tweens.h"

#include <limits>

namespace lt {

namespace {

constexpr Vec2 speck{0.001f, 0.001f};
constexpr float standSeconds = 2;
/// The tail's base keeps this far from the body's sides, clear of its round corners.
constexpr float cornerRoom = 48;

/// A bubble too large for the screen keeps its left and lower edge in sight.
float keptOnScreen(float centre, float reach, float screen) {
    return centre < reach ? reach : std::min(centre, screen - reach);
}

/// The lower edge of all else that the bubble's layer shows. The bubble keeps above it, clear of the board and of the
/// word being traced below the layer.
float layerBottom(const Node& bubble) {
    float bottom = std::numeric_limits<float>::infinity();
    if (const Node* layer = bubble.parent())
        for (const auto& other : layer->children())
            if (other.get() != &bubble && other->activeInHierarchy())
                bottom = std::min(bottom, other->worldRect().min.y);
    return bottom;
}

} // namespace

void prefTextMessageCloud::awake() {
    Line->setSizeDelta(sizeline);
    LineShadow->setSizeDelta(sizelineshadow);
    proporc = sizelineshadow.y / sizeline.y;
}

void prefTextMessageCloud::setBGColor(Color color) {
    for (const auto& part : {bgimage, bgimageshadow, Line})
        part->get<Graphic>()->setColor(color);
}

void prefTextMessageCloud::SetBGSize(float size) {
    bgimage->setHeight(size);
    bgimageshadow->setHeight(size).setAnchoredPosition({0, -tailRoom});
}

Vec2 prefTextMessageCloud::tailBase(Vec2 target) const {
    // The base lies a little inside the body, on the side that faces the target, and slides along that side towards
    // it, clear of the round corners, so that the tail never lies flat along an edge.
    constexpr float inside = 8;
    const Rect frame = node().frame().rect;
    const Rect body{frame.min, {frame.max.x, frame.max.y - tailRoom}};
    const auto along = [](float wanted, float from, float to) {
        return from + cornerRoom <= to - cornerRoom ? std::clamp(wanted, from + cornerRoom, to - cornerRoom)
                                                    : (from + to) / 2;
    };
    if (target.x < body.min.x || target.x > body.max.x) {
        const float x = target.x < body.min.x ? body.min.x + inside : body.max.x - inside;
        if (target.y <= body.max.y)
            return {x, along(target.y, body.min.y, body.max.y)};
    }
    return {along(target.x, body.min.x, body.max.x), body.max.y - inside};
}

void prefTextMessageCloud::ToPosPoint(Vec2 target) {
    const Frame frame = node().frame();
    const Vec2 base = tailBase(frame.toWorld.invert(target));
    // The tails hang from the middle of the top edge.
    const Vec2 hook{frame.rect.center().x, frame.rect.max.y};
    for (const auto& tail : {Line, LineShadow}) {
        tail->setAnchoredPosition(base - hook);
        tail->setRotation(angleOf(target - tail->worldPosition()) - 90 - node().worldRotation());
    }
}

void prefTextMessageCloud::setLineSize(Vec2 target) {
    // Far from its speaker the tail only points, within the room above the body.
    const float scale = node().worldScale().y;
    const float length =
        scale > 0 ? std::min((target - Line->worldPosition()).length() / scale, tailRoom * proporc) : 0;
    Line->setSizeDelta({sizeline.x, length / proporc});
    LineShadow->setSizeDelta({sizelineshadow.x, length});
}

void prefTextMessageCloud::RunAnimate(bool DestroyAfter) {
    offsetplayer = {};
    auto& pop = node().getOrAdd<AnimateBaseScaleGUI>();
    pop.From = speck;
    pop.To = {1, 1};
    pop.animationCurve = AnimationCurves::Instance->MiniSpring;
    pop.Done = [this, &pop, DestroyAfter] {
        pop.StopAndDestroyAnimate();
        if (DestroyAfter)
            shrinkAway();
    };
    pop.RunAnimateBegin();

    // Out of sight its tweens do not run, and it would stand there for good once shown again.
    if (DestroyAfter && !node().activeInHierarchy())
        node().destroy();
    else if (DestroyAfter)
        node().getOrAdd<destroyon>();
}

void prefTextMessageCloud::shrinkAway() {
    auto& shrink = node().add<AnimateBaseScaleGUI>();
    shrink.From = {1, 1};
    shrink.To = speck;
    shrink.DelayRandomVector = {standSeconds, standSeconds};
    shrink.DestroyAfter = true;
    shrink.animationCurve = AnimationCurves::Instance->defaultAnimationCurveScale;
    shrink.RunAnimateBegin();
}

void MessageToView::place() {
    auto* bubble = node().get<prefTextMessageCloud>();
    if (!follow || !bubble)
        return;
    const Vec2 half = node().size() * node().worldScale() / 2;
    pivotMaxMin = {half.x, half.x, half.y, half.y};

    // Beside the speaker, on the side with more room, its body level with the face: it covers neither the speaker
    // nor what lies below its layer.
    const Vec2 target = follow->worldPosition();
    const Vec2 screen = scene().screenSize();
    const float scale = node().worldScale().y;
    const Rect speaker = (beside ? beside : follow)->worldRect();
    const bool toTheRight = screen.x - speaker.max.x >= speaker.min.x;
    const float apart = besideGap * scale + half.x;
    Vec2 centre{toTheRight ? speaker.max.x + apart : speaker.min.x - apart,
                target.y + prefTextMessageCloud::tailRoom * scale / 2 - bubble->offsetplayer.y};
    centre.y = std::max(centre.y, layerBottom(node()) + half.y);
    offsetplayer = centre - target;
    const Vec2 reach = half + offsetedge;
    node().setWorldPosition({keptOnScreen(centre.x, reach.x, screen.x), keptOnScreen(centre.y, reach.y, screen.y)});
    bubble->ToPosPoint(target);
    bubble->setLineSize(target);
}

} // namespace lt
