/*
 * Paints SVG documents, icons and round cut-outs at whatever pixel size is asked, with PNG bytes
 * handed on to decodePng. Assets, markup and icons go through a cache per kind, which gets a
 * lambda that makes the picture. Parsing and checking happen in the constructors, so a broken SVG
 * or an unknown icon throws before there is a picture to paint. Each rasterize here draws through
 * painted, which scales the picture's own units to the bitmap.
 */
#include "device/pictures/cairo_art.h"

#include "base/environment.h"
#include "device/pictures/cairo_canvas.h"
#include "device/pictures/fonts.h"
#include "device/pictures/png_picture.h"
#include "device/pictures/shared_cache.h"

#include <librsvg/rsvg.h>
#include <stdexcept>

namespace lt {
namespace {

class SvgPicture final : public Picture {
public:
    SvgPicture(const std::string& svg, const std::string& origin) {
        g_autoptr(GError) error = nullptr;
        _document.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.c_str()), svg.size(), &error));
        // The error can be unset although there is no document, hence the fallback text.
        if (!_document)
            throw std::runtime_error("broken picture " + origin + ": " +
                                     (error ? g_strchomp(error->message) : "it is empty"));
        _size = naturalSize();
        // painted leaves the bitmap blank for an empty area, so without this check such a picture
        // would silently show nothing.
        if (Rect{{}, _size}.empty())
            throw std::runtime_error("broken picture " + origin + ": it has no size");
    }

    Vec2 size() const override { return _size; }

    Bitmap rasterize(Vec2i pixels) const override {
        return painted(blankBitmap(pixels), {{}, _size}, [this](cairo_t* cairo) {
            // The viewport is in the document's own units; painted has already set the scale, so
            // shapes are drawn at the bitmap's full resolution.
            const RsvgRectangle viewport{0, 0, _size.x, _size.y};
            rsvg_handle_render_document(_document.get(), cairo, &viewport, nullptr);
        });
    }

private:
    Vec2 naturalSize() const {
        RsvgRectangle box{};
        // Fails when width or height is a percentage or absent. The viewBox then gives the size:
        // viewBox="0 0 24 24" makes it 24 by 24. With no viewBox either, the box stays zero and
        // the constructor throws.
        if (!rsvg_handle_get_intrinsic_size_in_pixels(_document.get(), &box.width, &box.height))
            rsvg_handle_get_intrinsic_dimensions(_document.get(), nullptr, nullptr, nullptr, nullptr, nullptr, &box);
        return {static_cast<float>(box.width), static_cast<float>(box.height)};
    }

    Handle<RsvgHandle, g_object_unref> _document;
    Vec2 _size;
};

class IconPicture final : public Picture {
public:
    // The layout gets no attributes, so ligatures stay on here, whereas Paragraph turns them off.
    explicit IconPicture(const std::string& name) : _layout(makeTextLayout(name, "Material Icons")) {
        // A known name is a ligature: one glyph.
        const GSList* runs = pango_layout_get_line_readonly(_layout.get(), 0)->runs;
        if (!runs || runs->next || static_cast<PangoGlyphItem*>(runs->data)->glyphs->num_glyphs != 1)
            throw std::runtime_error("missing icon \"" + name + "\" of the font Material Icons");
    }

    // A nominal size, independent of the 64-unit em in which rasterize draws the glyph.
    Vec2 size() const override { return {48, 48}; }

    Bitmap rasterize(Vec2i pixels) const override {
        return painted(blankBitmap(pixels), {{}, {shapingEm, shapingEm}}, [this](cairo_t* cairo) {
            // Pango takes the current point as the left end of the baseline, here the bottom left
            // corner of the em square.
            cairo_move_to(cairo, 0, shapingEm);
            pango_cairo_layout_line_path(cairo, pango_layout_get_line_readonly(_layout.get(), 0));
            cairo_set_source_rgb(cairo, 1, 1, 1);
            cairo_fill(cairo);
        });
    }

private:
    TextLayout _layout;
};

// Cuts another picture to the ellipse that fits its bounds, a circle when they are square.
class RoundPicture final : public Picture {
public:
    explicit RoundPicture(std::shared_ptr<const Picture> whole) : _whole(std::move(whole)) {}

    Vec2 size() const override { return _whole->size(); }

    Bitmap rasterize(Vec2i pixels) const override {
        return painted(_whole->rasterize(pixels), {{-1, -1}, {1, 1}}, [](cairo_t* cairo) {
            // DEST_IN keeps the pixels in proportion to the source's alpha and, unlike most
            // operators, also clears what lies outside the filled path. Cairo's default source is
            // opaque, so the inside stays as it was.
            cairo_set_operator(cairo, CAIRO_OPERATOR_DEST_IN);
            cairo_arc(cairo, 0, 0, 1, 0, 2 * std::numbers::pi);
            cairo_fill(cairo);
        });
    }

private:
    std::shared_ptr<const Picture> _whole;
};

class CairoArt final : public Art {
public:
    std::shared_ptr<const Picture> asset(const std::string& name) override {
        const std::string file = name + ".svg";
        return _assets.get(name, [&] { return std::make_shared<SvgPicture>(readAsset(file), assetPath(file)); });
    }

    std::shared_ptr<const Picture> markup(const std::string& svg) override {
        // The markup serves as the cache key and also as the picture's name in an error.
        return _markup.get(svg, [&] { return std::make_shared<SvgPicture>(svg, svg); });
    }

    std::shared_ptr<const Picture> icon(const std::string& name) override {
        return _icons.get(name, [&] { return std::make_shared<IconPicture>(name); });
    }

    std::shared_ptr<const Picture> decode(std::string_view bytes) override { return decodePng(bytes); }

    std::shared_ptr<const Picture> rounded(std::shared_ptr<const Picture> picture) override {
        return picture ? std::make_shared<RoundPicture>(std::move(picture)) : nullptr;
    }

private:
    // Kept apart because an asset and an icon may bear the same name.
    SharedCache<Picture> _assets{128};
    SharedCache<Picture> _markup{128};
    SharedCache<Picture> _icons{128};
};

} // namespace

std::unique_ptr<Art> makeCairoArt() {
    return std::make_unique<CairoArt>();
}

} // namespace lt
