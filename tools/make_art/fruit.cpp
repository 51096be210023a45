// The "Fruit" set: cherries, banana, grapes, watermelon slice, orange, pear.
#include "paint_kit.h"
#include "tiles.h"

namespace art {
namespace {

// Draws six fruits, one for each kind that paint_fruit tells apart. Each drawing builds its
// outline as a path, fills it with shading and adds details on top, so the order of the calls
// decides what hides what. The painter's pen and brush carry over from one step to the next, which
// is why they are set or switched off before shapes that need others. The leaf helper and the two
// colours are shared between the drawings.
const QColor kLeaf(70, 170, 50);
const QColor kStem(120, 80, 40);

void leaf(QPainter& p, QPointF base, QPointF tip, double width) {
    const QPointF d = tip - base;
    // At right angles to the leaf and proportional to its length, so a longer leaf is also thicker
    // for the same `width`.
    const QPointF n(-d.y() * width, d.x() * width);
    QPainterPath path(base);
    path.quadTo((base + tip) / 2 + n, tip);
    path.quadTo((base + tip) / 2 - n, base);
    fill_vertical(p, path, lighter(kLeaf, 0.3), darker(kLeaf, 0.3));
    p.setPen(QPen(darker(kLeaf, 0.4), 0.6));
    // The vein stops 70 percent of the way to the tip: from (18, 4) to (26, 6) it ends at (23.6,
    // 5.4).
    p.drawLine(base, (base * 0.3 + tip * 0.7));
}

void cherries(QPainter& p) {
    const QColor red(230, 30, 60);
    // The stems are open curves, and a brush left from earlier drawing would fill them.
    p.setBrush(Qt::NoBrush);
    QPen stem(kStem, 1.4, Qt::SolidLine, Qt::RoundCap);
    p.setPen(stem);
    QPainterPath s1(QPointF(9, 18));
    // Both stems end at (18, 4), where the leaf is attached. Their lower ends lie 4 above the
    // centres of the cherries, inside the radius of 6.2, so the balls drawn later cover them.
    s1.quadTo(11, 9, 18, 4);
    QPainterPath s2(QPointF(21, 19));
    s2.quadTo(19, 10, 18, 4);
    p.drawPath(s1);
    p.drawPath(s2);
    leaf(p, QPointF(18, 4), QPointF(26, 6), 0.35);
    for (QPointF c : {QPointF(9, 22), QPointF(21, 23)}) {
        const QPainterPath ball = circle(c, 6.2);
        fill_lit(p, ball, red, c + QPointF(-2.2, -2.2), 7.5);
        outline(p, ball, lighter(red, 0.35), 0.6);
        gloss(p, c + QPointF(-2.3, -2.3), 1.8, 1.3, 220);
    }
}

void banana(QPainter& p) {
    const QColor yellow(255, 222, 40);
    QPainterPath body(QPointF(7, 4));
    // Down the outer curve, across the blunt end on the right and back along the inner curve;
    // closing the path makes the short edge at the top, which a brown cap then covers.
    body.cubicTo(1, 16, 10, 28, 27, 23);
    body.lineTo(27.5, 19.5);
    body.cubicTo(16, 21, 9, 15, 11.5, 4.5);
    body.closeSubpath();
    fill_lit(p, body, yellow, QPointF(8, 18), 16);
    outline(p, body, darker(yellow, 0.55), 0.7);
    QPainterPath ridge(QPointF(8.5, 6));
    ridge.cubicTo(5.5, 16, 12, 23, 26, 21.5);
    p.setPen(QPen(darker(yellow, 0.25), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ridge);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 60, 20));
    p.drawEllipse(QPointF(9.3, 4.2), 1.9, 1.4);
    p.drawEllipse(QPointF(27.4, 21.5), 1.2, 1.7);
}

void grapes(QPainter& p) {
    const QColor purple(140, 70, 215);
    p.setPen(QPen(kStem, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 8.5), QPointF(14, 3.5));
    leaf(p, QPointF(15, 6.5), QPointF(24, 4), 0.4);
    // Rows of three, two and one, from top to bottom. Neighbours in a row are 7 apart but 8.2
    // across, so they overlap and the lower rows lie over the upper ones.
    const QPointF order[] = {{8, 12}, {15, 12}, {22, 12}, {11.5, 18}, {18.5, 18}, {15, 24}};
    for (QPointF c : order) {
        const double r = 4.1;
        const QPainterPath b = circle(c, r);
        fill_lit(p, b, purple, c + QPointF(-1.3, -1.3), r + 1.5);
        outline(p, b, darker(purple, 0.6), 0.6);
        gloss(p, c + QPointF(-1.4, -1.5), 1.2, 0.9, 210);
    }
}

void watermelon(QPainter& p) {
    const QPointF c(15, 10);
    QPainterPath rind;
    rind.moveTo(c + QPointF(-14, 0));
    // Starts at the left and sweeps 180 degrees counter-clockwise, through the bottom to the
    // right. The moveTo above is the arc's own starting point, so no extra line joins them.
    rind.arcTo(QRectF(c.x() - 14, c.y() - 14, 28, 28), 180, 180);
    rind.closeSubpath();
    p.fillPath(rind, QColor(40, 140, 40));
    QPainterPath pale;
    pale.moveTo(c + QPointF(-12.2, 0));
    pale.arcTo(QRectF(c.x() - 12.2, c.y() - 12.2, 24.4, 24.4), 180, 180);
    pale.closeSubpath();
    p.fillPath(pale, QColor(230, 245, 200));
    QPainterPath flesh;
    flesh.moveTo(c + QPointF(-11, 0));
    flesh.arcTo(QRectF(c.x() - 11, c.y() - 11, 22, 22), 180, 180);
    flesh.closeSubpath();
    fill_lit(p, flesh, QColor(250, 60, 80), c + QPointF(0, 2), 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 20, 20));
    for (QPointF s :
         {QPointF(9, 14), QPointF(15, 16.5), QPointF(21, 14), QPointF(12, 11.5), QPointF(18, 11.5)})
        p.drawEllipse(s, 0.9, 1.4);
    p.setPen(QPen(QColor(20, 90, 20), 0.6));
    // The outline reuses the rind path, and the dark seed brush would otherwise fill the whole
    // slice.
    p.setBrush(Qt::NoBrush);
    p.drawPath(rind);
}

