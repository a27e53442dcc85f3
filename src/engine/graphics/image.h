#pragma once

#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite.h"

namespace lt {

/// A tinted sprite over the node's rectangle; without a sprite, plain colour.
class Image : public Graphic {
public:
    enum class Mode {
        stretched, ///< nine-sliced when the sprite has a border
        fitted,    ///< as large as fits, keeping its proportions
        tiled,     ///< repeated from the lower left corner
    };
    enum class FillFrom { left, right, bottom, top };

    Image() = default;
    explicit Image(Sprite sprite, Color color = colors::white, Mode mode = Mode::stretched);

    const Sprite& sprite() const { return _sprite; }
    void setSprite(const Sprite& sprite);
    void setMode(Mode mode) { change(_mode, mode); }

    /// Only this fraction of the rectangle is drawn, starting at one side.
    float fillAmount() const { return _fillAmount; }
    void setFillAmount(float amount) { change(_fillAmount, std::clamp(amount, 0.f, 1.f)); }
    void setFillFrom(FillFrom side) { change(_fillFrom, side); }

    /// The size of one tile in canvas units.
    Vec2 tileSize() const { return _sprite.size(); }
    /// In tiles: the point of the pattern that lies at the lower left corner.
    Vec2 tileOffset() const { return _tileOffset; }
    void setTileOffset(Vec2 offset) { change(_tileOffset, offset); }

    void draw(Painter& painter) override;

private:
    Rect filledArea(const Rect& area) const;
    void usePicture(Painter& painter, Vec2 spriteSize);
    void drawSliced(Painter& painter, const Rect& area);
    void drawTiled(Painter& painter, const Rect& area);

    Sprite _sprite;
    Mode _mode = Mode::stretched;
    float _fillAmount = 1;
    FillFrom _fillFrom = FillFrom::left;
    Vec2 _tileOffset;
};

} // namespace lt
