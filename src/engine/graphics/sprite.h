#pragma once

#include "base/geometry.h"

#include <memory>
#include <string>

namespace lt {

class Picture;

/// A picture, or a piece of one, as an image shows it. Cheap to copy; do not keep one beyond the scene.
struct Sprite {
    std::shared_ptr<const Picture> picture;
    Rect region{{0, 0}, {1, 1}}; ///< as fractions from the picture's upper left
    Insets border;               ///< in canvas units; a sprite with a border is drawn nine-sliced
    Insets bleed;                ///< how far the picture reaches beyond its node, for a shadow

    /// An SVG asset by its path without the extension: "Icons/userempty". One SVG unit is one canvas unit.
    static Sprite load(const std::string& name, Insets border = {});
    static Sprite fromMarkup(const std::string& svg, Insets border = {});
    /// A white glyph of the icon font, to be tinted: "settings".
    static Sprite icon(const std::string& name);

    bool operator==(const Sprite&) const = default;
    explicit operator bool() const { return picture != nullptr; }
    Vec2 size() const;
    /// One cell of a sheet, counted row by row from the top.
    Sprite frame(int index, Vec2i grid) const;
};

} // namespace lt
