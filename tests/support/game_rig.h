// GameRig: a Game over the scripted fake, for single procedures and whole games counted in turns,
// with its program folder and Hall of Fame in a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/game.h"
#include "hall_of_fame/hall_of_fame.h"
#include "platform/fake_platform.h"
#include "tests/support/board_pictures.h"
#include "tests/support/temp_folder.h"

namespace kolpin::test {

// Three kinds of a piece, top cell first.
using Kinds = std::array<int16_t, 3>;

class GameRig {
  public:
    GameRig();
    GameRig(const GameRig&) = delete;
    GameRig& operator=(const GameRig&) = delete;

    TempFolder folder;
    std::filesystem::path dir;  // program folder and data folder of this game
    FakePlatform platform;
    HallOfFame hall{platform};
    Game game{platform, hall};
    GameState& state = game.state;

    // A wait of 500 ms at 16 ms per pump: the reading before the 33rd pump is the
    // first one more than 500 ms after the start (32 x 16 = 512).
    static constexpr int64_t pumps_per_wave_wait = 33;

    // The media service answers every command with success and every status query
    // with status_reply; a status query is the last step of a turn, so it counts turns.
    std::string status_reply = "playing";
    int turns = 0;
    // Runs at the end of every turn, numbered from 1: change held keys here for the next turn.
    std::function<void(int turn)> after_turn;

    // At the first pump of the game, once Start_Btn_Click has built its board: the board is
    // put in place with removed_before tiles already counted. Each pump from then on, the
    // first included, runs each_pump if given.
    void install_at_first_pump(const BoardRows& board, int16_t removed_before,
                               std::function<void()> each_pump = {});

    // Form_Load, the options, then the Click of Start_Btn: the whole game runs inside.
    void play(int16_t level_index, bool rolling = true, int16_t picture_index = 0);

    // The media commands sent, without the status query of every turn.
    std::vector<std::string> media_commands_but_status() const;
    // The trace from the first entry equal to `from` on.
    std::vector<std::string> trace_from(const std::string& from) const;
};

// The rig as a test fixture, for TEST_F and for fixtures of parameterised tests.
class GameTest : public ::testing::Test, public GameRig {};

// The kinds fill_start_rows draws, in its order (rows 14 up to 14 - level, columns left
// to right), for the given board's bottom rows.
std::deque<int16_t> start_row_kinds(const BoardRows& board, int16_t start_level);
void append_pieces(std::deque<int16_t>& kinds, const std::vector<Kinds>& pieces);

// The Area_Pic drawings that show marked cells, in order.
std::vector<std::string> marked_drawings(const FakePlatform& platform);
// The window after the closing steps: black board, empty preview and counters,
// the piece's boxes out of sight.
void expect_closed_window(const FakePlatform& platform);

inline const std::string lost = "message:Sorry! You have lost";
inline const std::string hof_prompt =
    "Congratulation! You entered the hall of Fame. Please enter your name.";

}  // namespace kolpin::test
