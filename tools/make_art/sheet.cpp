// The contact sheet: each strip enlarged three times without smoothing, under its name.
#include "sheet.h"

#include <QPainter>

#include "letters.h"
#include "tiles.h"

namespace art {
namespace {
constexpr int kZoom = 3;
constexpr int kMargin = 24;
constexpr int kLabel = 14;  // letter height in pixels
}  // namespace

QImage render_sheet(const QList<QImage>& strips, const QImage& logo) {
    const int strip_w = 210 * kZoom;
    const int strip_h = 30 * kZoom;
    const int logo_h = logo.height() * 2;
    // One row is the label, a gap of 10, the strip and 18 below it: 14 + 10 + 90 + 18 = 132
    // pixels. The sheet's height and the step of y both rely on it.
    const int row_h = kLabel + 10 + strip_h + 18;
    QImage sheet(strip_w + 2 * kMargin, kMargin + logo_h + 20 + row_h * strips.size() + kMargin / 2,
                 QImage::Format_RGB32);
    sheet.fill(QColor(28, 28, 34));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRect(kMargin, kMargin, logo.width() * 2, logo_h), logo);

    int y = kMargin + logo_h + 20;
    // The index also picks the name from kPictureSets, so strips must follow that order and number
    // no more than its five entries.
    for (qsizetype n = 0; n < strips.size(); ++n) {
        p.setRenderHint(QPainter::Antialiasing, true);
        QPen pen(QColor(235, 235, 235), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.save();
        p.translate(kMargin + 2, y + 1);
        p.strokePath(stroke_text(QString::fromLatin1(kPictureSets[n].name), kLabel, nullptr), pen);
        p.restore();
        // Antialiasing serves the letters only. It goes off again before the frame and the strip
        // are drawn, and on at the top of the next row.
        p.setRenderHint(QPainter::Antialiasing, false);
        const QRect target(kMargin, y + kLabel + 10, strip_w, strip_h);
        p.fillRect(target.adjusted(-2, -2, 2, 2), QColor(90, 90, 100));
        p.drawImage(target, strips[n].copy(0, 0, 210, 30));
        y += row_h;
    }
    p.end();
    return sheet;
}

}  // namespace art
