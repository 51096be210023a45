// The benchmark's floors: a game-sized window that paints nothing and wakes 64 times a second.
// With --empty it never wakes.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <cstring>

#include "platform/platform.h"

namespace {

// The game's clock step.
constexpr int64_t step_ns = kolpin::tick_step_ns;

int64_t now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class FloorWindow : public QWidget {
  public:
    explicit FloorWindow(bool wake) {
        setWindowTitle(wake ? QStringLiteral("Timer floor") : QStringLiteral("Empty window"));
        setFixedSize(414, 454);
        if (wake) {
            // One timer, armed again at each timeout for the next step, as a waiting game
            // turn arms its own: whole milliseconds, rounded up so it never fires early.
            timer_.setSingleShot(true);
            timer_.setTimerType(Qt::PreciseTimer);
            connect(&timer_, &QTimer::timeout, this, &FloorWindow::arm);
            arm();
        }
    }

  private:
    void arm() {
        const int64_t now = now_ns();
        const int64_t next = (now / step_ns + 1) * step_ns;
        timer_.start(int((next - now + 999'999) / 1'000'000));
    }

    QTimer timer_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool wake = !(argc == 2 && std::strcmp(argv[1], "--empty") == 0);
    FloorWindow window(wake);
    window.show();
    return application.exec();
}
