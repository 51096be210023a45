// The window icon: three glossy tiles stacked as a falling piece, with a spark.
#pragma once

#include <QImage>
#include <QString>

namespace art {

inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

QImage render_icon(int size);
// The same drawing as an SVG file, written from the same shapes.
QString write_icon_svg(const QString& path);

}  // namespace art
