// The contact sheet: the five strips, three times larger, with their names, and the logo.
#pragma once

#include <QImage>
#include <QList>

namespace art {

// `strips` are the five strips as the game reads them back from their files.
QImage render_sheet(const QList<QImage>& strips, const QImage& logo);

}  // namespace art
