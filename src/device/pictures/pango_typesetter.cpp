/*
 * Sets rich text as a block of paragraphs, one between each two line feeds, stacked from top to
 * bottom. The constructor shapes them all, then places them, and the block's queries and painting
 * rely on those places. Queries pick a paragraph by height or by byte offset and leave the rest to
 * it. The typesetter looks blocks up under a key made of the whole request.
 */
#include "device/pictures/pango_typesetter.h"

#include "device/pictures/cairo_canvas.h"
#include "device/pictures/paragraph.h"
#include "device/pictures/shared_cache.h"

#include <fmt/core.h>

namespace lt {
namespace {

// An empty rectangle adds nothing, so a blank paragraph does not stretch the ink area to its
// corner.
Rect enclosing(const Rect& a, const Rect& b) {
    if (a.empty() || b.empty())
        return a.empty() ? b : a;
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

Rect roundedOut(const Rect& rect) {
    return {{std::floor(rect.min.x), std::floor(rect.min.y)}, {std::ceil(rect.max.x), std::ceil(rect.max.y)}};
}

class PangoBlock final : public TextBlock {
public:
    explicit PangoBlock(const TextRequest& request) : _text(parseRichText(request.text)), _color(request.color) {
        // The test is <=, so an empty text still gets one paragraph, and so does the end after a
        // last line feed. "a\n\nb" gives bytes 0 to 1, 2 to 2 and 3 to 4.
        for (size_t begin = 0; begin <= _text.plain.size(); begin = _paragraphs.back().end() + 1) {
            const size_t end = std::min(_text.plain.find('\n', begin), _text.plain.size());
            _extent.x = std::max(_extent.x, _paragraphs.emplace_back(_text, begin, end, request).extent().x);
        }
        Rect ink;
        // A second loop, because the spare width of a paragraph depends on the widest of them all.
        // With a width in the request, Pango has aligned the lines already and nothing is left to
        // share out.
        for (Paragraph& paragraph : _paragraphs) {
            paragraph.place(_extent.y, request.width ? 0 : _extent.x - paragraph.extent().x);
            _extent.y = paragraph.bottom();
            ink = enclosing(ink, paragraph.inkArea());
        }
        // The margin holds the smoothed edges, and an underline that lies lower than the font's own.
        if (!ink.empty())
            _ink = roundedOut(ink.grown(1 + request.fontSize / 16));
    }

    Vec2 extent() const override { return _extent; }
    Rect inkArea() const override { return _ink; }
    bool brokeWord() const override { return std::ranges::any_of(_paragraphs, &Paragraph::brokeWord); }

    std::optional<std::string> linkAt(Vec2 position) const override {
        const auto letter = paragraphAt(position.y).letterAt(position);
        return letter ? formatAt(_text, *letter).link : std::nullopt;
    }

    size_t offsetAt(Vec2 position) const override { return paragraphAt(position.y).offsetAt(position); }

    Rect caretAt(size_t offset) const override {
        // Finds the first paragraph that ends at or after the offset. With "ab\ncd" the ends are 2
        // and 5: offset 2 is the end of the first line, 3 the start of the second. An offset past
        // the text goes to the last.
        const auto paragraph = std::ranges::lower_bound(_paragraphs, offset, {}, &Paragraph::end);
        return (paragraph == _paragraphs.end() ? _paragraphs.back() : *paragraph).caretAt(offset);
    }

    Bitmap rasterize(Vec2i pixels) const override {
        // The bitmap spans the ink area and not the extent, so whoever shows it must put it at
        // inkArea().
        return painted(blankBitmap(pixels), _ink, [this](cairo_t* cairo) {
            for (const Paragraph& paragraph : _paragraphs)
                paragraph.draw(cairo, _text, _color);
        });
    }

private:
    const Paragraph& paragraphAt(float y) const {
        // Finds the first paragraph whose bottom lies below y; a y exactly on a bottom belongs to
        // the next one. Heights above the block go to the first paragraph, those beneath it to the
        // last.
        const auto paragraph = std::ranges::upper_bound(_paragraphs, y, {}, &Paragraph::bottom);
        return paragraph == _paragraphs.end() ? _paragraphs.back() : *paragraph;
    }

    RichText _text;
    Color _color;
    std::vector<Paragraph> _paragraphs; ///< at least one
    Vec2 _extent;
    Rect _ink;
};

std::string keyOf(const TextRequest& request) {
    // Naming every field here makes a field added to the request a compile error until this line
    // is changed, and it belongs in the key then too.
    const auto& [text, fontSize, weight, color, align, width, ellipsis] = request;
    // The text comes last, so spaces in it cannot be mistaken for the separators. has_value tells
    // no width from a width of 0.
    return fmt::format("{} {} {} {} {} {} {} {} {} {} {}", fontSize, static_cast<int>(weight), color.r, color.g,
                       color.b, color.a, static_cast<int>(align), width.has_value(), width.value_or(0), ellipsis, text);
}

class PangoTypesetter final : public Typesetter {
public:
    std::shared_ptr<const TextBlock> typeset(const TextRequest& request) override {
        return _blocks.get(keyOf(request), [&] { return std::make_shared<PangoBlock>(request); });
    }

private:
    SharedCache<TextBlock> _blocks{128};
};

} // namespace

std::unique_ptr<Typesetter> makePangoTypesetter() {
    return std::make_unique<PangoTypesetter>();
}

} // namespace lt
