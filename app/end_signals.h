// EndSignals: SIGTERM, SIGHUP and SIGINT turned into a call on the window's thread.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace kolpin {

// The handler only writes a byte to a pipe; a socket notifier on the window's thread reads it
// and calls end, so the program ends along the same path as a close of the window and a save
// under way finishes first. A second signal while the first is still being served ends the
// program at once, as the signal would have without a handler. Gone, it leaves the signals
// to their default again.
class EndSignals : public QObject {
  public:
    explicit EndSignals(std::function<void()> end, QObject* parent = nullptr);
    ~EndSignals() override;

  private:
    std::function<void()> end_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace kolpin
