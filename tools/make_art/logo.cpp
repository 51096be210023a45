// The game's logo: "Kol" over "pin" in rounded strokes, a burst for the i's dot, six jewels.
#include "logo.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "paint_kit.h"
#include "tiles.h"

namespace art {
namespace {

constexpr int kOversample = 4;

// The centre lines of the two rows of letters, in logo pixels.
QPainterPath first_row() {
    QPainterPath path;
    const double k = 16;  // K
    path.moveTo(k, 3);
    path.lineTo(k, 35);
    path.moveTo(k + 15, 5);
    path.lineTo(k + 1, 22);
    path.moveTo(k + 6.5, 16);
    path.lineTo(k + 16, 35);
    path.addEllipse(QPointF(51, 25.5), 9, 9.5);  // o
    path.moveTo(72, 3);                          // l, with a little foot
    path.lineTo(72, 30);
    path.quadTo(72, 35, 78, 35);
    return path;
}

QPainterPath second_row() {
    QPainterPath path;
    path.moveTo(16, 53);  // p
    path.lineTo(16, 86);
    path.addEllipse(QPointF(25.5, 62.5), 9.5, 9.5);
    path.moveTo(46, 53.5);  // i
    path.lineTo(46, 72);
    path.moveTo(58, 72);  // n
    path.lineTo(58, 53.5);
    path.moveTo(58, 62);
    path.cubicTo(58, 50.5, 77, 50.5, 77, 62);
    path.lineTo(77, 72);
    return path;
}

void draw_letters(QPainter& p, const QPainterPath& path, double top, double bottom) {
    QPen pen(Qt::black, 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // A deep shadow down and to the right gives the strokes some depth.
    p.save();
    p.translate(1.6, 1.8);
    pen.setColor(QColor(150, 20, 70));
    p.strokePath(path, pen);
    p.restore();
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0.0, QColor(255, 250, 150));
    g.setColorAt(0.5, QColor(255, 200, 40));
    g.setColorAt(1.0, QColor(255, 110, 20));
    pen.setBrush(g);
    p.strokePath(path, pen);
    // A thin light line along each stroke reads as a shine on a tube.
    p.save();
    p.translate(-1.0, -1.0);
    QPen shine(QColor(255, 255, 255, 170), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.strokePath(path, shine);
    p.restore();
}

}  // namespace

QImage render_logo(int scale) {
    const int big = kOversample * scale;
    QImage image(kLogoWidth * big, kLogoHeight * big, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(big, big);

    draw_letters(p, first_row(), 0, 38);
    draw_letters(p, second_row(), 50, 88);

    // The dot of the i is a small burst, the picture of a cleared line.
    const QPointF dot(46, 43);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 80));
    p.drawPath(regular_star(dot, 8, 7.5, 2.6, 0));
    p.setBrush(Qt::white);
    p.drawPath(regular_star(dot, 4, 6.5, 1.5, 0));
    p.drawEllipse(dot, 2.1, 2.1);

    // The six jewels, one of each kind.
    for (int kind = 0; kind < 6; ++kind) {
        p.save();
        p.translate(3.5 + kind * 15.0, 90.5);
        p.scale(14.0 / kCell, 14.0 / kCell);
        paint_jewelry(p, kind);
        p.restore();
    }
    p.end();
    return image.scaled(kLogoWidth * scale, kLogoHeight * scale, Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

}  // namespace art
