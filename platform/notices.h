// Notices: what the game says once when it goes on without a part of itself (a library, a
// soundfont, a file it had to refuse), on standard error and in the window.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kolpin {

// What a notice is about; the window words each kind in the player's language.
enum class NoticeKind {
    settings_too_large,  // detail: the settings file
    music_library,       // detail: the library and what it lacks ("libx.so not found")
    music_soundfont,     // detail: the soundfonts looked for
    effects_library,     // detail: as for music_library
    pad_library,         // detail: as for music_library
    pad_folder,          // detail: the entry of the device folder that is no device node
    effect_refused,      // detail: the sound file
};

struct Notice {
    NoticeKind kind;
    std::string detail;
    std::string line;  // the English line written to standard error, without "kolpin: "
};

// Says the line once for the run: on standard error at once ("kolpin: LINE"), and to the
// window's listener. A second notice of the same line says nothing. Any thread may call it.
void say_once(NoticeKind kind, const std::string& detail, const std::string& line);

// Every notice said so far in this run, in the order said.
std::vector<Notice> notices_said();

// Called, on the thread that says it, with each new notice; an empty function stops it. The
// window hands it on to its own thread.
void set_notice_listener(std::function<void(const Notice&)> listener);

}  // namespace kolpin
