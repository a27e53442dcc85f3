#pragma once

#include "engine/devices/typesetter.h"
#include "engine/graphics/graphic.h"

namespace lt {

enum class VerticalAlign { top, middle, bottom };

/// What becomes of a line that is wider than its label.
enum class Overflow { wrap, ellipsis, spill };

struct TextStyle {
    float fontSize = 32;
    FontWeight weight = FontWeight::medium;
    Color color = colors::black;
    TextAlign align = TextAlign::center;
    VerticalAlign verticalAlign = VerticalAlign::middle;
    Overflow overflow = Overflow::wrap;
    /// When above 0, the text shrinks down to this size to fit the label, before it overflows.
    float minFontSize = 0;
    Insets margin;

    bool operator==(const TextStyle&) const = default;
};

/// Rich text (base/rich_text.h). Text from outside goes through `escapeRichText` first.
class Label : public Graphic {
public:
    explicit Label(std::string text = {}, const TextStyle& style = {});

    const std::string& text() const { return _text; }
    void setText(const std::string& text) { change(_text, text); }
    std::string plainText() const { return parseRichText(_text).plain; }

    TextStyle style() const;
    void setStyle(const TextStyle& style);
    void setFontSize(float size) { change(_style.fontSize, size); }
    void setMinFontSize(float size) { change(_style.minFontSize, size); }
    void setWeight(FontWeight weight) { change(_style.weight, weight); }
    void setAlign(TextAlign align) { change(_style.align, align); }
    void setVerticalAlign(VerticalAlign align) { change(_style.verticalAlign, align); }
    void setOverflow(Overflow overflow) { change(_style.overflow, overflow); }
    void setMargin(Insets margin) { change(_style.margin, margin); }

    /// At the full font size, margins included: on unbroken lines, and at the present or a given width.
    float preferredWidth() const;
    float preferredHeight() const { return preferredHeight(node().size().x); }
    float preferredHeight(float width) const;

    /// The id of the link under a screen position.
    std::optional<std::string> linkAt(Vec2 screenPosition) const;
    /// The byte of the plain text before which a caret at that screen position stands.
    size_t offsetAt(Vec2 screenPosition) const;
    /// The caret before that byte, in the node's own units.
    Rect caretAt(size_t offset) const;

    void draw(Painter& painter) override;

private:
    /// Remembers the last block, so that an unchanged label asks the typesetter nothing.
    struct Typeset {
        TextRequest request;
        std::shared_ptr<const TextBlock> block;

        const TextBlock& of(const TextRequest& wanted);
    };

    TextRequest request(std::optional<float> width) const;
    Rect textArea(const Rect& rect) const;
    const Typeset& fitted(Vec2 room) const;
    Vec2 upperLeft(const Rect& rect) const;
    Vec2 toBlock(Vec2 screenPosition) const;

    std::string _text;
    TextStyle _style;
    mutable Typeset _unbroken;
    mutable Typeset _measured;
    mutable Typeset _shown;
    mutable std::string _fittedText;
    mutable TextStyle _fittedStyle;
    mutable Vec2 _fittedRoom;
    Vec2 _drawnSize;
};

} // namespace lt
