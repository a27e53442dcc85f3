/*
 * Lays out text in a node's rectangle and draws it as a picture. Requests built from the text,
 * style and colour go to the typesetter, and separate slots keep the last block for unbroken
 * measuring, wrapped measuring and showing. Drawing, link and offset lookups and the caret all go
 * through upperLeft, which has fitted bring the shown block up to date; they must do this before
 * reading that block. Blocks have y pointing down and nodes up, so positions are flipped in
 * between.
 */
#include "engine/graphics/label.h"

#include "engine/devices/devices.h"
#include "engine/graphics/painter.h"

namespace lt {
namespace {

/// A label sized to its preferred size must fit, whatever the rounding.
constexpr float tolerance = 0.5f;

float fraction(TextAlign align) {
    return align == TextAlign::left ? 0 : align == TextAlign::center ? 0.5f : 1;
}

float fraction(VerticalAlign align) {
    return align == VerticalAlign::top ? 0 : align == VerticalAlign::middle ? 0.5f : 1;
}

bool fits(const TextBlock& block, Vec2 room) {
    return block.extent().x <= room.x + tolerance && block.extent().y <= room.y + tolerance && !block.brokeWord();
}

} // namespace

// Typesets only when the request differs from the slot's last one. The returned reference follows
// the slot, so a later call with another request changes what it stands for.
const TextBlock& Label::Typeset::of(const TextRequest& wanted) {
    if (!block || request != wanted) {
        block = devices().typesetter.typeset(wanted);
        request = wanted;
    }
    return *block;
}

Label::Label(std::string text, const TextStyle& style) : _text(std::move(text)), _style(style) {
    raycastTarget = false;
    _color = style.color;
}

TextStyle Label::style() const {
    TextStyle style = _style;
    // setColor changes only _color, so the colour inside _style may be out of date.
    style.color = _color;
    return style;
}

void Label::setStyle(const TextStyle& style) {
    change(_style, style);
    setColor(style.color);
}

TextRequest Label::request(std::optional<float> width) const {
    if (width)
        width = std::max(*width, 1.f) + tolerance;
    // The colour goes in opaque and draw applies the alpha, so a fading label keeps its block.
    return {_text, _style.fontSize, _style.weight, _color.withAlpha(1), _style.align, width};
}

float Label::preferredWidth() const {
    return std::ceil(_unbroken.of(request({})).extent().x) + _style.margin.total().x;
}

float Label::preferredHeight(float width) const {
    const Vec2 margin = _style.margin.total();
    const bool wraps = _style.overflow == Overflow::wrap;
    // Only wrapped text depends on the width for its height.
    return std::ceil((wraps ? _measured.of(request(width - margin.x)) : _unbroken.of(request({}))).extent().y) +
           margin.y;
}

Rect Label::textArea(const Rect& rect) const {
    const Insets& margin = _style.margin;
    return {rect.min + Vec2{margin.left, margin.bottom}, rect.max - Vec2{margin.right, margin.top}};
}

const Label::Typeset& Label::fitted(Vec2 room) const {
    // Compares the inputs and not the request, which may hold a font size already reduced.
    if (_shown.block && _fittedText == _text && _fittedStyle == style() && (_fittedRoom - room).length() < 0.01f)
        return _shown;
    _fittedText = _text;
    _fittedStyle = style();
    _fittedRoom = room;

    TextRequest wanted = request(_style.overflow == Overflow::wrap ? std::optional(room.x) : std::nullopt);
    const float smallest = _style.minFontSize > 0 ? _style.minFontSize : _style.fontSize;
    constexpr float shrinkStep = 0.94f;
    // A size of 40 goes to 37, 34, 31 and so on, stopping at the smallest. The test typesets even
    // where no shrinking is allowed, so the shown block is filled either way.
    while (!fits(_shown.of(wanted), room) && wanted.fontSize > smallest)
        wanted.fontSize = std::max(smallest, std::floor(wanted.fontSize * shrinkStep));
    // The ellipsis is the last resort, for text still too wide after shrinking.
    if (_style.overflow == Overflow::ellipsis && _shown.block->extent().x > room.x + tolerance) {
        wanted.width = std::max(room.x, 1.f);
        wanted.ellipsis = true;
        _shown.of(wanted);
    }
    return _shown;
}

Vec2 Label::upperLeft(const Rect& rect) const {
    const Rect area = textArea(rect);
    const Typeset& text = fitted(area.size());
    // Lines are already aligned within a given width, so that width counts and not the longest
    // line's. A centred block of 120 without one, in 200, starts at 80 / 2 = 40; text wider than
    // the area gives a negative spare and spills over both sides.
    const Vec2 spare = area.size() - Vec2{text.request.width.value_or(text.block->extent().x), text.block->extent().y};
    return {area.min.x + spare.x * fraction(_style.align), area.max.y - spare.y * fraction(_style.verticalAlign)};
}

Vec2 Label::toBlock(Vec2 screenPosition) const {
    const Frame frame = node().frame();
    return (frame.toWorld.invert(screenPosition) - upperLeft(frame.rect)) * Vec2{1, -1};
}

std::optional<std::string> Label::linkAt(Vec2 screenPosition) const {
    // Kept as a separate statement: within one expression the shown block would be read before
    // toBlock had refitted it.
    const Vec2 position = toBlock(screenPosition);
    return _shown.block->linkAt(position);
}

size_t Label::offsetAt(Vec2 screenPosition) const {
    const Vec2 position = toBlock(screenPosition);
    return _shown.block->offsetAt(position);
}

Rect Label::caretAt(size_t offset) const {
    const Vec2 corner = upperLeft(node().frame().rect);
    const Rect caret = _shown.block->caretAt(offset);
    // Flipping y swaps the edges: a caret from 0 to 20 below the corner spans -20 to 0 here.
    return {corner + Vec2{caret.min.x, -caret.max.y}, corner + Vec2{caret.max.x, -caret.min.y}};
}

void Label::draw(Painter& painter) {
    if (_text.empty() || _color.a <= 0)
        return;
    const Vec2 corner = upperLeft(painter.frame().rect);
    const Rect ink = _shown.block->inkArea();
    if (ink.empty())
        return;
    // Ink of a new size would otherwise be stretched from the old resolution for a frame.
    if (std::exchange(_drawnSize, ink.size()) != ink.size())
        forgetResolution();

    // One texel to a pixel keeps the letters sharp.
    const Vec2 scale = painter.frame().toWorld.scale();
    const Vec2 pixels = ink.size() * scale;
    // Ink 100.4 pixels wide is drawn 100 wide from a snapped corner, matching its rounded
    // resolution.
    const Vec2 size{std::round(pixels.x) / scale.x, std::round(pixels.y) / scale.y};
    const Vec2 start = painter.snapped(corner + Vec2{ink.min.x, -ink.max.y});
    painter.usePicture(_shown.block, resolution(painter, pixels));
    // The block already contains its colours, so white leaves them unchanged and only the alpha is
    // applied.
    painter.quad({start, start + size}, {{0, 0}, {1, 1}}, colors::white.withAlpha(_color.a));
}

} // namespace lt
