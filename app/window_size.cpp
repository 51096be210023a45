// The zoom steps and the fit to a screen; the zoom is Qt's own scale factor of a run.
#include "app/window_size.h"

#include <QScreen>
#include <QtGlobal>
#include <cmath>

namespace kolpin {

namespace {

// The player's own QT_SCALE_FACTOR at start, read once before the program sets its own.
double base_scale() {
    static const double base = [] {
        bool ok = false;
        const double value = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
        return ok && value > 0.0 ? value : 1.0;
    }();
    return base;
}

double zoom_of_run = 1.0;

}  // namespace

double largest_fitting_zoom(QSize window, QSize room, double current) {
    if (window.isEmpty() || room.isEmpty()) {
        return 1.0;
    }
    const double across = double(room.width()) * current / double(window.width());
    const double down = double(room.height()) * current / double(window.height());
    // Half steps, never below 100 %: a screen smaller than the window still gets it whole.
    return std::max(1.0, std::floor(std::min(across, down) * 2.0) / 2.0);
}

double wanted_zoom(int size_choice, bool fullscreen, const QScreen* screen, double current) {
    if (!fullscreen && size_choice != fit_to_screen) {
        return size_choice / 100.0;
    }
    if (!screen) {
        return current;
    }
    if (fullscreen) {
        return largest_fitting_zoom(window_size_at_one, screen->geometry().size(), current);
    }
    const QSize frame = frame_room / current;
    return largest_fitting_zoom(window_size_at_one, screen->availableGeometry().size() - frame,
                                current);
}

double current_zoom() {
    return zoom_of_run;
}

void set_next_zoom(double zoom) {
    const double base = base_scale();
    zoom_of_run = zoom;
    if (zoom == 1.0 && !qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        return;
    }
    qputenv("QT_SCALE_FACTOR", QByteArray::number(base * zoom));
}

}  // namespace kolpin
