/*
 * Widens a pressed name, shrinks it again, and hands on the presses that it has no use for.
 * `onPointerDown` settles whether this press lifted the name and which outer node gets the press's
 * later events through `passOn`. A release marks a lifted name to be let down, a click clears the
 * mark, and `update` acts on it, so the click has to arrive before the next update.
 */
#include "ui/widgets/long_name.h"

#include "engine/input/raycast.h"
#include "engine/scene/scene.h"
#include "ui/tweens/animation_curves.h"
#include "ui/tweens/shape_tweens.h"

namespace lt {

void LongName::start() {
    node().tag = tagobject;
    ToShortName();
}

void LongName::ToLongName() {
    if (islong) {
        ToShortName();
        return;
    }
    ToShortNameAnyBody();
    const float width = std::min(label->preferredWidth() + padding, widest());
    // The short frame already shows the whole text or fills the room. `islong` stays false, which
    // tells `onPointerDown` to pass the press on.
    if (framelong->size().x >= width)
        return;

    islong = true;
    showLabelBG(true);
    auto& pop = framelong->setWidth(width).getOrAdd<AnimateBaseScaleGUI>();
    pop.From = AnimateBase::Single2Vector(0.9f);
    pop.animationCurve = AnimationCurves::Instance->MiniSpring;
    pop.RunAnimateBegin();
}

void LongName::ToShortName() {
    islong = false;
    showLabelBG(isShowShortLabelBG);
    framelong->setSize(node().size()).setAnchoredPosition({});
}

void LongName::ToShortNameAll(const std::string& tag) {
    for (const Node* tagged : scene().findByTag(tag))
        if (auto* name = tagged->get<LongName>())
            name->ToShortName();
}

void LongName::onPointerDown(Vec2 position) {
    const bool wasLong = islong;
    ToLongName();
    Node* outer = node().parent() ? listeningNode(*node().parent()) : nullptr;
    // A press that widened or shrank the name is used up here.
    _passedTo = !wasLong && !islong ? outer : nullptr;
    _liftedByPress = !wasLong && islong;
    passOn(&PointerListener::onPointerDown, position);
}

void LongName::onPointerUp(Vec2 position) {
    _letDown = std::exchange(_liftedByPress, false);
    passOn(&PointerListener::onPointerUp, position);
}

void LongName::onPointerClick(Vec2 position) {
    _letDown = false;
    passOn(&PointerListener::onPointerClick, position);
}

void LongName::passOn(void (PointerListener::*event)(Vec2), Vec2 position) {
    if (_passedTo && !_passedTo->dying())
        for (PointerListener* listener : pointerListeners(*_passedTo))
            (listener->*event)(position);
}

void LongName::update(float) {
    if (std::exchange(_letDown, false))
        ToShortName();
    if (islong)
        keepOnScreen();
    else // a layout may size the node after it has started
        framelong->setSize(node().size());
}

Rect LongName::room() const {
    Rect room{{}, scene().screenSize()};
    for (const Node* outer = node().parent(); outer; outer = outer->parent())
        if (outer->clipsChildren())
            room = room.intersection(outer->worldRect());
    return room;
}

float LongName::widest() const {
    // From screen units to the node's own: a room of 600 at a scale of 2 allows 300.
    return room().width() / node().worldScale().x;
}

void LongName::keepOnScreen() {
    // A name partly scrolled out of its list would lie over what stands beside the list.
    const Rect room = this->room();
    const Rect place = node().worldRect();
    const Vec2 centre = place.center();
    if (!room.contains(centre) || place.min.y < room.min.y - 0.5f || place.max.y > room.max.y + 0.5f) {
        ToShortName();
        return;
    }
    const float half = framelong->worldRect().width() / 2;
    // The inner `max` keeps the upper bound from falling below the lower, which `std::clamp` does
    // not allow. In a room from 0 to 100 with a half width of 60, both bounds are 60.
    const float x = std::clamp(centre.x, room.min.x + half, std::max(room.min.x + half, room.max.x - half));
    framelong->setWorldPosition({x, centre.y});
}

} // namespace lt
