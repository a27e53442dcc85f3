/*
 * Edits plain text and shows it through a label with a blinking caret. What the user enters
 * arrives through insert and key, their edits meet in replace, and changes of text or caret end in
 * refresh, which updates the label, the placeholder and the caret node. That node exists only from
 * beginEditing to endEditing. The caret counts letters while the label works in byte offsets, so
 * places are converted between the two.
 */
#include "engine/controls/text_input.h"

#include "base/unicode.h"
#include "engine/devices/platform.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/scene/scene.h"

namespace lt {
namespace {

constexpr double blinkSeconds = 0.55;
constexpr float caretWidth = 3;
constexpr char32_t maskLetter = U'•';

} // namespace

void TextInput::setText(const std::string& text) {
    const std::string before = _text;
    setTextWithoutNotify(text);
    if (_text != before)
        onValueChanged(_text);
}

void TextInput::setTextWithoutNotify(const std::string& text) {
    // The caret keeps its distance from the end, so a handler that cleans the text does not move it.
    const int fromEnd = focused() ? letterCount(_text) - _caret : 0;
    _text = validUtf8(text);
    // With "1a2" and the caret after the "a", one letter follows it; cleaned to "12", the caret
    // lands at 2 - 1 = 1. Without focus it goes to the end.
    _caret = std::max(letterCount(_text) - fromEnd, 0);
    refresh();
}

void TextInput::focus() {
    if (usable())
        scene().input().setFocus(this);
}

bool TextInput::focused() const {
    return scene().input().focus() == this;
}

void TextInput::activate(Vec2 position) {
    focus();
    // The offset is in bytes of the shown text, so a masked field must count its bullets here and
    // not the letters behind them.
    moveCaret(letterCount(shownText().substr(0, textLabel->offsetAt(position))));
}

void TextInput::onDisable() {
    Control::onDisable();
    if (focused())
        scene().input().setFocus(nullptr);
}

void TextInput::beginEditing() {
    _caretNode = textLabel->node().addChild("caret");
    _caretNode->add<Image>(Sprite{}, textLabel->color()).raycastTarget = false;
    devices().platform.beginTextEntry(node().worldRect());
    // Comes after the caret node is made, since refresh places the caret only if there is one.
    moveCaret(letterCount(_text));
}

void TextInput::endEditing() {
    // The blink uses the caret node, so it stops before the node is destroyed.
    cancelInvoke("blink");
    destroyNode(_caretNode);
    textLabel->node().setAnchoredPosition({});
    devices().platform.endTextEntry();
    onEndEdit(_text);
}

void TextInput::insert(std::string_view typed) {
    std::u32string letters = decodeUtf8(typed);
    std::erase_if(letters, [this](char32_t letter) {
        return (letter < U' ' || letter == U'\x7f') && !(multiline && letter == U'\n');
    });
    // With a limit of 10 and 8 letters present, two more get in. Text set by code may already
    // exceed the limit; then none do.
    if (characterLimit > 0)
        letters = letters.substr(0, std::max(characterLimit - letterCount(_text), 0));
    replace(_caret, 0, encodeUtf8(letters));
}

void TextInput::key(Key key) {
    switch (key) {
    case Key::enter: return multiline ? insert("\n") : scene().input().setFocus(nullptr);
    case Key::back: return scene().input().setFocus(nullptr);
    case Key::backspace: return _caret > 0 ? replace(_caret - 1, 1, "") : void();
    case Key::erase: return replace(_caret, 1, "");
    case Key::left: return moveCaret(_caret - 1);
    case Key::right: return moveCaret(_caret + 1);
    case Key::home: return moveCaret(0);
    case Key::end: return moveCaret(letterCount(_text));
    }
}

void TextInput::replace(int first, int count, const std::string& with) {
    const std::string before = _text;
    _text = letterRange(before, 0, first) + with + letterRange(before, first + count, letterCount(before));
    _caret = first + letterCount(with);
    // The label and caret are up to date before the signal, because a handler may set the text
    // again.
    refresh();
    if (_text != before)
        onValueChanged(_text);
}

void TextInput::moveCaret(int position) {
    _caret = std::clamp(position, 0, letterCount(_text));
    refresh();
}

std::string TextInput::shownText() const {
    return masked ? encodeUtf8(std::u32string(letterCount(_text), maskLetter)) : _text;
}

void TextInput::refresh() {
    // Escaped, so that typed tags appear as letters instead of styling the text.
    if (textLabel)
        textLabel->setText(escapeRichText(shownText()));
    if (placeholder)
        placeholder->node().setActive(_text.empty());
    if (_caretNode)
        placeCaret();
}

void TextInput::placeCaret() {
    Node& label = textLabel->node();
    const Rect room = label.frame().rect;
    // Letters become bytes: a bullet takes three in UTF-8, so caret 2 in a masked text is offset
    // 6.
    const Rect caret = textLabel->caretAt(letterRange(shownText(), 0, _caret).size());
    _caretNode->pin(anchor::bottomLeft, caret.min - room.min, {caretWidth, caret.height()}).setActive(true);
    // With the room ending at 200 and the caret at 250, the label slides by 200 - 250 - 3 = -53.
    // The caret is its child and moves along.
    label.setAnchoredPosition(multiline ? Vec2{0, std::max(room.min.y - caret.min.y, 0.f)}
                                        : Vec2{std::min(room.max.x - caret.min.x - caretWidth, 0.f), 0});
    // Restarting the blink keeps the caret visible for a full interval after each move.
    cancelInvoke("blink");
    invokeRepeating("blink", blinkSeconds, blinkSeconds, [this] { _caretNode->setActive(!_caretNode->activeSelf()); });
}

} // namespace lt