void orange(QPainter& p) {
    const QColor col(255, 130, 0);
    const QPointF c(15, 17);
    const QPainterPath ball = circle(c, 11.2);
    fill_lit(p, ball, col, c + QPointF(-4, -4), 15);
    outline(p, ball, darker(col, 0.5), 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(darker(col, 0.2));
    // These spots are absolute positions, unlike the shading and gloss, which follow c; moving the
    // orange means moving them too.
    for (QPointF d :
         {QPointF(20, 20), QPointF(17, 24), QPointF(22, 15), QPointF(12, 23), QPointF(8, 18)})
        p.drawEllipse(d, 0.45, 0.45);
    gloss(p, c + QPointF(-4.5, -4), 3.5, 2.5, 190);
    p.setBrush(kStem);
    p.drawEllipse(QPointF(15, 6.2), 1.2, 1.0);
    leaf(p, QPointF(15.5, 6), QPointF(24, 2.5), 0.35);
}

void pear(QPainter& p) {
    const QColor green(185, 240, 90);
    QPainterPath body(QPointF(15, 5));
    body.cubicTo(19.5, 5, 19, 11, 21, 14);
    body.cubicTo(25, 18, 25, 28, 15, 28);
    body.cubicTo(5, 28, 5, 18, 9, 14);
    body.cubicTo(11, 11, 10.5, 5, 15, 5);
    fill_lit(p, body, green, QPointF(11, 17), 14);
    outline(p, body, darker(green, 0.55), 0.7);
    gloss(p, QPointF(11.5, 18), 2.2, 3.2, 180);
    p.setPen(QPen(kStem, 1.5, Qt::SolidLine, Qt::RoundCap));
    // Begins just inside the top of the body at y 5 and is drawn after it, so stem and fruit join
    // without a gap.
    p.drawLine(QPointF(15, 5.5), QPointF(16.5, 1.8));
    leaf(p, QPointF(16, 3.5), QPointF(23, 5.5), 0.35);
}

}  // namespace

// Values outside 0 to 4 paint the pear.
void paint_fruit(QPainter& p, int kind) {
    switch (kind) {
        case 0:
            cherries(p);
            break;
        case 1:
            banana(p);
            break;
        case 2:
            grapes(p);
            break;
        case 3:
            watermelon(p);
            break;
        case 4:
            orange(p);
            break;
        default:
            pear(p);
            break;
    }
}

}  // namespace art
