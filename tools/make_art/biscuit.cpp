// The "Biscuit" set: chip cookie, cracker, iced heart, iced star, gingerbread man, iced ring.
// All share a baked dough edge and sugar icing.
#include <cmath>
#include <numbers>

#include "paint_kit.h"
#include "tiles.h"

namespace art {
namespace {

// Baked dough: a lit fill and a darker crust line around it.
void dough(QPainter& p, const QPainterPath& shape, const QColor& base, QPointF light) {
    fill_lit(p, shape, base, light, 17);
    outline(p, shape, darker(base, 0.45), 0.9);
}

// Icing a little inside the dough, glossy at the top.
void icing(QPainter& p, const QPainterPath& shape, const QColor& c) {
    fill_vertical(p, shape, lighter(c, 0.35), darker(c, 0.1));
    outline(p, shape, darker(c, 0.25), 0.5);
}

// Each sprinkle is a line centred on its point, running from s - d to s + d. The slant flips from
// one point to the next, so the order of the list decides which way each one leans.
void sprinkles(QPainter& p, std::initializer_list<QPointF> at, const QColor& c) {
    p.setPen(QPen(c, 1.1, Qt::SolidLine, Qt::RoundCap));
    bool tilt = false;
    for (QPointF s : at) {
        // The first point rises to the right, as y grows downwards: (15, 13) gives a line from
        // (14.2, 13.7) to (15.8, 12.3).
        const QPointF d = tilt ? QPointF(0.9, 0.6) : QPointF(0.8, -0.7);
        p.drawLine(s - d, s + d);
        tilt = !tilt;
    }
}

void chip_cookie(QPainter& p) {
    const QPainterPath body = circle(QPointF(15, 15), 12.5);
    dough(p, body, QColor(220, 160, 80), QPointF(11, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(75, 40, 20));
    // The last star argument is taken from the chip's x, 70 at x 10 and 133 at x 19, so chips in
    // different columns get different values without a table.
    for (QPointF c : {QPointF(10, 10), QPointF(19, 9), QPointF(15, 16), QPointF(8, 18),
                      QPointF(21, 18), QPointF(14, 23), QPointF(22, 12.5)})
        p.drawPath(regular_star(c, 5, 1.9, 1.3, c.x() * 7));
}

void cracker(QPainter& p) {
    QPainterPath body;
    body.addRoundedRect(QRectF(3.5, 3.5, 23, 23), 3, 3);
    dough(p, body, QColor(245, 215, 120), QPointF(9, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 110, 40));
    // Nine holes at 9, 15 and 21 on both axes, symmetrical about the middle of the cracker.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) p.drawEllipse(QPointF(9 + 6 * i, 9 + 6 * j), 1.1, 1.1);
    // A scalloped crust: small bumps along the edge.
    p.setPen(QPen(darker(QColor(245, 215, 120), 0.3), 0.8));
    // Without this the brown brush of the holes would fill the rectangle below and hide them.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(5.5, 5.5, 19, 19), 2, 2);
}

// Traces a closed heart from its bottom point up the left side, through the notch at the top and
// down the right side. The last two curves mirror the first two, so a change to one side needs the
// same change on the other. All offsets are multiplied by s: at 1.12 around y 15.5 the bottom
// point lies at 15.5 + 12.32 = 27.82.
QPainterPath heart(QPointF c, double s) {
    QPainterPath path(c + QPointF(0, 11) * s);
    path.cubicTo(c + QPointF(-6, 6) * s, c + QPointF(-13, 1) * s, c + QPointF(-12, -5) * s);
    path.cubicTo(c + QPointF(-11, -11) * s, c + QPointF(-3, -12) * s, c + QPointF(0, -6) * s);
    path.cubicTo(c + QPointF(3, -12) * s, c + QPointF(11, -11) * s, c + QPointF(12, -5) * s);
    path.cubicTo(c + QPointF(13, 1) * s, c + QPointF(6, 6) * s, c + QPointF(0, 11) * s);
    return path;
}

void iced_heart(QPainter& p) {
    dough(p, heart(QPointF(15, 15.5), 1.12), QColor(215, 150, 75), QPointF(10, 9));
    icing(p, heart(QPointF(15, 15.2), 0.82), QColor(255, 110, 170));
    gloss(p, QPointF(10, 11), 2.5, 1.7, 170);
    sprinkles(p, {QPointF(15, 13), QPointF(19, 11), QPointF(12, 17), QPointF(18, 17)},
              QColor(255, 255, 255));
}

void iced_star(QPainter& p) {
    const QPainterPath outer = regular_star(QPointF(15, 16), 5, 14, 6.6, 0);
    dough(p, outer, QColor(230, 175, 70), QPointF(11, 10));
    // Same centre as the dough but smaller radii, 10 and 4.6 against 14 and 6.6, so a baked border
    // shows all round.
    icing(p, regular_star(QPointF(15, 16), 5, 10, 4.6, 0), QColor(80, 170, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(15, 16), 1.5, 1.5);
}

void gingerbread(QPainter& p) {
    const QColor brown(175, 95, 40);
    QPainterPath body;
    body.addEllipse(QPointF(15, 7), 5, 5);
    QPainterPath torso;
    torso.addRoundedRect(QRectF(10, 10.5, 10, 11), 3.5, 3.5);
    // Head, torso and limbs are merged into one path before painting, so the crust line follows
    // the whole figure instead of cutting across each joint.
    body = body.united(torso);
    // Turns the line from a to b into a filled shape w wide. The round caps reach w / 2 past both
    // ends: the left arm ends at x 5 with width 4.6, so the hand extends to x 2.7.
    auto limb = [](QPointF a, QPointF b, double w) {
        QPainterPathStroker st;
        st.setWidth(w);
        st.setCapStyle(Qt::RoundCap);
        QPainterPath line(a);
        line.lineTo(b);
        return st.createStroke(line);
    };
    body = body.united(limb(QPointF(11, 14), QPointF(5, 17.5), 4.6));
    body = body.united(limb(QPointF(19, 14), QPointF(25, 17.5), 4.6));
    body = body.united(limb(QPointF(12.5, 20), QPointF(9, 26.5), 5));
    body = body.united(limb(QPointF(17.5, 20), QPointF(21, 26.5), 5));
    dough(p, body.simplified(), brown, QPointF(12, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(13.2, 6.4), 0.9, 0.9);
    p.drawEllipse(QPointF(16.8, 6.4), 0.9, 0.9);
    p.drawEllipse(QPointF(15, 13.8), 0.9, 0.9);
    p.drawEllipse(QPointF(15, 17.2), 0.9, 0.9);
    p.setPen(QPen(Qt::white, 0.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt measures arcs in sixteenths of a degree, counter-clockwise from the right. From 200 to
    // 340 degrees the arc passes through the bottom of its rectangle, which makes a smile.
    p.drawArc(QRectF(12.8, 6.4, 4.4, 3.2), 200 * 16, 140 * 16);
    // Icing bands across the arms, mirrored about x 15.
    p.drawLine(QPointF(5.6, 16), QPointF(7.4, 18.6));
    p.drawLine(QPointF(24.4, 16), QPointF(22.6, 18.6));
}

void iced_ring(QPainter& p) {
    QPainterPath ring = circle(QPointF(15, 15), 12.5).subtracted(circle(QPointF(15, 15), 4.3));
    dough(p, ring, QColor(225, 165, 85), QPointF(10, 9));
    // Wavy icing over most of the ring.
    QPainterPath wave;
    const int steps = 96;
    for (int i = 0; i <= steps; ++i) {
        const double a = 2 * std::numbers::pi * i / steps;
        // Nine waves around the ring, with the radius between 9.7 and 11.5. It must stay below the
        // dough's 12.5 for the crust to show outside the icing.
        const double r = 10.6 + 0.9 * std::sin(a * 9);
        const QPointF pt(15 + r * std::cos(a), 15 + r * std::sin(a));
        i == 0 ? wave.moveTo(pt) : wave.lineTo(pt);
    }
    wave.closeSubpath();
    // The icing's hole is wider than the dough's, 5.6 against 4.3, so baked dough also shows along
    // the inner edge.
    icing(p, wave.subtracted(circle(QPointF(15, 15), 5.6)), QColor(250, 250, 245));
    sprinkles(p,
              {QPointF(9, 10), QPointF(20, 8.5), QPointF(22, 17), QPointF(14, 23),
               QPointF(7.5, 17.5), QPointF(16.5, 8)},
              QColor(230, 40, 120));
    sprinkles(p, {QPointF(12, 7.5), QPointF(23, 13), QPointF(19, 22), QPointF(9.5, 21.5)},
              QColor(40, 140, 255));
}

}  // namespace

// Kinds 0 to 4 have their own case and every other value paints the iced ring, so an unexpected
// kind still gives a picture.
void paint_biscuit(QPainter& p, int kind) {
    switch (kind) {
        case 0:
            chip_cookie(p);
            break;
        case 1:
            cracker(p);
            break;
        case 2:
            iced_heart(p);
            break;
        case 3:
            iced_star(p);
            break;
        case 4:
            gingerbread(p);
            break;
        default:
            iced_ring(p);
            break;
    }
}

}  // namespace art
