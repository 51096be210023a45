// The "Flower" set: tulip, daisy, forget-me-not, bluebell, rose, lily.
// Every bloom has soft petals shaded from a light heart to a deeper rim.
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "paint_kit.h"
#include "tiles.h"

namespace art {
namespace {

// Draws six flowers, one for each kind that paint_flower tells apart. Most blooms are built by
// placing petals around a centre with polar, uniting them into one path and handing that to bloom,
// which shades and outlines the flower as a whole; tulip and bluebell trace their own outline
// instead. Later strokes cover earlier ones, so stems and leaves come before the bloom and fine
// details after it.
const QColor kLeaf(60, 175, 70);

// Angles are in degrees and y grows downwards, so -90 points up and larger angles turn clockwise.
// Around (15, 15), radius 6 at -90 gives (15, 9).
QPointF polar(QPointF c, double r, double deg) {
    const double a = deg * std::numbers::pi / 180.0;
    return QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
}

// A petal from the centre outwards: `length` long, `width` wide, pointing at `deg`.
QPainterPath petal(QPointF c, double from, double length, double width, double deg, bool pointed) {
    const QPointF base = polar(c, from, deg);
    const QPointF tip = polar(c, from + length, deg);
    const double a = deg * std::numbers::pi / 180.0;
    // A vector across the petal, as long as `width`. The curves only approach their control
    // points: a rounded petal bulges 0.9 of `width` to each side halfway along, so 1.7 gives a
    // petal about 3 wide.
    const QPointF n(-std::sin(a) * width, std::cos(a) * width);
    const QPointF mid = (base + tip) / 2;
    QPainterPath path(base);
    // A pointed petal draws its control points in towards the axis before the tip, so the sides
    // meet at a narrow angle; a rounded one keeps them wide beside the tip, which makes the end
    // blunt.
    if (pointed) {
        path.cubicTo(mid + n * 1.2, tip - (tip - mid) * 0.3 + n * 0.4, tip);
        path.cubicTo(tip - (tip - mid) * 0.3 - n * 0.4, mid - n * 1.2, base);
    } else {
        path.cubicTo(base + n * 1.3, tip + n * 1.1, tip);
        path.cubicTo(tip - n * 1.1, base - n * 1.3, base);
    }
    return path;
}

void bloom(QPainter& p, const QPainterPath& petals, QPointF c, double r, const QColor& heart,
           const QColor& rim) {
    // One gradient spans the whole flower, not each petal. Anything further than r from c keeps
    // the plain rim colour.
    QRadialGradient g(c, r);
    g.setColorAt(0.0, heart);
    g.setColorAt(1.0, rim);
    p.fillPath(petals, g);
    outline(p, petals, darker(rim, 0.35), 0.55);
}

void centre(QPainter& p, QPointF c, double r, const QColor& col) {
    const QPainterPath dot = circle(c, r);
    fill_lit(p, dot, col, c + QPointF(-r / 3, -r / 3), r * 1.4);
}

void leaf(QPainter& p, QPointF base, QPointF tip, double width) {
    const QPointF d = tip - base;
    // The offset grows with the leaf's length, so `width` is a proportion: the leaf is `width`
    // times its length at the thickest. From (15, 28) to (6, 17) the length is about 14.2, and 0.3
    // makes it about 4.3 thick.
    const QPointF n(-d.y() * width, d.x() * width);
    QPainterPath path(base);
    path.quadTo((base + tip) / 2 + n, tip);
    path.quadTo((base + tip) / 2 - n, base);
    fill_vertical(p, path, lighter(kLeaf, 0.25), darker(kLeaf, 0.3));
}

void tulip(QPainter& p) {
    p.setPen(QPen(kLeaf, 1.8, Qt::SolidLine, Qt::RoundCap));
    // The stem starts at y 17, above the cup's lowest point at 19.5, so the cup painted later
    // hides its end.
    p.drawLine(QPointF(15, 17), QPointF(15, 29));
    leaf(p, QPointF(15, 28), QPointF(6, 17), 0.3);
    leaf(p, QPointF(15, 28.5), QPointF(23, 20), 0.28);
    const QColor red(235, 30, 50);
    QPainterPath cup(QPointF(7, 5));
    cup.lineTo(11, 9);
    cup.lineTo(15, 3);
    cup.lineTo(19, 9);
    cup.lineTo(23, 5);
    cup.cubicTo(24, 12, 22, 19, 15, 19.5);
    cup.cubicTo(8, 19, 6, 12, 7, 5);
    fill_lit(p, cup, red, QPointF(12, 9), 12);
    outline(p, cup, darker(red, 0.5), 0.6);
    p.setPen(QPen(darker(red, 0.3), 0.7));
    p.drawLine(QPointF(15, 6), QPointF(15, 17));
    gloss(p, QPointF(11, 11), 1.4, 3, 160);
}

void daisy(QPainter& p) {
    const QPointF c(15, 15);
    QPainterPath petals;
    for (int i = 0; i < 14; ++i)
        petals = petals.united(petal(c, 2, 11.5, 1.7, i * 360.0 / 14, false));
    bloom(p, petals, c, 14, QColor(255, 255, 255), QColor(215, 220, 240));
    centre(p, c, 4.2, QColor(255, 200, 20));
}

void forget_me_not(QPainter& p) {
    const QPointF c(15, 15.5);
    QPainterPath petals;
    // Neighbouring circles have centres about 8 apart and a radius of 6, so they overlap into one
    // shape. They leave a small gap in the middle, which the yellow centre covers.
    for (int i = 0; i < 5; ++i) petals = petals.united(circle(polar(c, 6.8, -90 + i * 72), 6));
    bloom(p, petals, c, 13, QColor(200, 230, 255), QColor(90, 160, 255));
    centre(p, c, 3, QColor(255, 240, 120));
}

void bluebell(QPainter& p) {
    const QColor violet(120, 45, 200);
    p.setPen(QPen(kLeaf, 1.6, Qt::SolidLine, Qt::RoundCap));
    // The stem is an open path, and drawPath would fill it with whatever brush was set before.
    p.setBrush(Qt::NoBrush);
    QPainterPath stem(QPointF(5, 28));
    stem.cubicTo(5, 10, 10, 3, 16, 3);
    p.drawPath(stem);
    QPainterPath bell(QPointF(16, 4));
    bell.cubicTo(23, 4, 24, 12, 24.5, 18);
    bell.lineTo(27, 22);
    bell.lineTo(23.5, 21.5);
    bell.lineTo(21, 24);
    bell.lineTo(18.5, 21.5);
    bell.lineTo(16, 24);
    bell.lineTo(13.5, 21.5);
    bell.lineTo(11, 24);
    bell.lineTo(8.5, 21.5);
    bell.lineTo(5.5, 22);
    bell.lineTo(8, 18);
    bell.cubicTo(8.5, 12, 9, 4, 16, 4);
    fill_lit(p, bell, violet, QPointF(13, 10), 14);
    outline(p, bell, lighter(violet, 0.35), 0.6);
    gloss(p, QPointF(12.5, 11), 1.3, 3.5, 150);
    // Drawn after the bell and reaching below its hem, from y 22 to 26.5.
    p.setPen(QPen(QColor(255, 240, 140), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 22), QPointF(16, 26.5));
}

void rose(QPainter& p) {
    const QPointF c(15, 15);
    const QColor pink(255, 95, 165);
    QPainterPath outer;
    // The extra 36 degrees puts one petal straight down and a notch at the top.
    for (int i = 0; i < 5; ++i) outer = outer.united(circle(polar(c, 6, -90 + i * 72 + 36), 7));
    leaf(p, QPointF(22, 22), QPointF(29, 28), 0.35);
    leaf(p, QPointF(8, 22), QPointF(1, 28), 0.35);
    bloom(p, outer, c, 13, lighter(pink, 0.45), darker(pink, 0.1));
    // The inner petals wind inwards as a spiral.
    QPainterPath spiral;
    const int steps = 60;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        // Two full turns while the radius grows from 1 to 9; halfway, at i = 30, the radius is 5
        // and the angle 400 degrees.
        const QPointF pt = polar(c, 1 + 8 * t, t * 720 + 40);
        i == 0 ? spiral.moveTo(pt) : spiral.lineTo(pt);
    }
    p.setPen(QPen(darker(pink, 0.45), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(spiral);
    gloss(p, QPointF(11.5, 10.5), 2, 1.5, 150);
}

void lily(QPainter& p) {
    const QPointF c(15, 15);
    QPainterPath petals;
    for (int i = 0; i < 6; ++i) petals = petals.united(petal(c, 0, 14, 3.8, -90 + i * 60, true));
    bloom(p, petals, c, 14, QColor(255, 250, 185), QColor(255, 165, 15));
    p.setPen(QPen(QColor(200, 90, 0), 0.6));
    for (int i = 0; i < 6; ++i) p.drawLine(polar(c, 2, -90 + i * 60), polar(c, 9, -90 + i * 60));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 50, 20));
    // Starting at -60 puts the dots halfway between the petals, whose axes begin at -90 and are 60
    // degrees apart.
    for (int i = 0; i < 6; ++i) p.drawEllipse(polar(c, 4.5, -60 + i * 60), 0.9, 0.9);
    centre(p, c, 1.8, QColor(120, 200, 60));
}

}  // namespace

// Values outside 0 to 4 paint the lily.
void paint_flower(QPainter& p, int kind) {
    switch (kind) {
        case 0:
            tulip(p);
            break;
        case 1:
            daisy(p);
            break;
        case 2:
            forget_me_not(p);
            break;
        case 3:
            bluebell(p);
            break;
        case 4:
            rose(p);
            break;
        default:
            lily(p);
            break;
    }
}

}  // namespace art
