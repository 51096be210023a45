// RandomKind: splitmix64 over a forward-only position, offset by a key from the clock.
#include "platform/random_kind.h"

#include <bit>
#include <cmath>

namespace kolpin {

namespace {
constexpr uint64_t golden_gamma = 0x9e3779b97f4a7c15ULL;

uint64_t mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
}  // namespace

void RandomKind::reseed(float seconds_since_midnight) {
    // The clock is folded into the key, not put in its place: the key keeps what earlier
    // readings made of it, and the mix spreads the few bits that change between readings.
    key_ = mix(key_ ^ (std::bit_cast<uint32_t>(seconds_since_midnight) ^ 0x6b696e64ULL));
}

uint64_t RandomKind::next_bits() {
    // The position is a Weyl sequence with an odd step: it has the full period of
    // 2^64 and a reseed never moves it back.
    position_ += golden_gamma;
    return mix(position_ + key_);
}

double RandomKind::next_unit() {
    // The top 53 bits give every double in [0, 1) on a 2^-53 grid.
    return double(next_bits() >> 11) * 0x1.0p-53;
}

int16_t RandomKind::draw(float seconds_since_midnight) {
    reseed(seconds_since_midnight);
    // r < 1 holds exactly, so the kind is never 6.
    return int16_t(std::floor(6.0 * next_unit()));
}

}  // namespace kolpin
