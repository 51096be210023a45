// The start screen's hint, drawn over the empty board in a dim grey that the tiles never use.
#include "app/start_hint.h"

#include <QCoreApplication>
#include <QLabel>
#include <QString>

#include "qt_platform/qt_platform.h"

namespace kolpin {

namespace {
QString usual_text() {
    return QCoreApplication::translate(
        "StartHint", "Right-click: menu  \u00b7  F1: how to play  \u00b7  Ctrl+N: start");
}
// Across the board's middle, clear of its border.
QRect usual_place(const QWidget* board) {
    return {4, 200, board->width() - 8, 50};
}
}  // namespace

QLabel* make_start_hint(QWidget* board) {
    auto* hint = new QLabel(board);
    hint->setObjectName(QStringLiteral("Start_Hint"));
    hint->setText(usual_text());
    // Small enough that the line fits the board in one row.
    hint->setFont(program_font(10));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    // A right click goes on to the board.
    hint->setGeometry(usual_place(board));
    hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = hint->palette();
    palette.setColor(QPalette::WindowText, QColor(150, 150, 150));
    hint->setPalette(palette);
    return hint;
}

void show_kept_hint(QLabel* hint, bool kept, const QString& resume_key) {
    if (!kept) {
        hint->setText(usual_text());
        hint->setGeometry(usual_place(hint->parentWidget()));
        hint->setAutoFillBackground(false);
        return;
    }
    hint->setText(
        QCoreApplication::translate("StartHint",
                                    "%1: carry on the kept game  \u00b7  Start Game or Ctrl+N: "
                                    "a new game")
            .arg(resume_key));
    // The top two rows, where a new piece only passes: the rest of the board shows as kept.
    hint->setGeometry(0, 0, hint->parentWidget()->width(), 2 * 30);
    QPalette palette = hint->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 0, 200));
    hint->setPalette(palette);
    hint->setAutoFillBackground(true);
}

}  // namespace kolpin
