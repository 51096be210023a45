// Measures every text of a window against the room its control gives it.
#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

class QWidget;

namespace kolpin::test {

// One line per text of root and its children that is cut or overflows its control:
// "object name: text (needs N px, has M px)". Empty when every text fits.
QStringList cut_texts(const QWidget& root);

// Every text of root and its children a player can read: captions, list items, titles.
QStringList shown_texts(const QWidget& root);

}  // namespace kolpin::test

// Texts and lists of texts in test messages, as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << "{\n  " << texts.join(QStringLiteral("\n  ")).toStdString() << "\n}";
}
