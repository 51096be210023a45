// Hi_Frm: lays out the 21 labels of the Hall of Fame window and fills them from the table.
#include "hall_of_fame/hi_frm.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "core/score_text.h"
#include "core/track_credits.h"

namespace kolpin {

// The swap is made on a copy and turns each "\r" into its own line break, so a "\r\n" pair would
// show as two.
void CaptionLabel::setCaption(const QString& caption) {
    caption_ = caption;
    QString shown = caption;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setText(shown);
}

// Builds the labels first and fills them last. The table is held by reference and read only
// through Form_Load, so a change to it while the window is open does not show.
Hi_Frm::Hi_Frm(const HallOfFame& hall, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      hall_(hall) {
    setObjectName(QStringLiteral("Hi_Frm"));
    setWindowTitle(tr("Hall of Fame"));
    setFixedSize(311, 333);
    setModal(true);

    for (int i = 0; i < label_count; ++i) {
        auto* label = new CaptionLabel(this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        // Without this the label would not paint its black Window colour.
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, QColor(0, 0, 0));
        palette.setColor(QPalette::WindowText, QColor(0, 255, 0));
        label->setPalette(palette);
        if (i < 10) {
            // Rows are 24 apart but 25 high, so neighbouring borders share one line: row 0 covers
            // y 8 to 32 and row 1 starts at 32.
            label->setGeometry(8, 8 + 24 * i, 145, 25);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        } else if (i < 20) {
            // Label 13 gets y = 8 + 24 * 3 = 80, level with name label 3.
            label->setGeometry(160, 8 + 24 * (i - 10), 145, 25);
            label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        } else {
            label->setGeometry(8, 256, 297, 73);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        Label1[size_t(i)] = label;
    }

    // Centred on the screen, not on the main window.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    // Must follow the loop above, since Label1 holds null pointers until then.
    Form_Load();
}

namespace {

// A stored name as shown: the empty place's name in the player's language, blank-padded to
// the stored length like every name; any other name exactly as stored.
QString shown_name(const std::wstring& name) {
    const QString stored = QString::fromStdWString(name);
    if (stored != QString::fromLatin1(game_text::no_name).leftJustified(hof_name_length)) {
        return stored;
    }
    // leftJustified pads but does not cut, so a translation longer than hof_name_length is shown
    // whole.
    return QCoreApplication::translate(game_text::context, game_text::no_name)
        .leftJustified(hof_name_length);
}

}  // namespace

void Hi_Frm::keyPressEvent(QKeyEvent* event) {
    // The dialog has no default button for Enter to press, so both Enter keys close it here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    // Escape still closes the window through QDialog.
    QDialog::keyPressEvent(event);
}

void Hi_Frm::Form_Load() {
    QString credits = tr("SPECIAL CREDIT");
    for (int track = 0; track < 4; ++track) {
        credits += QLatin1Char('\r');
        credits += tr("Music #%1: ").arg(track + 1);
        credits += QCoreApplication::translate(game_text::context, track_credits[track]);
    }
    Label1[20]->setCaption(credits);

    // hof_entries must stay within 10: a name at i = 10 would land on the first score label, and
    // its score on the credits.
    for (int i = 0; i < hof_entries; ++i) {
        const hof_record& entry = hall_.hof[size_t(i)];
        Label1[size_t(i)]->setCaption(QStringLiteral(" %1. ").arg(i + 1) + shown_name(entry.name));
        Label1[size_t(10 + i)]->setCaption(QString::fromStdString(score_text(entry.score)));
    }
}

}  // namespace kolpin
