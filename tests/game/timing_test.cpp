// Tests of wait_time: more than the request, the reading before the pump, the counter's wrap.
#include <stdexcept>
#include <string>

#include "tests/support/game_rig.h"

namespace kolpin::test {
namespace {

struct WaitCase {
    const char* name;
    uint32_t start;
    uint32_t ticks_per_pump;
    int32_t milliseconds;
    int64_t pumps;  // pump k is preceded by the reading start + (k - 1) x step
};

const WaitCase wait_cases[] = {
    // Readings 1000, 1001, ... 1011: only the twelfth is more than 10 ms past the start.
    {"10 ms on a 1 ms counter", 1000, 1, 10, 12},
    {"10 ms on a 16 ms counter", 1000, 16, 10, 2},
    // After one step the counter shows exactly 10: not more than the request.
    {"10 ms on a 10 ms counter", 1000, 10, 10, 3},
    {"10 ms on an 11 ms counter", 1000, 11, 10, 2},
    {"500 ms on a 16 ms counter", 1000, 16, 500, 33},
    // The first reading, taken before the first pump, is the start itself.
    {"0 ms still pumps twice", 1000, 1000, 0, 2},
    {"10 ms across the wrap of the counter", 0xFFFFFFF8u, 1, 10, 12},
    {"500 ms across the wrap of the counter", 0xFFFFFFF8u, 16, 500, 33},
    {"10 ms across the sign bit of the counter", 0x7FFFFFF8u, 1, 10, 12},
    // Not a wait of some 49 days.
    {"a negative request ends after one pump", 1000, 1, -1, 1},
};

class WaitTimeTest : public GameTest {
  protected:
    // A wait that never ends fails the test instead of hanging it.
    void SetUp() override { platform.max_pumps = 100'000; }
};

TEST_F(WaitTimeTest, EndsAtTheFirstReadingMoreThanTheRequestPastTheStart) {
    for (const WaitCase& c : wait_cases) {
        SCOPED_TRACE(c.name);
        platform.ticks = c.start;
        platform.ticks_per_pump = c.ticks_per_pump;
        platform.pumps = 0;
        const int32_t request = c.milliseconds;

        game.wait_time(request);

        EXPECT_EQ(platform.pumps, c.pumps);
        EXPECT_EQ(platform.ticks, uint32_t(c.start + c.pumps * c.ticks_per_pump));
        EXPECT_EQ(request, c.milliseconds);
    }
}

TEST_F(WaitTimeTest, ACounterThatStandsStillKeepsTheWaitServingEvents) {
    platform.ticks = 5000;
    platform.ticks_per_pump = 0;
    platform.on_pump = [&] {
        if (platform.pumps == 50)
            platform.ticks_per_pump = 1;
    };

    game.wait_time(10);

    // Fifty pumps without a step, then readings 5001, 5002, ...: the reading before
    // pump 62 is 5011, the first more than 10 past the start.
    EXPECT_EQ(platform.pumps, 62);
    EXPECT_EQ(platform.ticks, 5012u);
}

}  // namespace
}  // namespace kolpin::test
