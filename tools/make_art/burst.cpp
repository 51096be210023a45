// The marked picture: a white-hot flash with rays that fills its whole cell.
#include <QRadialGradient>

#include "paint_kit.h"
#include "tiles.h"

namespace art {

// Unlike every tile, the burst covers the cell edge to edge, so marked cells read
// as flashes of light on the board, whatever the set.
void paint_burst(QPainter& p) {
    const QPointF c(15, 15);
    QRadialGradient glow(c, 21);
    glow.setColorAt(0.0, QColor(255, 255, 255));
    glow.setColorAt(0.25, QColor(255, 250, 170));
    glow.setColorAt(0.6, QColor(255, 170, 40));
    glow.setColorAt(1.0, QColor(200, 40, 110));
    p.fillRect(QRectF(0, 0, kCell, kCell), glow);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawPath(regular_star(c, 8, 15.5, 4.2, 0));
    p.setBrush(QColor(255, 255, 230));
    p.drawPath(regular_star(c, 4, 14.5, 2.6, 0));
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(c, 4.2, 4.2);
    p.setBrush(QColor(255, 255, 255, 230));
    for (QPointF s : {QPointF(5, 6), QPointF(25, 24), QPointF(24.5, 5.5), QPointF(5.5, 24.5)})
        p.drawPath(regular_star(s, 4, 2.6, 0.6, 0));
}

}  // namespace art
