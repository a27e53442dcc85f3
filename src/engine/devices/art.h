#pragma once

#include "base/geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lt {

/// Premultiplied 0xAARRGGBB pixels, row by row from the top.
struct Bitmap {
    Vec2i size;
    std::vector<std::uint32_t> pixels;
};

/// Something that never changes and can be rasterised at any resolution. The renderer keeps the results.
class Picture {
public:
    virtual ~Picture() = default;

    /// The natural size in canvas units.
    virtual Vec2 size() const = 0;
    /// The whole picture, stretched over exactly that many pixels.
    virtual Bitmap rasterize(Vec2i pixels) const = 0;
};

/// Makes pictures. Asking twice for the same asset, markup or icon gives the same picture.
class Art {
public:
    virtual ~Art() = default;

    /// The asset `name` + ".svg". Throws, naming the file, when it is missing or broken.
    virtual std::shared_ptr<const Picture> asset(const std::string& name) = 0;
    /// An SVG document written by our own code.
    virtual std::shared_ptr<const Picture> markup(const std::string& svg) = 0;
    /// A white square glyph of the icon font, by its name there: "settings".
    virtual std::shared_ptr<const Picture> icon(const std::string& name) = 0;
    /// A PNG from outside. Nothing when it is not an image, or is huge.
    virtual std::shared_ptr<const Picture> decode(std::string_view bytes) = 0;
    /// The picture cut to the circle that its box encloses.
    virtual std::shared_ptr<const Picture> rounded(std::shared_ptr<const Picture> picture) = 0;
};

} // namespace lt
