// The start screen's hint: a quiet line on the empty board naming the menu, help and start keys.
#pragma once

class QLabel;
class QString;
class QWidget;

namespace kolpin {

// Made over the board, shown; the window hides it while a game runs.
QLabel* make_start_hint(QWidget* board);
// With a kept game on the board the hint names the way on, across the board's top on a dark
// band, and leaves the rest of the kept board in sight; resume_key: the key that ends a pause.
void show_kept_hint(QLabel* hint, bool kept, const QString& resume_key);

}  // namespace kolpin
