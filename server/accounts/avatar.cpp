#include "server/accounts/avatar.h"

#include <algorithm>
#include <cairo.h>
#include <memory>

namespace lt::server {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// Read from the header, since a small file can unpack to gigabytes.
bool hasModestSize(std::string_view png) {
    const auto sideAt = [png](size_t offset) {
        unsigned side = 0;
        for (const unsigned char byte : png.substr(offset, 4))
            side = side << 8 | byte;
        return side;
    };
    return png.size() >= 24 && png.size() <= largestAvatarFile && png.substr(12, 4) == "IHDR" &&
           sideAt(16) <= largestAvatarSide && sideAt(20) <= largestAvatarSide;
}

Surface decode(std::string_view png) {
    const auto read = [](void* source, unsigned char* bytes, unsigned count) {
        auto& rest = *static_cast<std::string_view*>(source);
        if (rest.size() < count)
            return CAIRO_STATUS_READ_ERROR;
        rest.remove_prefix(rest.copy(reinterpret_cast<char*>(bytes), count));
        return CAIRO_STATUS_SUCCESS;
    };
    return {cairo_image_surface_create_from_png_stream(read, &png), cairo_surface_destroy};
}

Surface middleSquare(cairo_surface_t* picture) {
    const double width = cairo_image_surface_get_width(picture);
    const double height = cairo_image_surface_get_height(picture);
    const double side = std::min(width, height);
    Surface square(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, avatarSide, avatarSide), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(square.get()), cairo_destroy);
    cairo_scale(canvas.get(), avatarSide / side, avatarSide / side);
    cairo_set_source_surface(canvas.get(), picture, (side - width) / 2, (side - height) / 2);
    cairo_pattern_set_extend(cairo_get_source(canvas.get()), CAIRO_EXTEND_PAD);
    cairo_paint(canvas.get());
    return square;
}

std::optional<std::string> encode(cairo_surface_t* picture) {
    const auto write = [](void* target, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string png;
    if (cairo_surface_write_to_png_stream(picture, write, &png) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    return png;
}

} // namespace

std::optional<std::string> makeAvatar(std::string_view upload) {
    if (!hasModestSize(upload))
        return std::nullopt;
    const Surface picture = decode(upload);
    if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    return encode(middleSquare(picture.get()).get());
}

} // namespace lt::server
