// Notices, said once each: standard error at once, and a listener for the window.
#include "platform/notices.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace kolpin {

namespace {

// Guards both the list and the listener.
std::mutex notices_mutex;

// Built on first use, so a notice said during static initialisation finds its list ready.
std::vector<Notice>& said() {
    static std::vector<Notice> notices;
    return notices;
}

std::function<void(const Notice&)>& listener() {
    static std::function<void(const Notice&)> function;
    return function;
}

}  // namespace

void say_once(NoticeKind kind, const std::string& detail, const std::string& line) {
    const std::lock_guard lock(notices_mutex);
    std::vector<Notice>& notices = said();
    if (std::any_of(notices.begin(), notices.end(),
                    [&](const Notice& notice) { return notice.line == line; }))
        return;
    notices.push_back(Notice{kind, detail, line});
    std::fprintf(stderr, "kolpin: %s\n", line.c_str());
    // The listener runs with the mutex held: it must not call back into this file's public
    // functions, which would lock it again.
    if (listener())
        listener()(notices.back());
}

std::vector<Notice> notices_said() {
    const std::lock_guard lock(notices_mutex);
    return said();
}

void set_notice_listener(std::function<void(const Notice&)> function) {
    // Waits for a notice in progress, so once this returns the previous listener is no longer
    // running.
    const std::lock_guard lock(notices_mutex);
    listener() = std::move(function);
}

}  // namespace kolpin
