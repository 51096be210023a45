// Picture files judged from their bytes before any decoding: whole or cut short, and the size
// their header gives, so a twin of the wrong size is refused without being decoded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace kolpin {

struct PictureSize {
    int64_t width = 0;
    int64_t height = 0;
    bool operator==(const PictureSize&) const = default;
};

// The bytes at the start of a GIF or PNG file that hold its size: reading this many is
// enough for picture_header_size.
inline constexpr std::size_t picture_header_bytes = 24;

// False when the bytes of a GIF or PNG file end before the file's own end mark (a file cut
// short, which Qt would read as a partial picture). Other formats are left to the decoder.
bool picture_bytes_whole(std::span<const unsigned char> bytes);

// The size a GIF (its logical screen) or a PNG (its IHDR chunk, which must come first) says it
// has; nothing for other bytes, a header cut short or a size of 0.
std::optional<PictureSize> picture_header_size(std::span<const unsigned char> bytes);

// A twin is drawn only when it is exactly twice the picture's size each way: any other size
// would put the wrong pixels in a cell.
constexpr bool twin_size_fits(PictureSize picture, PictureSize twin) {
    return picture.width > 0 && picture.height > 0 && twin.width == 2 * picture.width &&
           twin.height == 2 * picture.height;
}

}  // namespace kolpin
