#pragma once

#include "base/rich_text.h"
#include "engine/devices/art.h"

namespace lt {

enum class FontWeight { regular = 400, medium = 500, semibold = 600, bold = 700, extrabold = 800 };

struct TextRequest {
    std::string text;   ///< with our tags (base/rich_text.h); may be invalid UTF-8
    float fontSize = 0; ///< the em, in canvas units
    FontWeight weight = FontWeight::medium;
    Color color;                       ///< where no tag gives another; opaque
    TextAlign align = TextAlign::left; ///< of each paragraph whose first letter has no tag for it
    std::optional<float> width;        ///< lines wrap here; without it the block is as wide as its longest line
    bool ellipsis = false;             ///< with a width: each paragraph is cut short to one line instead of wrapping

    bool operator==(const TextRequest&) const = default;
};

/// Shaped text. Positions are canvas units from the block's upper left corner with y pointing DOWN, and offsets are
/// bytes of the text without its tags. As a picture it covers `inkArea`.
class TextBlock : public Picture {
public:
    /// The longest line's width and the height of all lines; an empty text is one line high.
    virtual Vec2 extent() const = 0;
    /// A box around everything that is drawn; empty for a blank text.
    virtual Rect inkArea() const = 0;
    /// Whether a word was too long for the width and had to be broken.
    virtual bool brokeWord() const = 0;
    virtual std::optional<std::string> linkAt(Vec2 position) const = 0;
    /// The nearest place between two letters.
    virtual size_t offsetAt(Vec2 position) const = 0;
    /// A rectangle of no width, as high as the line.
    virtual Rect caretAt(size_t offset) const = 0;

    Vec2 size() const final { return inkArea().size(); }
};

class Typesetter {
public:
    virtual ~Typesetter() = default;

    /// Equal requests share one block for as long as it is in use or recently was.
    virtual std::shared_ptr<const TextBlock> typeset(const TextRequest& request) = 0;
};

} // namespace lt
