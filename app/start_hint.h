// The start screen's hint: a quiet line on the empty board naming the menu, help and start keys.
#pragma once

class QLabel;
class QWidget;

namespace kolpin {

// Made over the board, shown; the window hides it while a game runs.
QLabel* make_start_hint(QWidget* board);

// Made over the top of the board, hidden: the line that says a size chosen during a game is
// taken when the game ends.
QLabel* make_size_note(QWidget* board);

}  // namespace kolpin
