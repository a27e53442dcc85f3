/*
 * Finds the orientation of a JPEG by walking its segments up to the Exif one, then the entries of
 * the TIFF directory inside it. Numbers are read through Reader, which answers 0 past the end, so
 * truncated data ends the walk or matches no entry instead of being read outside its bounds.
 */
#include "server/accounts/jpeg_orientation.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace lt::server {
namespace {

constexpr int upright = 1;

/// Reads numbers of either byte order, answering 0 beyond the end.
class Reader {
public:
    Reader(std::string_view bytes, bool bigEndian) : _bytes(bytes), _bigEndian(bigEndian) {}

    uint32_t number(size_t at, size_t size) const {
        // Subtracting after the first test cannot wrap, whereas at + size could.
        if (at > _bytes.size() || size > _bytes.size() - at)
            return 0;
        uint32_t value = 0;
        for (size_t index = 0; index < size; ++index) {
            const auto byte = static_cast<unsigned char>(_bytes[at + (_bigEndian ? index : size - 1 - index)]);
            value = value << 8 | byte;
        }
        return value;
    }

private:
    std::string_view _bytes;
    bool _bigEndian;
};

/// The orientation entry of the first directory of a TIFF structure.
int orientationIn(std::string_view tiff) {
    if (!tiff.starts_with("MM") && !tiff.starts_with("II"))
        return upright;
    const Reader read(tiff, tiff.starts_with("MM"));
    const uint32_t directory = read.number(4, 4);
    const uint32_t entries = read.number(directory, 2);
    for (uint32_t entry = 0; entry < entries; ++entry) {
        // A two-byte count precedes entries of 12 bytes each: with the directory at 8, entry 1
        // starts at 8 + 2 + 12 = 22.
        const size_t at = directory + 2 + 12 * size_t{entry};
        if (read.number(at, 2) == 0x0112) {
            const uint32_t value = read.number(at + 8, 2);
            return value >= 1 && value <= 8 ? static_cast<int>(value) : upright;
        }
    }
    return upright;
}

} // namespace

int jpegOrientation(std::string_view jpeg) {
    const Reader read(jpeg, true);
    // The explicit length keeps the two zero bytes, at which a plain literal would end.
    constexpr std::string_view exif("Exif\0\0", 6);
    // Segments follow the start marker, each with its length, until the picture's data begins.
    for (size_t at = 2; read.number(at, 1) == 0xff;) {
        const uint32_t marker = read.number(at + 1, 1);
        const uint32_t length = read.number(at + 2, 2);
        if (marker == 0xda || length < 2)
            break;
        // The length counts its own two bytes, hence length - 2, which the test above keeps from
        // wrapping. The min is needed because substr throws when it starts beyond the end.
        const std::string_view segment = jpeg.substr(std::min(at + 4, jpeg.size()), length - 2);
        if (marker == 0xe1 && segment.starts_with(exif))
            return orientationIn(segment.substr(exif.size()));
        at += 2 + length;
    }
    return upright;
}

} // namespace lt::server
