// GameFixture: a Game over the scripted FakePlatform, as the board-rule tests use it.
#pragma once

#include <gtest/gtest.h>

#include "game/game.h"
#include "hall_of_fame/hall_of_fame.h"
#include "platform/fake_platform.h"
#include "tests/support/board_pictures.h"

namespace kolpin::test {

// The board rules never touch the Hall of Fame; it is here because a Game holds one.
class GameFixture : public ::testing::Test {
  protected:
    FakePlatform platform;
    HallOfFame hall{platform};
    Game game{platform, hall};
    GameState& state = game.state;

    // A wait of 500 ms at 16 ms per pump: the reading before the 33rd pump is the
    // first one more than 500 ms after the start (32 x 16 = 512).
    static constexpr int64_t pumps_per_wave_wait = 33;
};

}  // namespace kolpin::test
