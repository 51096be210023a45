// The music commands: open, play, stop and close a track, and restart one that has ended. They
// only send media command strings; the media service behind the platform plays them.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

#include "game/game.h"

namespace kolpin {

namespace {
constexpr int32_t status_reply_length = 25;

bool is_track(int16_t track) {
    return track >= 1 && track <= music_tracks;
}
}  // namespace

void Game::play_music(int16_t track) {
    if (!is_track(track)) {
        return;
    }
    const std::string n = std::to_string(track);
    // Results ignored: a missing file or device leaves the game silent, nothing more.
    platform.media_command("open BGM0" + n + ".mid alias BGM" + n, nullptr, 0);
    platform.media_command("play BGM" + n + " from 0", nullptr, 0);
}

void Game::stop_music(int16_t track) {
    if (!is_track(track)) {
        return;
    }
    const std::string n = std::to_string(track);
    platform.media_command("stop BGM" + n, nullptr, 0);
    platform.media_command("close BGM" + n, nullptr, 0);
}

void Game::loop_music(const std::string& alias) {
    std::array<char, status_reply_length> reply;
    reply.fill(' ');
    if (platform.media_command("STATUS " + alias + " MODE", reply.data(), status_reply_length) !=
        0) {
        return;
    }
    // The reply ends at its zero character, or at the end of the buffer when the
    // service wrote none.
    std::string mode(reply.data(), strnlen(reply.data(), reply.size()));
    const size_t first = mode.find_first_not_of(' ');
    const size_t last = mode.find_last_not_of(' ');
    mode = first == std::string::npos ? std::string() : mode.substr(first, last - first + 1);
    std::transform(mode.begin(), mode.end(), mode.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    if (mode.starts_with("STOPPED")) {
        platform.media_command("PLAY " + alias + " FROM 0", nullptr, 0);
    }
}

}  // namespace kolpin
