// KeptGame's bytes: the header, the blocks field by field, the checks a read makes.
#include "kept_game/kept_game.h"

#include <array>
#include <bit>
#include <cmath>
#include <string_view>

#include "platform/platform.h"

namespace kolpin {

namespace {

// Turns a KeptGame into the bytes of one file and back. One fields() overload per kept struct
// lists its members, and three visitors walk that list to write, read or count them, so the three
// cannot disagree on order. The blocks table ties each struct to a tag; encoding walks the table,
// while decoding follows the file and looks each tag up in it. Decoding goes from cheap header
// checks to checksum, block layout and finally the values, and hands a game out only when all of
// them pass.
constexpr std::string_view magic = "KOLPKEPT";
constexpr std::size_t header_size = 24;
constexpr std::size_t block_head_size = 8;  // tag and length

// Every field of each kept struct, in its order; the visitor writes, reads or counts it.
template <class Visit>
void fields(GameState& s, Visit& visit) {
    // The order of the visits is the file format: moving, adding or dropping one changes what
    // older files mean. Each field's own type picks the visitor's overload, and since Reader takes
    // references, a field of a type it has no overload for does not compile.
    visit(s.stop_game);
    visit(s.quit_app);
    visit(s.pause_flag);
    visit(s.stage_up);
    for (auto& column : s.area) {
        for (int16_t& cell : column) {
            visit(cell);
        }
    }
    visit(s.score);
    visit(s.stage);
    visit(s.bgm_no);
    visit(s.pic_no);
    visit(s.start_level);
    visit(s.removed);
    visit(s.dropped);
    visit(s.matched);
    visit(s.rolling);
    visit(s.block_x);
    visit(s.block_y);
    for (int16_t& kind : s.block) {
        visit(kind);
    }
    for (int16_t& kind : s.next_block) {
        visit(kind);
    }
    visit(s.fall_count);
    visit(s.fall_delay);
    visit(s.key_count);
    visit(s.key_delay);
}

template <class Visit>
void fields(KeptOptions& o, Visit& visit) {
    visit(o.picture_index);
    visit(o.level_index);
    visit(o.rolling);
}

// Every counter but lost, which a kept game (ended unlost) never has.
template <class Visit>
void fields(GameTally& t, Visit& visit) {
    visit(t.tiles_removed);
    visit(t.pieces_landed);
    visit(t.longest_chain);
    visit(t.biggest_wave);
    visit(t.sweeps);
    visit(t.sweep_tiles);
    visit(t.stage_reached);
    visit(t.picture_set);
    visit(t.chain);
    visit(t.played_ms);
}

template <class Visit>
void fields(RandomState& r, Visit& visit) {
    visit(r.position);
    visit(r.key);
}

// Lowest byte first, whatever the host's own order: the header size 24 in two bytes goes out as 18
// 00 in hex.
void put(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(char((value >> (8 * i)) & 0xFF));
    }
}

// Starts at the highest byte and shifts down to the lowest, so 18 00 gives 0, then 24. The caller
// must already know that at + bytes lies inside the view. The unsigned cast keeps a byte of 0x80
// or more from spreading its sign over the higher bits.
uint64_t get(std::string_view in, std::size_t at, int bytes) {
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(in[at + std::size_t(i)]);
    }
    return value;
}

struct Writer {
    std::string& out;
    void operator()(int16_t value) { put(out, uint16_t(value), 2); }
    void operator()(int32_t value) { put(out, uint32_t(value), 4); }
    void operator()(int64_t value) { put(out, uint64_t(value), 8); }
    void operator()(float value) { put(out, std::bit_cast<uint32_t>(value), 4); }
    void operator()(uint64_t value) { put(out, value, 8); }
};

// Reads from a block whose length has been checked against the counted size.
struct Reader {
    std::string_view in;
    std::size_t at = 0;
    void operator()(int16_t& value) {
        // Going through uint16_t brings negative values back: FF FF is read as 65535 and becomes
        // -1.
        value = int16_t(uint16_t(get(in, at, 2)));
        at += 2;
    }
    void operator()(int32_t& value) {
        value = int32_t(uint32_t(get(in, at, 4)));
        at += 4;
    }
    void operator()(int64_t& value) {
        value = int64_t(get(in, at, 8));
        at += 8;
    }
    void operator()(float& value) {
        // Takes any bit pattern, NaN and infinity included; the range checks in playable() turn
        // those away later.
        value = std::bit_cast<float>(uint32_t(get(in, at, 4)));
        at += 4;
    }
    void operator()(uint64_t& value) {
        value = get(in, at, 8);
        at += 8;
    }
};

// Must add for each type just what Writer puts out and Reader steps over, because the block length
// in the file and the length check in decoding both come from here.
struct Counter {
    std::size_t bytes = 0;
    void operator()(int16_t) { bytes += 2; }
    void operator()(int32_t) { bytes += 4; }
    void operator()(int64_t) { bytes += 8; }
    void operator()(float) { bytes += 4; }
    void operator()(uint64_t) { bytes += 8; }
};

