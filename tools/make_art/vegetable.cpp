// The "Vegetable" set: tomato, carrot, aubergine, corn cob, broccoli, garlic.
// Each is a glossy body lit from the upper left with fresh green leaves.
#include "paint_kit.h"
#include "tiles.h"

namespace art {
namespace {

// Shared by the leaves, stalks and husks of several painters; the broccoli's crown has a green of
// its own.
const QColor kGreen(60, 180, 60);

// The outline goes on after the fill because it straddles the edge, and the fill would hide its
// inner half. The tomato and the garlic do these two steps themselves, since they use other
// outline colours.
void body(QPainter& p, const QPainterPath& shape, const QColor& c, QPointF light, double r) {
    fill_lit(p, shape, c, light, r);
    outline(p, shape, darker(c, 0.55), 0.7);
}

void tomato(QPainter& p) {
    const QColor red(245, 45, 35);
    QPainterPath fruit;
    fruit.addEllipse(QPointF(15, 17), 12.5, 11);
    fill_lit(p, fruit, red, QPointF(10, 12), 16);
    outline(p, fruit, lighter(red, 0.3), 0.6);
    gloss(p, QPointF(9.5, 13), 2.8, 2, 200);
    // The calyx is painted after the fruit and its gloss so that it lies on top, and the stem
    // comes last, starting within the calyx.
    const QPainterPath calyx = regular_star(QPointF(15, 7.5), 5, 6, 1.8, 0);
    p.fillPath(calyx, darker(kGreen, 0.1));
    outline(p, calyx, darker(kGreen, 0.5), 0.5);
    p.setPen(QPen(darker(kGreen, 0.2), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 7), QPointF(16, 3));
}

void carrot(QPainter& p) {
    const QColor orange(255, 135, 20);
    // The three leaves come before the root. They all start at (21, 9), which lies inside the
    // root's outline, so the root hides where they meet.
    for (auto [tip, w] : {std::pair{QPointF(20, 2), 0.3}, std::pair{QPointF(27, 5), 0.3},
                          std::pair{QPointF(28, 11), 0.25}}) {
        const QPointF base(21, 9);
        const QPointF d = tip - base;
        // A sideways offset at right angles to the leaf, w times its length. For the tip (27, 5),
        // d is (6, -4) and n is (1.2, 1.8). A quadratic curve goes only halfway to its control
        // point, so the two sides together make the leaf w times as wide as it is long.
        const QPointF n(-d.y() * w, d.x() * w);
        QPainterPath leaf(base);
        leaf.quadTo((base + tip) / 2 + n, tip);
        leaf.quadTo((base + tip) / 2 - n, base);
        fill_vertical(p, leaf, lighter(kGreen, 0.3), darker(kGreen, 0.2));
    }
    // The outline starts at the carrot's tip at the lower left and its third curve returns there,
    // so the path needs no closing call.
    QPainterPath root(QPointF(3.5, 27));
    root.cubicTo(7, 21, 12, 10, 15.5, 6.5);
    root.cubicTo(19, 3.5, 26.5, 10, 24, 13.5);
    root.cubicTo(21, 17, 9, 24, 3.5, 27);
    body(p, root, orange, QPointF(13, 10), 14);
    gloss(p, QPointF(13, 11), 1.2, 2.6, 150);
    p.setPen(QPen(darker(orange, 0.35), 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 14), QPointF(15.5, 16.5));
    p.drawLine(QPointF(8.5, 19.5), QPointF(11.5, 21.5));
    p.drawLine(QPointF(16, 9.5), QPointF(20, 12.5));
}

void aubergine(QPainter& p) {
    const QColor purple(125, 50, 170);
    QPainterPath fruit(QPointF(18, 7));
    fruit.cubicTo(24, 8, 25, 14, 24, 19);
    fruit.cubicTo(23, 27, 14, 29, 8, 25.5);
    fruit.cubicTo(3, 22, 5, 16, 10, 13.5);
    fruit.cubicTo(13, 12, 13, 7, 18, 7);
    body(p, fruit, purple, QPointF(11, 17), 15);
    gloss(p, QPointF(10.5, 19), 1.6, 3.2, 200);
    // The cap covers the top of the fruit, so it must follow body(). One curve makes its upper
    // edge, and the straight lines back to the start make the jagged lower one.
    QPainterPath cap(QPointF(12.5, 10));
    cap.cubicTo(15, 6, 21, 5, 24, 10.5);
    cap.lineTo(21, 9.5);
    cap.lineTo(19, 12);
    cap.lineTo(17, 9.5);
    cap.lineTo(12.5, 10);
    p.fillPath(cap, kGreen);
    p.setPen(QPen(darker(kGreen, 0.2), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19, 7), QPointF(21.5, 2.5));
}

void corn(QPainter& p) {
    const QColor yellow(255, 215, 40);
    QPainterPath cob;
    cob.addEllipse(QPointF(15, 13), 6.5, 11.5);
    body(p, cob, yellow, QPointF(13, 8), 12);
    p.setPen(QPen(darker(yellow, 0.35), 0.6));
    for (double x : {11.0, 15.0, 19.0}) p.drawLine(QPointF(x, 3.5), QPointF(x, 23));
    // Rows run from y = 5.5 to 20.5 in steps of 3, six in all. With the three upright lines they
    // mark out the kernels, and the husks painted later cover the lower part of this grid.
    for (double y = 5.5; y < 23; y += 3) p.drawLine(QPointF(9, y), QPointF(21, y));
    QPainterPath husk_l(QPointF(15, 28.5));
    husk_l.cubicTo(7, 26, 5, 19, 6, 11);
    husk_l.cubicTo(9, 17, 12, 21, 15, 23);
    husk_l.closeSubpath();
    // The right husk mirrors the left about x = 15, so each x here is 30 minus its partner (7 and
    // 23, 5 and 25). Change both together to keep the cob even.
    QPainterPath husk_r(QPointF(15, 28.5));
    husk_r.cubicTo(23, 26, 25, 19, 24, 11);
    husk_r.cubicTo(21, 17, 18, 21, 15, 23);
    husk_r.closeSubpath();
    for (const QPainterPath& h : {husk_l, husk_r}) {
        fill_vertical(p, h, lighter(kGreen, 0.3), darker(kGreen, 0.25));
        outline(p, h, darker(kGreen, 0.5), 0.5);
    }
}

void broccoli(QPainter& p) {
    const QColor green(60, 185, 60);
    QPainterPath stalk(QPointF(12, 15));
    stalk.lineTo(18, 15);
    stalk.lineTo(17.5, 27.5);
    stalk.lineTo(12.5, 27.5);
    stalk.closeSubpath();
    // The stalk goes first because the crown overlaps its top edge at y = 15.
    body(p, stalk, QColor(170, 220, 120), QPointF(14, 18), 10);
    // The five circles are united into one shape so that body() shades them as a whole and
    // outlines only the outer edge. Added as separate circles, their arcs would show inside the
    // crown.
    QPainterPath crown;
    for (QPointF c :
         {QPointF(8, 12), QPointF(15, 8), QPointF(22, 12), QPointF(11, 15.5), QPointF(19, 15.5)})
        crown = crown.united(circle(c, 5.5));
    body(p, crown, green, QPointF(12, 7), 13);
    p.setPen(Qt::NoPen);
    p.setBrush(lighter(green, 0.35));
    for (QPointF c : {QPointF(7, 10), QPointF(14, 6), QPointF(21, 10), QPointF(11, 13.5),
                      QPointF(18, 13.5), QPointF(16, 10)})
        p.drawEllipse(c, 1.1, 1.1);
}

void garlic(QPainter& p) {
    const QColor white(245, 240, 230);
    QPainterPath bulb(QPointF(15, 3));
    bulb.cubicTo(16, 8, 27, 11, 26, 19);
    bulb.cubicTo(25.5, 25, 20, 26.5, 15, 26.5);
    bulb.cubicTo(10, 26.5, 4.5, 25, 4, 19);
    bulb.cubicTo(3, 11, 14, 8, 15, 3);
    fill_lit(p, bulb, white, QPointF(11, 14), 16);
    outline(p, bulb, QColor(150, 130, 170), 0.7);
    p.setPen(QPen(QColor(190, 165, 205), 0.7));
    // drawPath() fills with the current brush as well as drawing the line, so the brush is cleared
    // to leave the clove curves open over the shaded bulb.
    p.setBrush(Qt::NoBrush);
    QPainterPath cloves(QPointF(15, 9));
    cloves.cubicTo(10, 14, 9, 21, 11, 26);
    cloves.moveTo(15, 9);
    cloves.cubicTo(20, 14, 21, 21, 19, 26);
    p.drawPath(cloves);
    p.setPen(QPen(QColor(200, 180, 140), 0.7, Qt::SolidLine, Qt::RoundCap));
    // Each root leans away from the middle by 0.4 of its distance from x = 15: the one at 12 ends
    // at 10.8 and the one at 18 ends at 19.2.
    for (double x : {12.0, 14.0, 16.0, 18.0})
        p.drawLine(QPointF(x, 26.5), QPointF(x + (x - 15) * 0.4, 29));
}

}  // namespace

// Kind 5 and every value outside 0 to 4 give the garlic. The case order fixes the order of the
// tiles in the strip, as render_strip() passes the cell number as the kind.
void paint_vegetable(QPainter& p, int kind) {
    switch (kind) {
        case 0:
            tomato(p);
            break;
        case 1:
            carrot(p);
            break;
        case 2:
            aubergine(p);
            break;
        case 3:
            corn(p);
            break;
        case 4:
            broccoli(p);
            break;
        default:
            garlic(p);
            break;
    }
}

}  // namespace art
