// GameRig: the scripted surroundings of a whole game.
#include "tests/support/game_rig.h"

#include <stdlib.h>

#include <algorithm>
#include <cstring>

namespace kolpin::test {

// Plays games against the scripted platform and reads back what they left in its logs. The
// constructor hooks the media service, whose status queries drive the turn count, and
// install_at_first_pump hooks the pump; both hooks fire while play is inside Start_Btn_Click, so
// they and after_turn must be set before play. Both hooks capture this, which ties them to the
// rig's address. The free functions prepare kinds and check drawings.
GameRig::GameRig() : dir(folder.path()) {
    // A runaway game fails the test instead of hanging it: far more waits than any game here
    // has (a turn waits once, a wave once more).
    platform.max_pumps = 200'000;
    platform.program_dir = dir.string();
    platform.data_dir = (dir / "data").string();
    platform.media_handler = [this](const std::string& command, char* reply,
                                    int32_t reply_length) -> int32_t {
        if (!command.starts_with("STATUS ")) {
            return 0;
        }
        // One byte is kept for the terminating zero: with a reply_length of 4, "playing" is cut to
        // "pla". A reply_length below 1 is not allowed for.
        const size_t n = std::min<size_t>(status_reply.size(), size_t(reply_length - 1));
        std::memcpy(reply, status_reply.data(), n);
        reply[n] = '\0';
        // The reply is already written here, so a status_reply changed in after_turn first shows
        // at the next query.
        ++turns;
        if (after_turn) {
            after_turn(turns);
        }
        return 0;
    };
}

void GameRig::install_at_first_pump(const BoardRows& board, int16_t removed_before,
                                    std::function<void()> each_pump) {
    platform.on_pump = [this, board, removed_before, each_pump = std::move(each_pump),
                        installed = false]() mutable {
        // The flag lives in the mutable lambda and so lasts from pump to pump. The board goes in
        // before each_pump, whose first call already sees it.
        if (!installed) {
            installed = true;
            set_board(game.state, board);
            game.state.removed = removed_before;
        }
        if (each_pump) {
            each_pump();
        }
    };
}

void GameRig::play(int16_t level_index, bool rolling, int16_t picture_index) {
    game.Form_Load();
    platform.set_list_index(Control::List1, picture_index);
    platform.set_list_index(Control::Combo1, level_index);
    platform.check1 = rolling ? 1 : 0;
    game.Start_Btn_Click();
}

std::vector<std::string> GameRig::media_commands_but_status() const {
    std::vector<std::string> commands;
    for (const std::string& command : platform.media_commands) {
        if (!command.starts_with("STATUS ")) {
            commands.push_back(command);
        }
    }
    return commands;
}

std::vector<std::string> GameRig::trace_from(const std::string& from) const {
    const auto first = std::find(platform.trace.begin(), platform.trace.end(), from);
    // With no matching entry, first is the end and the result is empty.
    return {first, platform.trace.end()};
}

std::deque<int16_t> start_row_kinds(const BoardRows& board, int16_t start_level) {
    std::deque<int16_t> kinds;
    // Reads start_level + 1 rows: level 2 takes rows 14, 13 and 12, which is 30 kinds. Their cells
    // must be digits, as '.' would give -2.
    for (int row = board_rows - 1; row >= board_rows - 1 - start_level; --row) {
        for (int col = 0; col < board_columns; ++col) {
            kinds.push_back(int16_t(board[row][col] - '0'));
        }
    }
    return kinds;
}

void append_pieces(std::deque<int16_t>& kinds, const std::vector<Kinds>& pieces) {
    for (const Kinds& piece : pieces) {
        kinds.insert(kinds.end(), piece.begin(), piece.end());
    }
}

std::vector<std::string> marked_drawings(const FakePlatform& platform) {
    std::vector<std::string> marked;
    for (const std::string& text : platform.board_drawings) {
        if (text.find('*') != std::string::npos) {
            marked.push_back(text);
        }
    }
    return marked;
}

void expect_closed_window(const FakePlatform& platform) {
    EXPECT_EQ(platform.area_pic_text(), drawing(BoardRows(15, "..........")));
    EXPECT_EQ(platform.next_pic, (std::array<int16_t, 3>{-1, -1, -1}));
    for (const auto& [left, top] : platform.block_pic_pos) {
        EXPECT_EQ(top, -30);
    }
    for (const Label label : {Label::Score_lbl, Label::Stage_Lbl, Label::Remove_lbl}) {
        EXPECT_EQ(platform.labels.at(label), "");
    }
}

}  // namespace kolpin::test
