// The notice line over the start screen's board: one line for each notice of the run.
#include "app/notice_line.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

#include "platform/notices.h"
#include "qt_platform/qt_platform.h"

namespace kolpin {

namespace {

// Turns each notice into a translated sentence and stacks the sentences in one label over the
// board. The constructor first adds the notices already said, then registers a listener that posts
// later ones to the application's thread, where add() appends them. hold() and add() share held_,
// so a notice said during a hold is stored at once but shown only when the hold ends.
QString notice_text(const Notice& notice) {
    const QString detail = QString::fromStdString(notice.detail);
    switch (notice.kind) {
        case NoticeKind::settings_too_large:
            return QCoreApplication::translate("NoticeLine",
                                               "The settings file was unreadable or too large and "
                                               "is read as the defaults: %1")
                .arg(detail);
        case NoticeKind::music_library:
            return QCoreApplication::translate("NoticeLine", "Music is off: %1").arg(detail);
        case NoticeKind::music_soundfont:
            return QCoreApplication::translate("NoticeLine", "Music is off: no soundfont found");
        case NoticeKind::effects_library:
            return QCoreApplication::translate("NoticeLine", "Sound effects are off: %1")
                .arg(detail);
        case NoticeKind::pad_library:
            return QCoreApplication::translate("NoticeLine",
                                               "A gamepad is plugged in but cannot be read: %1")
                .arg(detail);
        case NoticeKind::pad_folder:
            return QCoreApplication::translate("NoticeLine",
                                               "Gamepads are not read: %1 is no device node")
                .arg(detail);
        case NoticeKind::effect_refused:
            return QCoreApplication::translate("NoticeLine", "A sound effect is not played: %1")
                .arg(detail);
    }
    // Reached only by a kind without a case above, whose own line is then shown untranslated.
    return QString::fromStdString(notice.line);
}

}  // namespace

NoticeLine::NoticeLine(QWidget* board) : QLabel(board) {
    setObjectName(QStringLiteral("Notice_Line"));
    setFont(program_font(10));
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setWordWrap(true);
    // Read once from the board, which must have its width by now; with the x of 4 in move_below(),
    // 4 pixels stay free on each side.
    setFixedWidth(board->width() - 8);
    move_below(0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(200, 170, 90));
    setPalette(colours);
    // Comes before the loop, since add() shows the label again; with no notices it stays hidden.
    hide();
    for (const Notice& notice : notices_said()) add(notice);
    // A notice may come from a library's thread; the label is only touched on its own. A line
    // made later (the window made again at a new size) takes the listener over.
    QPointer<NoticeLine> line(this);
    set_notice_listener([line](const Notice& notice) {
        if (QCoreApplication* application = QCoreApplication::instance()) {
            // The application is the context, so the call runs in its thread. The notice is copied
            // because the call runs later, and line is tested there because the label may be
            // destroyed in between.
            QMetaObject::invokeMethod(
                application,
                [line, notice] {
                    if (line) {
                        line->add(notice);
                    }
                },
                Qt::QueuedConnection);
        }
    });
}

void NoticeLine::add(const Notice& notice) {
    const QString line = notice_text(notice);
    setText(text().isEmpty() ? line : text() + QLatin1Char('\n') + line);
    // The width is fixed, so added lines make the label taller.
    adjustSize();
    setVisible(!held_);
}

void NoticeLine::move_below(int top) {
    move(4, top + 8);
}

void NoticeLine::hold(bool held) {
    held_ = held;
    setVisible(!held_ && !text().isEmpty());
}

}  // namespace kolpin
