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

/// The lower edge of all else that the bubble's layer shows. The bubble hangs below it, beside what it speaks of and
/// not over it: the speaker's badge, its name and score, and the words played.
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

void prefTextMessageCloud::ToPosPoint(Vec2 target) {
    // The base slides along the body towards the target, so that the tail never lies flat along the edge.
    const Frame frame = node().frame();
    const float reach = std::max(frame.rect.width() / 2 - cornerRoom, 0.f);
    const float baseX = std::clamp(frame.toWorld.invert(target).x, -reach, reach);
    for (const auto& tail : {Line, LineShadow}) {
        tail->setAnchoredPosition({baseX, tail->anchoredPosition().y});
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
    offsetplayer = {0, -half.y - bubble->offsetplayer.y};

    const Vec2 target = follow->worldPosition();
    Vec2 centre = target + offsetplayer;
    centre.y = std::min(centre.y, layerBottom(node()) - half.y);
    const Vec2 reach = half + offsetedge;
    const Vec2 screen = scene().screenSize();
    node().setWorldPosition({keptOnScreen(centre.x, reach.x, screen.x), keptOnScreen(centre.y, reach.y, screen.y)});
    bubble->ToPosPoint(target);
    bubble->setLineSize(target);
}

} // namespace lt
