// Picture files judged from their bytes: the walk to the end mark of a GIF or PNG, and its size.
#include "platform/picture_check.h"

#include <cstring>

namespace kolpin {

namespace {

constexpr unsigned char png_signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool starts_with(std::span<const unsigned char> bytes, const void* prefix, std::size_t length) {
    return bytes.size() >= length && std::memcmp(bytes.data(), prefix, length) == 0;
}

bool is_gif(std::span<const unsigned char> bytes) {
    return starts_with(bytes, "GIF87a", 6) || starts_with(bytes, "GIF89a", 6);
}

bool is_png(std::span<const unsigned char> bytes) {
    return starts_with(bytes, png_signature, sizeof png_signature);
}

uint32_t big_endian_32(const unsigned char* d) {
    return uint32_t(d[0]) << 24 | uint32_t(d[1]) << 16 | uint32_t(d[2]) << 8 | uint32_t(d[3]);
}

// GIF: header and screen descriptor, a colour table, then blocks up to the trailer 0x3B.
bool gif_whole(std::span<const unsigned char> bytes) {
    const unsigned char* d = bytes.data();
    // Indices run in 64 bits: a colour table or a block may claim more than the file holds.
    const int64_t n = int64_t(bytes.size());
    if (n < 13) {
        return false;
    }
    int64_t i = 13;
    const auto skip_table = [&i](unsigned char flags) {
        if (flags & 0x80) {
            i += int64_t(3) << ((flags & 7) + 1);
        }
    };
    // Data sub-blocks: a length byte and that many bytes, until a length of 0.
    const auto skip_sub_blocks = [&]() {
        while (i < n) {
            const unsigned char length = d[i++];
            if (length == 0) {
                return true;
            }
            i += length;
        }
        return false;
    };
    skip_table(d[10]);
    while (i < n) {
        switch (d[i++]) {
            case 0x3B:
                return true;
            case 0x21:  // extension: its label, then sub-blocks
                if (++i > n || !skip_sub_blocks()) {
                    return false;
                }
                break;
            case 0x2C:  // image: descriptor, colour table, LZW code size, sub-blocks
                if (i + 9 > n) {
                    return false;
                }
                i += 9;
                skip_table(d[i - 1]);
                if (++i > n || !skip_sub_blocks()) {
                    return false;
                }
                break;
            default:
                return false;
        }
    }
    return false;
}

// PNG: the signature, then chunks (length, type, data, CRC) up to IEND.
bool png_whole(std::span<const unsigned char> bytes) {
    const unsigned char* d = bytes.data();
    const int64_t n = int64_t(bytes.size());
    int64_t i = 8;
    while (i + 12 <= n) {
        const int64_t length = big_endian_32(d + i);
        const bool end = std::memcmp(d + i + 4, "IEND", 4) == 0;
        i += 12 + length;
        if (end) {
            return i <= n;
        }
    }
    return false;
}

}  // namespace

bool picture_bytes_whole(std::span<const unsigned char> bytes) {
    if (is_gif(bytes)) {
        return gif_whole(bytes);
    }
    if (is_png(bytes)) {
        return png_whole(bytes);
    }
    return true;
}

std::optional<PictureSize> picture_header_size(std::span<const unsigned char> bytes) {
    PictureSize size;
    if (is_gif(bytes) && bytes.size() >= 10) {
        // The logical screen, little-endian: the size of the picture the decoder makes.
        size = {bytes[6] | bytes[7] << 8, bytes[8] | bytes[9] << 8};
    } else if (is_png(bytes) && bytes.size() >= 24 && big_endian_32(bytes.data() + 8) == 13 &&
               std::memcmp(bytes.data() + 12, "IHDR", 4) == 0) {
        size = {big_endian_32(bytes.data() + 16), big_endian_32(bytes.data() + 20)};
    } else {
        return std::nullopt;
    }
    if (size.width == 0 || size.height == 0) {
        return std::nullopt;
    }
    return size;
}

}  // namespace kolpin
