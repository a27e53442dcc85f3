#pragma once

#include "device/pictures/fonts.h"
#include "engine/devices/typesetter.h"

namespace lt {

/// The shaped text between two line feeds. Pango aligns a whole layout alike, so each paragraph has its own.
/// Positions and offsets are those of the whole `TextBlock`.
class Paragraph {
public:
    /// Bytes `begin` to `end` of the text.
    Paragraph(const RichText& text, size_t begin, size_t end, const TextRequest& request);

    /// The longest line's width and the height of all lines.
    Vec2 extent() const;
    /// `spareWidth` is shared out by the alignment; it is for paragraphs that were given no width to wrap at.
    void place(float top, float spareWidth);
    float bottom() const { return _origin.y + extent().y; }
    size_t end() const { return _end; }

    Rect inkArea() const;
    bool brokeWord() const;
    std::optional<size_t> letterAt(Vec2 position) const;
    size_t offsetAt(Vec2 position) const;
    Rect caretAt(size_t offset) const;

    void draw(cairo_t* cairo, const RichText& text, Color color) const;

private:
    struct Hit {
        int index = 0;
        int trailing = 0; ///< letters to skip for the nearer edge
        bool inside = false;
    };

    Hit hit(Vec2 position) const;
    Rect toBlock(const PangoRectangle& rect) const;

    TextLayout _layout;
    size_t _begin;
    size_t _end;
    TextAlign _align;
    float _unit; ///< canvas units in one of Pango's
    bool _heavy; ///< the font has no weight that stands out from this one, so bold letters get an outline
    Vec2 _origin;
};

/// The format of the letter at that byte; past the end, of the last.
TextFormat formatAt(const RichText& text, size_t offset);

} // namespace lt
