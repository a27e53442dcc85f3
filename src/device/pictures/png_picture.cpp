/*
 * Decodes PNG bytes held in memory into a picture, and writes bitmaps to PNG files, both through
 * cairo. Decoding reads the claimed sides straight from the header, and only if they pass does
 * cairo pull the bytes through a callback that eats a view from the front. The decoded surface
 * then belongs to the picture, which paints it at whatever pixel size is asked for.
 */
#include "device/pictures/png_picture.h"

#include "device/pictures/cairo_canvas.h"

#include <stdexcept>

namespace lt {
namespace {

constexpr size_t maxBytes = 8 << 20;
constexpr std::uint32_t maxSide = 2048;

class PngPicture final : public Picture {
public:
    explicit PngPicture(Surface image) : _image(std::move(image)) {}

    Vec2 size() const override {
        return {static_cast<float>(cairo_image_surface_get_width(_image.get())),
                static_cast<float>(cairo_image_surface_get_height(_image.get()))};
    }

    Bitmap rasterize(Vec2i pixels) const override {
        return painted(blankBitmap(pixels), {{}, size()}, [this](cairo_t* cairo) {
            cairo_set_source_surface(cairo, _image.get(), 0, 0);
            // Beyond the image's edge its border pixels repeat, so a scaled picture does not fade
            // into transparency there.
            cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
            cairo_paint(cairo);
        });
    }

private:
    Surface _image;
};

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    // As unsigned char, bytes from 0x80 up are not sign-extended. 00 00 08 00 gives 2048, the
    // largest side let through.
    for (const unsigned char byte : bytes)
        number = number << 8 | byte;
    return number;
}

/// The header chunk follows the signature and begins with the width and the height.
bool isOfModestSize(std::string_view png) {
    // The signature takes 8 bytes, the chunk's length 4 and its type 4, so the width is at 16 and
    // the height at 20. The length is tested first, since substr throws when it starts beyond the
    // end.
    return png.size() >= 24 && png.size() <= maxBytes && png.substr(12, 4) == "IHDR" &&
           bigEndian(png.substr(16, 4)) <= maxSide && bigEndian(png.substr(20, 4)) <= maxSide;
}

cairo_status_t takeBytes(void* source, unsigned char* to, unsigned count) {
    auto& rest = *static_cast<std::string_view*>(source);
    if (rest.size() < count)
        return CAIRO_STATUS_READ_ERROR;
    // Shortens the caller's own view, so the next call goes on where this one ended.
    rest.remove_prefix(rest.copy(reinterpret_cast<char*>(to), count));
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::shared_ptr<const Picture> decodePng(std::string_view bytes) {
    if (!isOfModestSize(bytes))
        return nullptr;
    Surface image(cairo_image_surface_create_from_png_stream(takeBytes, &bytes));
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    return std::make_shared<PngPicture>(std::move(image));
}

void writePng(Bitmap bitmap, const std::string& file) {
    if (const cairo_status_t status = cairo_surface_write_to_png(surfaceOver(bitmap).get(), file.c_str()))
        throw std::runtime_error("cannot write " + file + ": " + cairo_status_to_string(status));
}

} // namespace lt
