// RandomKind: the uniform kind draw, reseeded from the time of day before every draw.
#pragma once

#include <cstdint>

namespace kolpin {

// A 64-bit generator in two parts: a position that only ever steps forward, and a
// key that every clock reading is mixed into. A reseed changes the key and leaves the
// position alone, so draws at one unchanged clock reading still differ and never
// fall into a short cycle, whatever the clock reads.
// Everything a RandomKind holds: a game kept across runs carries it, so the kinds it draws
// after coming back are those it would have drawn.
struct RandomState {
    uint64_t position = 0;
    uint64_t key = 0;
    bool operator==(const RandomState&) const = default;
};

class RandomKind {
  public:
    explicit RandomKind(uint64_t seed = 0x6b6f6c70696eULL) : position_(seed) {}

    // Mixes a reading of the clock (seconds since midnight) into the key.
    void reseed(float seconds_since_midnight);
    // A uniform value in [0, 1).
    double next_unit();
    // Reseed, then floor(6 x r): a kind 0..5.
    int16_t draw(float seconds_since_midnight);

    RandomState state() const { return {position_, key_}; }
    void set_state(const RandomState& state) {
        position_ = state.position;
        key_ = state.key;
    }

  private:
    uint64_t next_bits();
    uint64_t position_;
    uint64_t key_ = 0;
};

}  // namespace kolpin
