// wait_time: the tick wait that serves window events while it waits.
#include <algorithm>

#include "game/game.h"

namespace kolpin {

void Game::wait_time(const int32_t& milliseconds) {
    const uint32_t start = platform.tick_count();
    for (;;) {
        // The reading tested is the one taken before the pump, so the wait lasts
        // more than the request: a 10 ms wait ends once the counter has moved by 11.
        const uint32_t current = platform.tick_count();
        platform.pump_events();
        // Unsigned subtraction keeps the elapsed time right across the counter's wrap.
        // Compared in 64 bits, so a negative request ends after one pump instead of
        // being read as a wait of some 49 days.
        const uint32_t elapsed = current - start;
        if (int64_t(elapsed) > int64_t(milliseconds)) {
            count_played(start, milliseconds);
            return;
        }
    }
}

void Game::count_played(uint32_t start, int32_t milliseconds) {
    if (state.pause_flag != flag_false) {
        return;
    }
    // A window that held the game inside the wait (the Hall of Fame, a message, the menu)
    // is no play: the wait counts its request and a little more at most.
    const uint32_t spent = platform.tick_count() - start;
    tally.played_ms +=
        std::min<int64_t>(spent, int64_t(std::max<int32_t>(milliseconds, 0)) + held_wait_slack_ms);
}

}  // namespace kolpin
