// The status query with nothing open, the game's question on every turn of a silent game: each
// form answers as any other command for an unknown alias does, and the reply is left empty.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/audio/media_rig.h"

namespace kolpin {
namespace {

TEST(MediaStatusTest, NothingOpenAnswersEveryFormOfTheQuery) {
    MediaService service(".", test::offline());
    struct Case {
        const char* command;
        int32_t result;
    };
    for (const Case c : {Case{"status BGM1 mode", media_unknown_alias},
                         {"STATUS BGM1 MODE", media_unknown_alias},
                         {"  Status\tbgm4   Mode  ", media_unknown_alias},
                         {"status \"two words\" mode", media_unknown_alias},
                         {"status BGM1", media_unrecognized_command},
                         {"status BGM1 mode now", media_unrecognized_command},
                         {"status BGM1 position", media_unrecognized_command},
                         {"statusx BGM1 mode", media_unrecognized_command},
                         {"status", media_unrecognized_command},
                         {"", media_unrecognized_command},
                         {"play BGM1 from 0", media_unknown_alias},
                         {"stop BGM1", media_unknown_alias}}) {
        SCOPED_TRACE(c.command);
        char reply[25];
        std::memset(reply, 'x', sizeof reply);
        EXPECT_EQ(service.command(c.command, reply, sizeof reply), c.result);
        EXPECT_EQ(reply[0], '\0');
    }
    EXPECT_FALSE(service.synthesizer_started());
}

}  // namespace
}  // namespace kolpin
