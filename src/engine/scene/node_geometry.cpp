/*
 * Turns sizes, offsets and screen positions into the stored placement and back. Setters go through
 * change, so storing an equal value asks for no new frame. Sizes and frames are not cached but
 * worked out through the ancestors on each call.
 */
#include "engine/scene/node.h"

namespace lt {

Node& Node::setPlacement(const Placement& placement) {
    return change(_placement, placement);
}

Node& Node::setAnchors(Vec2 min, Vec2 max) {
    return change(_placement.anchorMin, min).change(_placement.anchorMax, max);
}

Vec2 Node::offsetMin() const {
    return anchoredPosition() - sizeDelta() * _placement.pivot;
}

Vec2 Node::offsetMax() const {
    return offsetMin() + sizeDelta();
}

Node& Node::setOffsets(Vec2 min, Vec2 max) {
    // Offsets of 10 and -10 with the pivot at 0.5 give a size delta of -20 and a position of 10 -
    // 20 * 0.5 = 0.
    return setSizeDelta(max - min).setAnchoredPosition(min + (max - min) * _placement.pivot);
}

Vec2 Node::size() const {
    // With equal anchors the parent's size has no effect, so the walk up the tree stops here.
    const bool stretches = _parent && _placement.anchorMin != _placement.anchorMax;
    return _placement.sizeIn(stretches ? _parent->size() : Vec2{});
}

Node& Node::setSize(Vec2 size) {
    const Vec2 span = _placement.anchorMax - _placement.anchorMin;
    // For anchors 0 to 1 in a parent 400 wide, a width of 300 is stored as -100. maxWidth can
    // still make the resulting size smaller.
    return setSizeDelta(span == Vec2{} ? size : size - _parent->size() * span);
}

Node& Node::stretch(Insets margin) {
    return setAnchors({0, 0}, {1, 1}).setOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
}

Node& Node::pin(Vec2 point, Vec2 position, Vec2 size) {
    return setAnchors(point, point).setPivot(point).setAnchoredPosition(position).setSizeDelta(size);
}

Node& Node::band(Vec2 point, float y, float height, float sideMargin) {
    setAnchors({0, point.y}, {1, point.y}).setPivot({0.5f, point.y});
    return setAnchoredPosition({0, y}).setSizeDelta({-2 * sideMargin, height});
}

Frame Node::frame() const {
    return _placement.within(_parent ? _parent->frame() : Frame{});
}

Node& Node::setWorldPosition(Vec2 position) {
    const Frame outer = _parent->frame();
    // A flat parent maps all its points onto a line or a point, so no position can be worked back
    // and the node stays put.
    if (outer.toWorld.flat())
        return *this;
    const Vec2 wanted = outer.toWorld.invert(position) - _placement.reference(outer.rect);
    // Rounding on the way through the screen must not count as movement, or the loop would never sleep.
    constexpr float tolerance = 0.005f;
    return (wanted - anchoredPosition()).length() > tolerance ? setAnchoredPosition(wanted) : *this;
}

float Node::worldRotation() const {
    return rotation() + (_parent ? _parent->worldRotation() : 0);
}

} // namespace lt