struct Block {
    std::string_view tag;
    void (*write)(const KeptGame&, Writer&);
    void (*read)(KeptGame&, Reader&);
    std::size_t (*size)();
};

// The writer only reads the fields; fields() is written once for all three visitors.
template <auto member>
constexpr Block block(std::string_view tag) {
    return {tag,
            [](const KeptGame& game, Writer& w) { fields(const_cast<KeptGame&>(game).*member, w); },
            [](KeptGame& game, Reader& r) { fields(game.*member, r); },
            [] {
                // Counter ignores the values, so a default game gives the size of every game. The
                // three int16_t options, for example, make 6 bytes, and 14 with the block's tag
                // and length.
                KeptGame game;
                Counter count;
                fields(game.*member, count);
                return count.bytes;
            }};
}

// The blocks of a kept game, in the order they are written.
constexpr Block blocks[] = {
    block<&KeptGame::state>("STAT"),
    block<&KeptGame::options>("OPTS"),
    block<&KeptGame::random>("RAND"),
    block<&KeptGame::tally>("TALY"),
};

uint32_t crc32(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit) {
            // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the
            // polynomial is mixed in only when the bit shifted out was set.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

bool is_flag(int16_t value) {
    return value == flag_true || value == flag_false;
}

bool is_kind(int16_t value) {
    return value >= 0 && value <= last_kind;
}

// Both ends count as inside; NaN and the infinities never do.
bool in(float value, float least, float most) {
    return std::isfinite(value) && value >= least && value <= most;
}

// Counters a game could have counted: none below zero, the picture set one of the sets.
bool counts_well(const GameTally& t) {
    // stage_reached and picture_set count from 1, the other counters from 0. lost is not looked
    // at, as it is not in the file.
    return t.tiles_removed >= 0 && t.pieces_landed >= 0 && t.longest_chain >= 0 &&
           t.biggest_wave >= 0 && t.sweeps >= 0 && t.sweep_tiles >= 0 && t.stage_reached >= 1 &&
           t.picture_set >= 1 && t.picture_set <= picture_sets && t.chain >= 0 && t.played_ms >= 0;
}

}  // namespace

KeptGame kept_game_of(const GameState& state, const KeptOptions& options, const RandomState& random,
                      const GameTally& tally) {
    KeptGame kept{state, options, random, tally};
    kept.tally.lost = false;
    // Only the two flags that end a game are cleared; pause_flag is copied as it stands.
    kept.state.stop_game = flag_false;
    kept.state.quit_app = flag_false;
    return kept;
}

std::string encode_kept_game(const KeptGame& game) {
    // The body comes first because the header states its size and checksum.
    std::string body;
    Writer writer{body};
    for (const Block& b : blocks) {
        // Tags must be exactly four letters: decoding takes four bytes for the tag and expects the
        // length right behind them.
        body.append(b.tag);
        put(body, b.size(), 4);
        b.write(game, writer);
    }
    std::string out(magic);
    // These five numbers and the 8-byte magic add up to header_size: 8 + 2 + 2 + 4 + 4 + 4 = 24.
    // Decoding reads them at fixed offsets, so their order and widths must stay.
    put(out, kept_game_version, 2);
    put(out, header_size, 2);
    put(out, header_size + body.size(), 4);
    put(out, crc32(body), 4);
    put(out, std::size(blocks), 4);
    return out + body;
}

