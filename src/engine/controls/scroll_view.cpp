/*
 * Drag, wheel, glide and `reveal` all move the content through `moveBy`, which holds it within the
 * borders. A drag moves it at once and also adds up the distance, from which `update` forms a
 * smoothed speed. After the release, `update` lets the content glide on at that speed until it
 * fades or meets a border. Further frames are requested only while there is speed left.
 */
#include "engine/controls/scroll_view.h"

#include "engine/scene/scene.h"

namespace lt {
namespace {

constexpr float speedLeftAfterASecond = 0.08f;
constexpr float restingSpeed = 20;
constexpr float glidingSpeed = 250;
constexpr float unitsPerNotch = 120;
/// How quickly, per second, the remembered speed follows the finger's.
constexpr float speedFollowing = 25;

} // namespace

ScrollView& ScrollView::addTo(Node& node, Axis axis) {
    auto& view = node.add<ScrollView>();
    view.axis = axis;
    view.viewport = node.addChild("viewport").stretch().setClipsChildren(true);
    view.content = view.viewport->addChild("content");
    if (axis == Axis::vertical)
        view.content->band(anchor::top, 0, 0);
    else
        view.content->setAnchors({0, 0}, {0, 1}).setPivot(anchor::left);
    return view;
}

Rect ScrollView::contentArea() const {
    return content->placement().within({{{}, viewport->size()}, {}}).worldBounds();
}

bool ScrollView::canScroll() const {
    constexpr float tolerance = 0.1f;
    return scrollable && isActiveAndEnabled() && content && along(contentArea().size() - viewport->size()) > tolerance;
}

bool ScrollView::moveBy(float distance) {
    const Rect area = contentArea();
    // The shift that would bring the content back to its start; the permitted shifts reach from
    // there over the overhanging length. Vertical content of 300 at rest in a viewport of 100 has
    // `toStart` 0 and `range` 200, so a distance of 250 is cut to 200. Content shorter than the
    // viewport has no range and goes to its start.
    const float toStart = axis == Axis::vertical ? viewport->size().y - area.max.y : -area.min.x;
    const float range = std::max(along(area.size() - viewport->size()), 0.f);
    const float allowed = axis == Axis::vertical ? std::clamp(distance, toStart, toStart + range)
                                                 : std::clamp(distance, toStart - range, toStart);
    if (constexpr float rounding = 0.01f; std::abs(allowed) > rounding)
        content->setAnchoredPosition(content->anchoredPosition() +
                                     (axis == Axis::vertical ? Vec2{0, allowed} : Vec2{allowed, 0}));
    return allowed == distance;
}

void ScrollView::reveal(const Node& node) {
    const Frame window = viewport->frame();
    const Rect target = node.worldRect();
    // Positive where the node sticks out: below or to the left here, above or to the right for
    // `beyondEnd`. If it sticks out on both sides, `beyondEnd` decides.
    const float beforeStart = along(window.rect.min - window.toWorld.invert(target.min));
    const float beyondEnd = along(window.toWorld.invert(target.max) - window.rect.max);
    stopMovement();
    moveBy(beyondEnd > 0 ? -beyondEnd : std::max(beforeStart, 0.f));
}

void ScrollView::revealWhenPlaced(Node& node) {
    // The references are parameters, not captures, because a coroutine keeps its parameters, while
    // captures would be gone with the lambda. Either node may vanish during the wait, hence the
    // check.
    const auto later = [](Ref<ScrollView> view, Ref<Node> shown) -> Routine {
        co_await waitFixedTick();
        if (view && shown)
            view->reveal(*shown);
    };
    for (Node* outer = node.parent(); outer; outer = outer->parent())
        if (auto* view = outer->get<ScrollView>()) {
            view->startRoutine(later(*view, node));
            return;
        }
}

void ScrollView::beginDrag() {
    _dragging = true;
    _velocity = _dragged = 0;
}

void ScrollView::dragBy(Vec2 distance) {
    // Turns screen pixels into canvas units: at a scale of 2, a drag of 30 pixels moves the
    // content by 15. A scale of zero could not be divided by.
    const float scale = along(viewport->worldScale());
    if (!_dragging || scale <= 0)
        return;
    _dragged += along(distance) / scale;
    moveBy(along(distance) / scale);
}

void ScrollView::wheel(float notches) {
    stopMovement();
    // A positive notch takes the content 120 units back towards its top or left.
    moveBy(notches * (axis == Axis::vertical ? -unitsPerNotch : unitsPerNotch));
}

bool ScrollView::gliding() const {
    return std::abs(_velocity) > glidingSpeed;
}

void ScrollView::update(float seconds) {
    if (!content || seconds <= 0)
        return;
    // The sum is emptied at each update, so a finger that rests before it lifts lets the speed
    // sink. From rest, 10 units in 0.02 seconds make a speed of 500, of which 0.02 * 25 = half is
    // taken over: 250. Without a finger, the power makes the decay independent of the frame rate:
    // two half seconds leave 0.08 of the speed, just as one whole second does.
    if (_dragging)
        _velocity = std::lerp(_velocity, std::exchange(_dragged, 0) / seconds, std::min(seconds * speedFollowing, 1.f));
    else
        _velocity = moveBy(_velocity * seconds) ? _velocity * std::pow(speedLeftAfterASecond, seconds) : 0;

    if (std::abs(_velocity) < restingSpeed)
        stopMovement();
    else
        scene().requestFrame();
}

void ScrollView::onDisable() {
    endDrag();
    stopMovement();
}

} // namespace lt
