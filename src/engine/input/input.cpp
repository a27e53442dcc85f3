/*
 * Turns the pointer, the wheel and the keys into listener calls, scroll drags and text entry. A
 * press either catches a gliding scroll view or goes to a node's listeners, and a long enough drag
 * can hand it over from the node to a scroll view. `dropPress` ends whichever of the two is going
 * on, and runs before another begins. The text focus is kept apart from both.
 */
#include "engine/input/input.h"

#include "engine/controls/button.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/text_input.h"
#include "engine/input/raycast.h"
#include "engine/scene/scene.h"
#include "engine/scene/traversal.h"

#include <algorithm>

namespace lt {
namespace {

/// In canvas units: a finger that wanders less is still tapping.
constexpr float dragThreshold = 16;

void notify(const Ref<Node>& node, void (PointerListener::*event)(Vec2), Vec2 position) {
    if (node && !node->dying())
        for (PointerListener* listener : pointerListeners(*node))
            (listener->*event)(position);
}

// Looks at the node itself first, then upwards. Views that do not suit are passed over, so a
// vertical drag within a horizontal list can still reach a vertical view around it.
ScrollView* enclosingScrollView(const Node* node, const std::function<bool(const ScrollView&)>& suits) {
    for (; node; node = node->parent())
        if (auto* view = node->get<ScrollView>(); view && view->canScroll() && suits(*view))
            return view;
    return nullptr;
}

struct BackButton {
    Ref<Node> listener;
    Vec2 point;
};

/// The topmost button that answers the back key and that nothing covers. A panel counts from the first frame of its
/// way in, while it is still transparent or beyond the screen's edge: it is what the user is about to see on top.
BackButton backButton() {
    constexpr float far = std::numeric_limits<float>::infinity();
    const Rect everywhere{{-far, -far}, {far, far}};
    std::vector<Node*> buttons;
    visitInDrawOrder(
        [&](const Visit& visit) {
            if (const auto* button = visit.node->get<Button>(); button && button->answersBackKey && visit.takesPointer)
                buttons.push_back(visit.node);
            return visit.takesPointer;
        },
        everywhere);
    // The visit runs from bottom to top, and the topmost button must be tried first.
    std::ranges::reverse(buttons);
    for (Node* button : buttons)
        if (const auto point = reachablePointWithin(*button, everywhere))
            return {listeningNode(*button), *point};
    return {};
}

} // namespace

void Input::press(Vec2 position) {
    // Comes before the new position is stored, so that a press still held ends where its pointer
    // last was.
    dropPress();
    _position = _pressPosition = position;
    if (_focus && pressTarget(position) != &_focus->node())
        setFocus(nullptr);

    // Looked up after the focus change, so that whatever `endEditing` does to the scene already
    // counts.
    Node* target = pressTarget(position);
    // A press that catches a gliding view is not passed to the node below it, so stopping a list
    // does not click an item.
    _scrolling = enclosingScrollView(target, &ScrollView::gliding);
    if (_scrolling) {
        _scrolling->beginDrag();
        return;
    }
    _pressed = target;
    notify(_pressed, &PointerListener::onPointerDown, position);
}

void Input::move(Vec2 position) {
    // Stored even when nothing is pressed, because `wheel` looks for its view at this position.
    const Vec2 distance = position - std::exchange(_position, position);
    if (_scrolling) {
        _scrolling->dragBy(distance);
        return;
    }
    notify(_pressed, &PointerListener::onPointerMove, position);
    tryToScroll();
}

void Input::tryToScroll() {
    // Measured from where the press began, so that many small steps add up to a drag. The
    // threshold is scaled to pixels: at a scale factor of 2 it is 32.
    const Vec2 dragged = _position - _pressPosition;
    if (!_pressed || dragged.length() < dragThreshold * scene().scaleFactor() ||
        std::ranges::any_of(pointerListeners(*_pressed), &PointerListener::keepsDrag))
        return;
    const auto axis =
        std::abs(dragged.y) >= std::abs(dragged.x) ? ScrollView::Axis::vertical : ScrollView::Axis::horizontal;
    if (ScrollView* view =
            enclosingScrollView(_pressed.get(), [axis](const ScrollView& v) { return v.axis == axis; })) {
        // Must precede the assignment to `_scrolling`, which it would otherwise clear.
        dropPress();
        _scrolling = view;
        view->beginDrag();
        // Passes on only the part beyond the threshold, so the view does not jump: at scale factor
        // 1, a drag of 20 pixels moves it by 20 * (1 - 16 / 20) = 4.
        view->dragBy(dragged * (1 - dragThreshold * scene().scaleFactor() / dragged.length()));
    }
}

void Input::release(Vec2 position) {
    _position = position;
    // Kept because `dropPress` empties `_pressed`, and the click has to follow the pointer-up.
    const Ref<Node> pressed = _pressed;
    dropPress();
    if (pressed && pressed == pressTarget(position))
        notify(pressed, &PointerListener::onPointerClick, position);
}

// Each field is emptied before its call, so a listener that gets back here does not end the same
// press twice.
void Input::dropPress() {
    if (const Ref<ScrollView> view = std::exchange(_scrolling, {}))
        view->endDrag();
    notify(std::exchange(_pressed, {}), &PointerListener::onPointerUp, _position);
}

void Input::wheel(float notches) {
    if (ScrollView* view = enclosingScrollView(pressTarget(_position), [](const ScrollView&) { return true; }))
        view->wheel(notches);
}

void Input::type(std::string_view text) {
    if (_focus)
        _focus->insert(text);
}

void Input::key(Key key) {
    if (_focus)
        _focus->key(key);
    else if (key == Key::back && !_pressed && !_scrolling)
        clickBackButton();
}

void Input::clickBackButton() {
    if (const auto [button, point] = backButton(); button) {
        dropPress();
        for (const auto event :
             {&PointerListener::onPointerDown, &PointerListener::onPointerUp, &PointerListener::onPointerClick})
            notify(button, event, point);
    }
}

void Input::setFocus(TextInput* input) {
    if (_focus == input)
        return;
    // `_focus` is already empty while `endEditing` runs, so a `setFocus(nullptr)` from there
    // returns at once.
    if (const Ref<TextInput> previous = std::exchange(_focus, {}))
        previous->endEditing();
    _focus = input;
    if (input)
        input->beginEditing();
}

} // namespace lt
