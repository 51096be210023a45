// RandomKind: splitmix64 steps over a state that each clock reading is folded into.
#include "platform/random_kind.h"

#include <bit>
#include <cmath>

namespace kolpin {

namespace {
uint64_t mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
}  // namespace

void RandomKind::reseed(float seconds_since_midnight) {
    // XOR keeps everything the state held; the mix spreads the clock's bits.
    state_ ^= mix(std::bit_cast<uint32_t>(seconds_since_midnight) + 0x9e3779b97f4a7c15ULL);
}

uint64_t RandomKind::next_bits() {
    state_ += 0x9e3779b97f4a7c15ULL;
    return mix(state_);
}

double RandomKind::next_unit() {
    // The top 53 bits give every double in [0, 1) on a 2^-53 grid.
    return double(next_bits() >> 11) * 0x1.0p-53;
}

int16_t RandomKind::draw(float seconds_since_midnight) {
    reseed(seconds_since_midnight);
    return int16_t(std::floor(6.0 * next_unit()));
}

}  // namespace kolpin
