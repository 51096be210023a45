// The start screen's hint, drawn over the empty board in a dim grey that the tiles never use.
#include "app/start_hint.h"

#include <QCoreApplication>
#include <QLabel>

#include "qt_platform/qt_platform.h"

namespace kolpin {

QLabel* make_start_hint(QWidget* board) {
    auto* hint = new QLabel(board);
    hint->setObjectName(QStringLiteral("Start_Hint"));
    hint->setText(QCoreApplication::translate(
        "StartHint", "Right-click: menu  \u00b7  F1: how to play  \u00b7  Ctrl+N: start"));
    // Small enough that the line fits the board in one row.
    hint->setFont(program_font(10));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    // Across the board's middle, clear of its border; a right click goes on to the board.
    hint->setGeometry(4, 200, board->width() - 8, 50);
    hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = hint->palette();
    palette.setColor(QPalette::WindowText, QColor(150, 150, 150));
    hint->setPalette(palette);
    return hint;
}

}  // namespace kolpin
