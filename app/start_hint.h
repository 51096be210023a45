// The start screen's hint: a quiet line on the empty board naming the menu, help and start keys.
#pragma once

class QLabel;
class QWidget;

namespace kolpin {

// Made over the board, shown; the window hides it while a game runs.
QLabel* make_start_hint(QWidget* board);

}  // namespace kolpin
