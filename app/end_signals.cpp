// EndSignals: a self-pipe written by the signal handler and read by a QSocketNotifier.
#include "app/end_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

namespace kolpin {

namespace {
constexpr int end_signal_numbers[] = {SIGTERM, SIGHUP, SIGINT};

// Made once for the program: the handler may run at any time, also between two windows.
int signal_pipe[2] = {-1, -1};
volatile sig_atomic_t signal_pending = 0;

void on_end_signal(int number) {
    if (signal_pending) {
        // The first one has not been served (the program is stuck, or ending slowly).
        _exit(128 + number);
    }
    signal_pending = 1;
    const int saved = errno;
    const char byte = char(number);
    // Nothing else is safe here; a full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t written = ::write(signal_pipe[1], &byte, 1);
    errno = saved;
}

bool open_pipe() {
    if (signal_pipe[0] >= 0) {
        return true;
    }
    return ::pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) == 0;
}
}  // namespace

EndSignals::EndSignals(std::function<void()> end, QObject* parent)
    : QObject(parent), end_(std::move(end)) {
    if (!open_pipe()) {
        return;
    }
    notifier_ = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(signal_pipe[0], bytes, sizeof bytes) > 0) {
        }
        if (end_) {
            end_();
        }
    });
    struct sigaction action = {};
    action.sa_handler = on_end_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : end_signal_numbers) {
        ::sigaction(number, &action, nullptr);
    }
}

EndSignals::~EndSignals() {
    // With no window to serve them, the signals end the program as they do without a handler;
    // one that came in the meantime waits in the pipe for the next window (a new zoom).
    for (const int number : end_signal_numbers) {
        ::signal(number, SIG_DFL);
    }
    signal_pending = 0;
}

}  // namespace kolpin
