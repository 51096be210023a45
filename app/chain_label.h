// The chain's label: the wave count of a running chain, shown over the board's top edge.
#pragma once

class QLabel;
class QWidget;

namespace kolpin {

// Made over the board, hidden; Main_Form::show_chain fills and shows it.
QLabel* make_chain_label(QWidget* board);

}  // namespace kolpin
