// Small drawing helpers shared by the tile painters.
#include "paint_kit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace art {

// Moves each channel, alpha included, from a to b by the fraction t and rounds it: 200 to 100 at t
// = 0.25 gives 175. Keep t within 0 to 1, or a channel can leave QColor's range.
QColor mix(const QColor& a, const QColor& b, double t) {
    auto ch = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()),
                  ch(a.alpha(), b.alpha()));
}

// The white carries the alpha of c, so mixing changes the colour but not the transparency;
// darker() does the same with black.
QColor lighter(const QColor& c, double t) {
    return mix(c, QColor(255, 255, 255, c.alpha()), t);
}
QColor darker(const QColor& c, double t) {
    return mix(c, QColor(0, 0, 0, c.alpha()), t);
}

QColor with_alpha(const QColor& c, int alpha) {
    QColor r = c;
    r.setAlpha(alpha);
    return r;
}

void fill_lit(QPainter& p, const QPainterPath& shape, const QColor& base, QPointF light_at,
              double radius) {
    QRadialGradient g(light_at, radius);
    g.setColorAt(0.0, lighter(base, 0.55));
    // The pure body colour sits at 35% of the radius, 5.6 units from the light for a radius of 16.
    // Past the radius the dark edge colour continues.
    g.setColorAt(0.35, base);
    g.setColorAt(1.0, darker(base, 0.45));
    p.fillPath(shape, g);
}

void fill_vertical(QPainter& p, const QPainterPath& shape, const QColor& top,
                   const QColor& bottom) {
    const QRectF b = shape.boundingRect();
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0.0, top);
    g.setColorAt(1.0, bottom);
    p.fillPath(shape, g);
}

void gloss(QPainter& p, QPointF centre, double rx, double ry, int alpha) {
    QRadialGradient g(centre, std::max(rx, ry));
    g.setColorAt(0.0, QColor(255, 255, 255, alpha));
    g.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.save();
    // The gradient is round, so a circle of the larger radius is squashed about its centre to make
    // the ellipse. Radii 2.8 and 2 scale by 1 and about 0.71. The larger radius must be above
    // zero, as both are divided by it.
    p.translate(centre);
    p.scale(rx / std::max(rx, ry), ry / std::max(rx, ry));
    p.translate(-centre);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, std::max(rx, ry), std::max(rx, ry));
    p.restore();
}

void outline(QPainter& p, const QPainterPath& shape, const QColor& c, double width) {
    QPen pen(c, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    p.strokePath(shape, pen);
}

QPainterPath circle(QPointF c, double r) {
    return ellipse(c, r, r);
}

QPainterPath ellipse(QPointF c, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath regular_star(QPointF c, int points, double outer, double inner, double turn_deg) {
    QPolygonF poly;
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        // Outer and inner corners alternate every 180 / points degrees, so 4 points give steps of
        // 45. As y grows downwards, -90 puts the first outer corner straight up; a positive turn
        // then goes clockwise.
        const double a = (turn_deg - 90.0 + 180.0 * i / points) * std::numbers::pi / 180.0;
        poly << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

}  // namespace art
