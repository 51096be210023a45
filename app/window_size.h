// The window's zoom: the sizes the player chooses from, and the largest that fits a screen.
#pragma once

#include <QSize>

class QScreen;

namespace kolpin {

// The main window's client area at 100 %, in pixels.
inline constexpr QSize window_size_at_one(414, 454);
// The sizes of the menu, in percent; 0 stands for "Fit to screen".
inline constexpr int size_steps[] = {100, 150, 200};
inline constexpr int fit_to_screen = 0;
// Room kept for the window's frame and title bar when it fits itself to the screen, in the
// screen's own pixels at 100 %.
inline constexpr QSize frame_room(16, 48);

// The largest whole or half step, 1 at least, at which window fits room. room is in the
// logical pixels of a run at zoom current, so at zoom z it holds room * current / z of them.
double largest_fitting_zoom(QSize window, QSize room, double current);

// The zoom a run wants: the size chosen (a percent of size_steps or fit_to_screen), or in
// fullscreen the largest that fits the whole screen; current is the zoom of this run.
double wanted_zoom(int size_choice, bool fullscreen, const QScreen* screen, double current);

// The zoom this run was started at: the factor the program set for it, 1 when none.
double current_zoom();
// Sets the zoom of the next application made in this process, on top of the scale the
// player's environment gave at start (QT_SCALE_FACTOR), which stays the base.
void set_next_zoom(double zoom);

}  // namespace kolpin
