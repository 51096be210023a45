// Fuzz target: the byte checks of picture files, on any bytes: the walk of a GIF or PNG to its
// end mark, the size its header gives, and the rule that takes a twin only at twice the size.
//
// The checks must hold whatever the bytes: no read past them, no overflow; bytes added after a
// whole file leave it whole; the header's size is known from its first picture_header_bytes
// alone (the game reads no more before it decides); a twin fits at exactly twice that size
// and at no other. Anything else traps.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

#include "platform/picture_check.h"

namespace {

using kolpin::PictureSize;

void check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // A copy of exactly `size` bytes, so the sanitizer sees any read past the end.
    const std::vector<unsigned char> bytes(data, data + size);
    const std::span<const unsigned char> all(bytes);

    if (kolpin::picture_bytes_whole(all)) {
        std::vector<unsigned char> longer = bytes;
        longer.insert(longer.end(), {0, 0, 0});
        check(kolpin::picture_bytes_whole(longer), "bytes after a whole file cut it short");
    }

    const auto header = kolpin::picture_header_size(all);
    const auto from_head =
        kolpin::picture_header_size(all.first(std::min(size, kolpin::picture_header_bytes)));
    check(header == from_head, "the header's size needs more than its first bytes");
    if (header) {
        check(header->width > 0 && header->height > 0, "a size of nothing");
        const PictureSize twice{2 * header->width, 2 * header->height};
        check(kolpin::twin_size_fits(*header, twice), "twice the size refused");
        for (const PictureSize other : {PictureSize{twice.width + 1, twice.height},
                                        PictureSize{twice.width, twice.height - 1},
                                        PictureSize{header->width, header->height},
                                        PictureSize{4 * header->width, 4 * header->height}}) {
            check(!kolpin::twin_size_fits(*header, other), "a twin of another size taken");
        }
    }
    return 0;
}
