// The window icon, drawn from one list of shapes both as pixels and as SVG.
#include "icon.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include "paint_kit.h"

namespace art {
namespace {

// The design lives on a 64 x 64 grid.
constexpr double kGrid = 64.0;

// Holds only what differs between the three bars; position across, size and corner radius are
// shared constants. y is the top edge: steps of 18.5 with a height of 17 leave gaps of 1.5, and
// the stack runs from 5 to 59 on the 64 grid.
struct Tile {
    double y;
    QColor colour;
};

const QColor kBackTop(52, 36, 110);
const QColor kBackBottom(14, 10, 40);
const Tile kTiles[] = {
    {5, QColor(235, 45, 70)}, {23.5, QColor(255, 205, 30)}, {42, QColor(40, 140, 245)}};
constexpr double kTileX = 17, kTileW = 30, kTileH = 17, kTileR = 4.5;
const QPointF kSpark(51, 13);
constexpr int kSparkPoints = 4;
constexpr double kSparkOuter = 10, kSparkInner = 2.2;

// Both outputs take their star from here, so they cannot drift apart.
QPolygonF spark() {
    return regular_star(kSpark, kSparkPoints, kSparkOuter, kSparkInner, 0).toFillPolygon();
}

// Gives #rrggbb without alpha, so any transparency has to be written separately.
QString hex(const QColor& c) {
    return c.name(QColor::HexRgb);
}

}  // namespace

QImage render_icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, and the corners outside the rounded background are never
    // painted.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on all coordinates are grid units; a size of 32 scales them by 0.5.
    p.scale(size / kGrid, size / kGrid);
    QLinearGradient back(0, 0, 0, kGrid);
    back.setColorAt(0, kBackTop);
    back.setColorAt(1, kBackBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawRoundedRect(QRectF(0, 0, kGrid, kGrid), 12, 12);
    for (const Tile& t : kTiles) {
        p.setBrush(t.colour);
        p.drawRoundedRect(QRectF(kTileX, t.y, kTileW, kTileH), kTileR, kTileR);
        // The highlight's alpha, inset and corner radius are repeated as numbers in
        // write_icon_svg, so change both together.
        p.setBrush(QColor(255, 255, 255, 90));
        p.drawRoundedRect(QRectF(kTileX + 3, t.y + 2, kTileW - 6, kTileH / 2 - 2), 3, 3);
    }
    p.setBrush(Qt::white);
    p.drawPolygon(spark());
    p.end();
    return image;
}

QString write_icon_svg(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QStringLiteral("cannot write %1").arg(path);
    QTextStream s(&file);
    // The size 64 and corner radius 12 are plain text here and do not follow kGrid or render_icon.
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 "
         "64\">\n"
      << "  <defs>\n"
      << "    <linearGradient id=\"back\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
      << "      <stop offset=\"0\" stop-color=\"" << hex(kBackTop) << "\"/>\n"
      << "      <stop offset=\"1\" stop-color=\"" << hex(kBackBottom) << "\"/>\n"
      << "    </linearGradient>\n"
      << "  </defs>\n"
      << "  <rect width=\"64\" height=\"64\" rx=\"12\" fill=\"url(#back)\"/>\n";
    for (const Tile& t : kTiles) {
        s << "  <rect x=\"" << kTileX << "\" y=\"" << t.y << "\" width=\"" << kTileW
          << "\" height=\"" << kTileH << "\" rx=\"" << kTileR << "\" fill=\"" << hex(t.colour)
          << "\"/>\n";
        s << "  <rect x=\"" << kTileX + 3 << "\" y=\"" << t.y + 2 << "\" width=\"" << kTileW - 6
          << "\" height=\"" << kTileH / 2 - 2 << "\" rx=\"3\" fill=\"#ffffff\" fill-opacity=\""
          << QString::number(90 / 255.0, 'f', 3) << "\"/>\n";
    }
    s << "  <polygon fill=\"#ffffff\" points=\"";
    const QPolygonF star = spark();
    // The fill polygon repeats its first point at the end; SVG closes it by itself.
    qsizetype count = star.size();
    if (count > 1 && star.last() == star.first())
        --count;
    // QString::number uses a point as decimal separator in every locale, which SVG needs.
    for (qsizetype i = 0; i < count; ++i)
        s << (i ? " " : "") << QString::number(star[i].x(), 'f', 2) << ','
          << QString::number(star[i].y(), 'f', 2);
    s << "\"/>\n</svg>\n";
    // Text may still be waiting in the stream; it has to reach the file before error() can report
    // a failed write.
    s.flush();
    return file.error() == QFile::NoError ? QString() : QStringLiteral("cannot write %1").arg(path);
}

}  // namespace art
