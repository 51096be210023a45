// The chain's label: "Chain 2", "Chain 3" ... over the board's top while a landing's chain runs.
#include "app/chain_label.h"

#include <QLabel>

#include "qt_platform/qt_platform.h"

namespace kolpin {

QLabel* make_chain_label(QWidget* board) {
    auto* chain = new QLabel(board);
    chain->setObjectName(QStringLiteral("Chain_Lbl"));
    chain->setFont(program_font(13, true));
    chain->setAlignment(Qt::AlignCenter);
    // Along the board's top, where the piece has gone while its landing's chain runs; a dark
    // backing keeps it readable over tiles.
    chain->setGeometry(board->width() / 2 - 60, 6, 120, 24);
    chain->setAttribute(Qt::WA_TransparentForMouseEvents);
    chain->setAutoFillBackground(true);
    QPalette palette = chain->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 255, 0));
    palette.setColor(QPalette::Window, QColor(0, 0, 0, 170));
    chain->setPalette(palette);
    chain->hide();
    return chain;
}

}  // namespace kolpin
