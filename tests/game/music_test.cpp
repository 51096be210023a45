// The music commands: exact command texts, tracks outside 1..4, and the restart of a
// track the media service reports stopped.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/game_rig.h"

namespace kolpin::test {
namespace {

struct Sent {
    std::string command;
    bool has_reply;
    int32_t reply_length;
    bool operator==(const Sent&) const = default;
};

class MusicTest : public GameTest {
  protected:
    MusicTest() {
        platform.media_handler = [this](const std::string& command, char* reply,
                                        int32_t length) -> int32_t {
            sent.push_back({command, reply != nullptr, length});
            if (!command.starts_with("STATUS ")) {
                return 0;
            }
            // The buffer comes blank-filled; the reply is written as given, with or
            // without a zero character.
            EXPECT_EQ(std::string(reply, size_t(length)), std::string(25, ' '));
            std::memcpy(reply, status_bytes.data(), std::min<size_t>(status_bytes.size(), 25));
            return status_result;
        };
    }
    std::vector<Sent> sent;
    std::string status_bytes;
    int32_t status_result = 0;
};

TEST_F(MusicTest, PlayAndStopSendTheTracksCommandsOrNothing) {
    struct Case {
        bool play;
        int16_t track;
        std::vector<std::string> commands;
    };
    const std::vector<Case> cases = {
        {true, 1, {"open BGM01.mid alias BGM1", "play BGM1 from 0"}},
        {true, 4, {"open BGM04.mid alias BGM4", "play BGM4 from 0"}},
        {false, 2, {"stop BGM2", "close BGM2"}},
        {false, 3, {"stop BGM3", "close BGM3"}},
        {true, 0, {}},
        {true, 5, {}},
        {false, 0, {}},
        {false, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.play ? "play " : "stop ") + std::to_string(c.track));
        sent.clear();
        c.play ? game.play_music(c.track) : game.stop_music(c.track);
        std::vector<Sent> expected;
        for (const std::string& command : c.commands) {
            expected.push_back({command, false, 0});
        }
        EXPECT_EQ(sent, expected);
    }
}

TEST_F(MusicTest, LoopMusicRestartsOnlyAStoppedTrack) {
    using namespace std::string_literals;
    struct Case {
        std::string reply;  // the bytes the service writes
        int32_t result;
        bool restart;
    };
    const std::vector<Case> cases = {
        {"stopped\0"s, 0, true},
        {"STOPPED\0"s, 0, true},
        {"  Stopped \0"s, 0, true},
        {"stopped"s, 0, true},             // no zero: the blanks that follow are trimmed
        {std::string(25, 'S'), 0, false},  // 25 characters and no zero, read no further
        {"stopped" + std::string(18, 'x'), 0, true},
        {"playing\0"s, 0, false},
        {"stop\0"s, 0, false},
        {"\0"s, 0, false},
        {"stopped\0"s, media_unknown_alias, false},  // the status query failed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("reply \"" + c.reply + "\", result " + std::to_string(c.result));
        sent.clear();
        status_bytes = c.reply;
        status_result = c.result;
        game.loop_music("BGM3");
        std::vector<Sent> expected = {{"STATUS BGM3 MODE", true, 25}};
        if (c.restart) {
            expected.push_back({"PLAY BGM3 FROM 0", false, 0});
        }
        EXPECT_EQ(sent, expected);
    }
}

}  // namespace
}  // namespace kolpin::test
