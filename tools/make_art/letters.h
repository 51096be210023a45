// A small stroke alphabet (capitals) for the logo and the contact sheet's labels.
#pragma once

#include <QPainterPath>
#include <QString>

namespace art {

// The centre lines of `text` in capitals, `height` units tall, starting at the
// origin (top left); `advance` receives the width. Unknown characters are blanks.
// Stroke the result with a round pen about height / 6 wide.
QPainterPath stroke_text(const QString& text, double height, double* advance);

}  // namespace art
