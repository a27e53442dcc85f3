/*
 * Turns an uploaded PNG or JPEG into a square PNG with sides of avatarSide. makeAvatar tells the
 * formats apart by their first bytes, has the file decoded into a cairo surface, lets middleSquare
 * crop, scale and turn it, and encodes the result anew, so that only pixels of the upload are
 * carried over. The size of the file and the sides given in its header are checked before any
 * pixels are unpacked. Decoders report failure by an empty surface or by an error status in it,
 * and makeAvatar turns both into nullopt.
 */
#include "server/accounts/avatar.h"

#include "server/accounts/jpeg_orientation.h"

#include <algorithm>
#include <array>
#include <cairo.h>
#include <memory>
#include <span>
#include <turbojpeg.h>

namespace lt::server {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// A unique_ptr whose deleter is a function pointer has no default constructor, so even an empty
// one must name the deleter.
Surface noSurface() {
    return {nullptr, cairo_surface_destroy};
}

/// Read from the header, since a small file can unpack to gigabytes.
bool isModestPng(std::string_view png) {
    const auto sideAt = [png](size_t offset) {
        unsigned side = 0;
        // PNG stores the high byte first: 00 00 02 80 gives 2 * 256 + 128 = 640. The bytes are
        // taken as unsigned, since a negative char would set all the higher bits.
        for (const unsigned char byte : png.substr(offset, 4))
            side = side << 8 | byte;
        return side;
    };
    // The length is tested first, because the sides take up bytes 16 to 23 and substr throws if it
    // starts beyond the end.
    return png.size() >= 24 && png.starts_with("\x89PNG\r\n\x1a\n") && png.substr(12, 4) == "IHDR" &&
           sideAt(16) <= largestAvatarSide && sideAt(20) <= largestAvatarSide;
}

Surface decodePng(std::string_view png) {
    if (!isModestPng(png))
        return noSurface();
    // Cairo fetches the file piece by piece, and each read shortens the view from the front. A
    // file that ends too early gives a read error, which makeAvatar finds in the surface's status.
    const auto read = [](void* source, unsigned char* bytes, unsigned count) {
        auto& rest = *static_cast<std::string_view*>(source);
        if (rest.size() < count)
            return CAIRO_STATUS_READ_ERROR;
        rest.remove_prefix(rest.copy(reinterpret_cast<char*>(bytes), count));
        return CAIRO_STATUS_SUCCESS;
    };
    return {cairo_image_surface_create_from_png_stream(read, &png), cairo_surface_destroy};
}

/// The smallest of the decoder's scales that still leaves the avatar's side, which saves most of a photo's memory.
tjscalingfactor scaleFor(int width, int height) {
    int count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    tjscalingfactor best{1, 1};
    for (const tjscalingfactor& factor : std::span(factors, static_cast<size_t>(count))) {
        const bool enough = std::min(TJSCALED(width, factor), TJSCALED(height, factor)) >= avatarSide;
        // Compares the fractions without dividing: 1/8 is below 1/4 because 1 * 4 < 1 * 8.
        // Starting from 1/1 leaves out the scales that enlarge, and a picture that is too small
        // already keeps its size.
        if (enough && factor.num * best.denom < best.num * factor.denom)
            best = factor;
    }
    return best;
}

Surface decodeJpeg(std::string_view jpeg) {
    const std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), tjDestroy);
    const auto* bytes = reinterpret_cast<const unsigned char*>(jpeg.data());
    int width = 0, height = 0, subsampling = 0, colours = 0;
    if (!decoder || tjDecompressHeader3(decoder.get(), bytes, jpeg.size(), &width, &height, &subsampling, &colours) ||
        width <= 0 || height <= 0 || static_cast<unsigned>(std::max(width, height)) > largestAvatarSide)
        return noSurface();
    const tjscalingfactor scale = scaleFor(width, height);
    // A pixel in cairo's RGB24 is a 32-bit number with blue in the lowest byte, which a
    // little-endian machine stores in the order BGRX, as the decoder is told below.
    Surface picture(cairo_image_surface_create(CAIRO_FORMAT_RGB24, TJSCALED(width, scale), TJSCALED(height, scale)),
                    cairo_surface_destroy);
    // Cairo requires a flush before its pixels are written directly and mark_dirty afterwards, or
    // it may go on using what it had cached.
    cairo_surface_flush(picture.get());
    // A progressive file of endless scans would keep a worker busy for as long as it likes.
    if (tjDecompress2(decoder.get(), bytes, jpeg.size(), cairo_image_surface_get_data(picture.get()),
                      cairo_image_surface_get_width(picture.get()), cairo_image_surface_get_stride(picture.get()),
                      cairo_image_surface_get_height(picture.get()), TJPF_BGRX, TJFLAG_LIMITSCANS) != 0)
        return noSurface();
    cairo_surface_mark_dirty(picture.get());
    return picture;
}

/// Maps the stored square onto the upright one, for each Exif orientation.
cairo_matrix_t uprightTransform(int orientation) {
    constexpr double s = avatarSide;
    // Each row holds xx, yx, xy, yy, x0 and y0. Orientation 6 gives x' = s - y and y' = x, so the
    // stored top left corner lands at the top right, a quarter turn clockwise.
    constexpr std::array<std::array<double, 6>, 8> matrices{{{1, 0, 0, 1, 0, 0},
                                                             {-1, 0, 0, 1, s, 0},
                                                             {-1, 0, 0, -1, s, s},
                                                             {1, 0, 0, -1, 0, s},
                                                             {0, 1, 1, 0, 0, 0},
                                                             {0, 1, -1, 0, s, 0},
                                                             {0, -1, -1, 0, s, s},
                                                             {0, -1, 1, 0, 0, s}}};
    // Orientations run from 1 to 8, and at() throws for any other, including 0, which wraps round
    // to a huge index.
    const auto& m = matrices.at(static_cast<size_t>(orientation - 1));
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, m[0], m[1], m[2], m[3], m[4], m[5]);
    return matrix;
}

/// The middle square of a picture turns into the middle square of the upright picture.
Surface middleSquare(cairo_surface_t* picture, int orientation) {
    const double width = cairo_image_surface_get_width(picture);
    const double height = cairo_image_surface_get_height(picture);
    const double side = std::min(width, height);
    Surface square(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, avatarSide, avatarSide), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(square.get()), cairo_destroy);
    const cairo_matrix_t upright = uprightTransform(orientation);
    // Cairo applies the transformation added last first, so the picture is scaled before it is
    // turned. In the other order the offsets of uprightTransform would be scaled too.
    cairo_transform(canvas.get(), &upright);
    cairo_scale(canvas.get(), avatarSide / side, avatarSide / side);
    // A picture of 400 by 300 has a side of 300 and is placed at x = -50, which cuts 50 columns
    // off each end.
    cairo_set_source_surface(canvas.get(), picture, (side - width) / 2, (side - height) / 2);
    // Repeats the edge pixels outwards, so that smoothing at the border does not mix in
    // transparency.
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
    if (upload.size() > largestAvatarFile)
        return std::nullopt;
    const bool jpeg = upload.starts_with("\xff\xd8\xff");
    const Surface picture = jpeg ? decodeJpeg(upload) : decodePng(upload);
    if (!picture || cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    // Only a JPEG is asked for its orientation; 1 leaves a PNG as it is stored. The temporary
    // square lives until encode has returned.
    return encode(middleSquare(picture.get(), jpeg ? jpegOrientation(upload) : 1).get());
}

} // namespace lt::server