KeptGameProblem decode_kept_game(std::string_view bytes, KeptGame& game) {
    if (bytes.size() > kept_game_largest_file) {
        return KeptGameProblem::oversized;
    }
    if (bytes.size() < magic.size() || bytes.substr(0, magic.size()) != magic) {
        // A file that stops inside the magic, such as one holding just "KOLP", is a cut-off kept
        // game; an empty file counts as one too.
        return bytes.size() < magic.size() && magic.starts_with(bytes) ? KeptGameProblem::truncated
                                                                       : KeptGameProblem::foreign;
    }
    if (bytes.size() < header_size) {
        return KeptGameProblem::truncated;
    }
    // Asked before the header size and checksum, so a later format with another layout is reported
    // as newer and not as damaged.
    if (get(bytes, 8, 2) > kept_game_version) {
        return KeptGameProblem::newer_format;
    }
    const uint64_t stated_header = get(bytes, 10, 2);
    const uint64_t stated_size = get(bytes, 12, 4);
    if (get(bytes, 8, 2) == 0 || stated_header != header_size) {
        return KeptGameProblem::damaged;
    }
    // Fewer bytes than stated means the file was cut short; more means something was added, which
    // counts as damage.
    if (stated_size > bytes.size()) {
        return KeptGameProblem::truncated;
    }
    if (stated_size < bytes.size()) {
        return KeptGameProblem::damaged;
    }
    const std::string_view body = bytes.substr(header_size);
    if (crc32(body) != uint32_t(get(bytes, 16, 4))) {
        return KeptGameProblem::damaged;
    }
    // Filled in place of game, so the caller's game is left untouched by every failure.
    KeptGame read;
    std::array<bool, std::size(blocks)> seen{};
    const uint64_t count = get(bytes, 20, 4);
    std::size_t at = 0;
    for (uint64_t n = 0; n < count; ++n) {
        // at never passes body.size(), so this subtraction cannot wrap round. The block count lies
        // outside the checksum, and a count that is too high ends here.
        if (body.size() - at < block_head_size) {
            return KeptGameProblem::damaged;
        }
        const std::string_view tag = body.substr(at, 4);
        const uint64_t length = get(body, at + 4, 4);
        at += block_head_size;
        // Compares with what is left instead of adding length to at, so a huge length cannot
        // overflow the sum.
        if (length > body.size() - at) {
            return KeptGameProblem::damaged;
        }
        for (std::size_t i = 0; i < std::size(blocks); ++i) {
            if (blocks[i].tag != tag) {
                continue;
            }
            // The exact length is what lets Reader go without bounds checks of its own. A second
            // block of the same tag is refused, not allowed to overwrite the first.
            if (seen[i] || length != blocks[i].size()) {
                return KeptGameProblem::damaged;
            }
            seen[i] = true;
            Reader reader{body.substr(at, length)};
            blocks[i].read(read, reader);
        }
        at += std::size_t(length);
    }
    // Bytes left after the last counted block mean the count was too low.
    if (at != body.size()) {
        return KeptGameProblem::damaged;
    }
    for (const bool there : seen) {
        if (!there) {
            return KeptGameProblem::damaged;
        }
    }
    // A matching checksum says nothing about whether the values make sense. The options' indexes
    // count from 0, so they stay below their limits, while pic_no and picture_set run from 1 up to
    // picture_sets. The option rolling may be 0 to 2, unlike the state's rolling, which is a flag.
    if (!playable(read.state) || read.options.picture_index < 0 ||
        read.options.picture_index >= picture_sets || read.options.level_index < 0 ||
        read.options.level_index >= start_levels || read.options.rolling < 0 ||
        read.options.rolling > 2 || !counts_well(read.tally)) {
        return KeptGameProblem::damaged;
    }
    game = read;
    return KeptGameProblem::none;
}

bool playable(const GameState& s) {
    for (const int16_t flag :
         {s.stop_game, s.quit_app, s.pause_flag, s.stage_up, s.dropped, s.matched, s.rolling}) {
        if (!is_flag(flag)) {
            return false;
        }
    }
    // Between two turns no tile is marked: a wave removes its marks before the turn ends.
    for (const auto& column : s.area) {
        for (const int16_t cell : column) {
            if (cell != empty_cell && !is_tile(cell)) {
                return false;
            }
        }
    }
    if (!in(s.score, 0.0f, 3.4e38f) || s.stage < 1 || s.bgm_no < 1 || s.bgm_no > music_tracks ||
        s.pic_no < 1 || s.pic_no > picture_sets || s.start_level < 0 ||
        s.start_level >= start_levels || s.removed < 0) {
        return false;
    }
    // The piece stands on the board's grid, its bottom cell at most on the floor.
    if (s.block_x < 0 || s.block_x > (board_columns - 1) * cell_pixels ||
        s.block_x % cell_pixels != 0 || s.block_y < spawn_y ||
        s.block_y > (board_rows - piece_cells) * cell_pixels || s.block_y % cell_pixels != 0) {
        return false;
    }
    // The stage-clear piece falls exactly while stage_up is set; every other piece is kinds.
    const bool clear_piece = s.block[0] == stage_clear_cell && s.block[1] == stage_clear_cell &&
                             s.block[2] == stage_clear_cell;
    if (clear_piece != (s.stage_up == flag_true)) {
        return false;
    }
    for (int16_t i = 0; i < piece_cells; ++i) {
        if ((!clear_piece && !is_kind(s.block[i])) || !is_kind(s.next_block[i])) {
            return false;
        }
        // Rows above the board come out negative and have no cell to compare. With block_y at -2 *
        // cell_pixels the first three cells get rows -2, -1 and 0, so only the third is checked
        // against the board.
        const int row = s.block_y / cell_pixels + i;
        if (row >= 0 && s.area[s.block_x / cell_pixels][row] != empty_cell) {
            return false;
        }
    }
    return in(s.fall_count, 0.0f, 1e6f) && in(s.fall_delay, least_fall_delay, start_fall_delay) &&
           in(s.key_count, 0.0f, 1e6f) && in(s.key_delay, 0.0f, 1e6f);
}

}  // namespace kolpin
