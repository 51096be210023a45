// The start screen's hint and the size note, drawn over the board in a dim grey that the tiles
// never use.
#include "app/start_hint.h"

#include <QCoreApplication>
#include <QLabel>

#include "platform/qt_platform.h"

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

QLabel* make_size_note(QWidget* board) {
    QLabel* note = make_start_hint(board);
    note->setObjectName(QStringLiteral("Size_Note"));
    note->setText(
        QCoreApplication::translate("StartHint", "The new size is taken when this game ends."));
    note->setGeometry(4, 8, board->width() - 8, 50);
    note->hide();
    return note;
}

}  // namespace kolpin
