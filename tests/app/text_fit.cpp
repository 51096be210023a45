// The room of each kind of control, as its style lays it out, against its text's own width.
#include "text_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace kolpin::test {

namespace {

// A caption as drawn: the mnemonic "&" gone, a lone carriage return a line break.
QString drawn(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString plain(const QLabel& label) {
    if (Qt::mightBeRichText(label.text()) && label.textFormat() != Qt::PlainText) {
        QTextDocument document;
        document.setHtml(label.text());
        return document.toPlainText();
    }
    return label.text();
}

void check(QStringList& cut, const QWidget& widget, const QString& text, int needs, int has) {
    if (needs > has) {
        cut << QStringLiteral("%1: %2 (needs %3 px, has %4 px)")
                   .arg(widget.objectName(), text)
                   .arg(needs)
                   .arg(has);
    }
}

// A line is cut when its ink, placed in the room as the control aligns it, crosses an edge
// of the room by more than a pixel: a column a player would miss, not the soft edge of a
// glyph (the ink is measured in whole pixels, rounded outwards). inset: where the style starts the
// text inside its clipped room.
void check_line(QStringList& cut, const QWidget& widget, const QString& line, int room_width,
                Qt::Alignment alignment, int inset = 0) {
    const QFontMetricsF metrics(widget.font());
    const qreal advance = metrics.horizontalAdvance(line);
    const QRectF ink = metrics.tightBoundingRect(line);
    qreal start = inset;
    if (alignment & Qt::AlignHCenter) {
        start = std::floor((room_width - advance) / 2);
    } else if (alignment & Qt::AlignRight) {
        start = room_width - advance;
    }
    const qreal left = start + ink.left();
    const qreal right = start + ink.right();
    if (left < -1.0 || right > room_width + 1.0) {
        check(cut, widget, line, int(std::ceil(std::max(right, room_width - left))), room_width);
    }
}

void check_lines(QStringList& cut, const QWidget& widget, const QString& text, QRect room,
                 Qt::Alignment alignment) {
    const QFontMetrics metrics(widget.font());
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        check_line(cut, widget, line, room.width(), alignment);
    }
    check(cut, widget, text, int(lines.size()) * metrics.height(), room.height());
}

void check_label(QStringList& cut, const QLabel& label) {
    const QString text = plain(label);
    if (text.isEmpty()) {
        return;
    }
    QRect room = label.contentsRect();
    const int margin = label.margin();
    room.adjust(margin, margin, -margin, -margin);
    if (label.indent() > 0) {
        room.setLeft(room.left() + label.indent());
    }
    if (!label.wordWrap()) {
        check_lines(cut, label, text, room, label.alignment());
        return;
    }
    // A wrapped text fits when no word is wider than the label and all lines fit its height.
    const QFontMetrics metrics(label.font());
    for (const QString& word :
         text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        check(cut, label, word, metrics.horizontalAdvance(word), room.width());
    }
    const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap, text);
    check(cut, label, text, needed.height(), room.height());
}

void check_button(QStringList& cut, const QAbstractButton& button) {
    const QString text = drawn(button.text());
    if (text.isEmpty()) {
        return;
    }
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const bool check_box = qobject_cast<const QCheckBox*>(&button) != nullptr;
    const QRect room = button.style()->subElementRect(
        check_box ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, &button);
    QRect inside = room;
    if (!check_box) {
        // The label's own margin inside the bevel, as the style draws it.
        const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, &option, &button);
        inside.adjust(margin / 2, 0, -margin / 2, 0);
    }
    check_lines(cut, button, text, inside, check_box ? Qt::AlignLeft : Qt::AlignHCenter);
}

void check_frame(QStringList& cut, const QGroupBox& frame) {
    if (frame.title().isEmpty()) {
        return;
    }
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = frame.alignment();
    const QRect label = frame.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxLabel, &frame);
    // The caption's place, cut by the frame's own edge.
    const QRect room = label.intersected(frame.rect());
    check_line(cut, frame, drawn(frame.title()), room.width(), Qt::AlignLeft);
}

void check_list(QStringList& cut, const QComboBox& list) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    const QRect room = list.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, &list);
    for (int i = 0; i < list.count(); ++i) {
        // The style draws the item one pixel inside the edit field it clips to.
        check_line(cut, list, list.itemText(i), room.width(), Qt::AlignLeft, 1);
    }
}

QList<const QWidget*> widgets_of(const QWidget& root) {
    QList<const QWidget*> widgets{&root};
    for (const QWidget* child : root.findChildren<QWidget*>()) {
        // What the window would show: a control hidden by the window is not read.
        if (child->isVisibleTo(&root)) {
            widgets << child;
        }
    }
    return widgets;
}

}  // namespace

QStringList cut_texts(const QWidget& root) {
    QStringList cut;
    for (const QWidget* widget : widgets_of(root)) {
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            check_label(cut, *label);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            check_button(cut, *button);
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
            check_frame(cut, *frame);
        } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            check_list(cut, *list);
        }
    }
    return cut;
}

QStringList shown_texts(const QWidget& root) {
    QStringList texts;
    for (const QWidget* widget : widgets_of(root)) {
        if (widget->isWindow() && !widget->windowTitle().isEmpty()) {
            texts << widget->windowTitle();
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            texts << plain(*label);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            texts << drawn(button->text());
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
            texts << drawn(frame->title());
        } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < list->count(); ++i) {
                texts << list->itemText(i);
            }
        }
    }
    texts.removeAll(QString());
    return texts;
}

}  // namespace kolpin::test
