#pragma once

#include "engine/scene/node.h"

#include <string_view>

namespace lt {

class ScrollView;
class TextInput;

enum class Key { enter, backspace, erase, left, right, home, end, back };

/// The one way in for the finger, the mouse and the keys. Positions are screen pixels from the lower left.
/// There is one pointer: the device passes on only the first finger.
class Input {
public:
    void press(Vec2 position);
    /// Every motion event, pressed or not.
    void move(Vec2 position);
    void release(Vec2 position);
    /// Notches of the mouse wheel at the pointer; positive rolls away from the user.
    void wheel(float notches);
    /// Typed or pasted text, for the focused input.
    void type(std::string_view text);
    /// `Key::back` ends text entry, or else clicks the topmost back button that nothing covers (see `Button`).
    void key(Key key);

    Vec2 pointerPosition() const { return _position; }

    TextInput* focus() const { return _focus.get(); }
    void setFocus(TextInput* input);

private:
    void dropPress();
    void tryToScroll();
    void clickBackButton();

    Vec2 _position;
    Vec2 _pressPosition;
    Ref<Node> _pressed;
    Ref<ScrollView> _scrolling;
    Ref<TextInput> _focus;
};

} // namespace lt
