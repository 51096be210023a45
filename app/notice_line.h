// The notice line: what the game goes on without (notices.h), said once each on the start
// screen, over the empty board, where a player sees it without a message to close.
#pragma once

#include <QLabel>

namespace kolpin {

struct Notice;

// Made over the board with every notice said so far, it takes each new one, from whatever
// thread says it. Shown only once it has one, and not while a game runs.
class NoticeLine : public QLabel {
  public:
    explicit NoticeLine(QWidget* board);
    // Held while a game runs, so nothing covers the board; a notice said meanwhile shows after.
    void hold(bool held);
    void add(const Notice& notice);
    // Places the line under `top`, the lowest board pixel something else shows at the top.
    void move_below(int top);

  private:
    bool held_ = false;
};

}  // namespace kolpin
