// RandomKind: the uniform kind draw, reseeded from the time of day before every draw.
#pragma once

#include <cstdint>

namespace kolpin {

// A 64-bit generator whose reseed mixes the clock into its state instead of
// replacing it, so draws at one unchanged clock reading still differ.
class RandomKind {
public:
    explicit RandomKind(uint64_t seed = 0x6b6f6c70696eULL) : state_(seed) {}

    void seed(uint64_t seed) { state_ = seed; }
    // Mixes a reading of the clock (seconds since midnight) into the state.
    void reseed(float seconds_since_midnight);
    // A uniform value in [0, 1).
    double next_unit();
    // Reseed, then floor(6 x r): a kind 0..5.
    int16_t draw(float seconds_since_midnight);

private:
    uint64_t next_bits();
    uint64_t state_;
};

}  // namespace kolpin
