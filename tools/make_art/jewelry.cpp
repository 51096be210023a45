// The "Jewelry" set: ruby heart, topaz triangle, sapphire square, emerald, amethyst drop, pearl.
// The gems are cut in facets, each facet a shade of the stone's colour, with a white glint.
#include <QList>
#include <QRadialGradient>

#include "paint_kit.h"
#include "tiles.h"

namespace art {
namespace {

// Facets: a polygon and how much lighter (+) or darker (-) than the stone it is.
struct Facet {
    // Corners in cell units, listed in order around the facet. gem() joins the last corner to the
    // first, so the first is not repeated.
    QList<QPointF> points;
    double shade;
};

// Paints the facets in list order, each a flat fill with a thin light seam, so a later facet
// covers an earlier one where they overlap. The rim goes on last, over the outer ends of the
// seams.
void gem(QPainter& p, const QList<Facet>& facets, const QPainterPath& rim, const QColor& stone) {
    for (const Facet& f : facets) {
        QPainterPath path;
        path.addPolygon(QPolygonF(f.points));
        path.closeSubpath();
        // darker() takes a positive amount, so the sign is dropped here: shade -0.4 on the
        // sapphire's (25, 75, 225) gives (15, 45, 135). Shade 0 leaves the stone's colour
        // unchanged.
        const QColor c = f.shade >= 0 ? lighter(stone, f.shade) : darker(stone, -f.shade);
        p.fillPath(path, c);
        p.strokePath(path, QPen(lighter(stone, 0.25), 0.35));
    }
    outline(p, rim, lighter(stone, 0.45), 0.8);
}

// A turn of 0 puts the four points up, right, down and left. The painter is left with no pen and a
// white brush.
void glint(QPainter& p, QPointF at, double size) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(regular_star(at, 4, size, size * 0.22, 0));
}

void ruby_heart(QPainter& p) {
    const QColor red(225, 20, 50);
    const QPointF top(15, 9), bottom(15, 27), l(3, 11), r(27, 11), lt(8.5, 4), rt(21.5, 4);
    // Neighbouring facets share these named points, so moving one reshapes every facet that uses
    // it without opening a gap between them. The left and right ones mirror each other about x =
    // 15.
    const QPointF in_l(9.5, 11.5), in_r(20.5, 11.5), in_b(15, 19);
    QPainterPath rim;
    rim.addPolygon(QPolygonF({bottom, l, QPointF(3.5, 7), lt, QPointF(12, 4.5), top,
                              QPointF(18, 4.5), rt, QPointF(26.5, 7), r}));
    rim.closeSubpath();
    gem(p,
        {{{l, QPointF(3.5, 7), lt, in_l}, 0.45},
         {{lt, QPointF(12, 4.5), top, in_l}, 0.3},
         {{top, QPointF(18, 4.5), rt, in_r}, 0.15},
         {{rt, QPointF(26.5, 7), r, in_r}, -0.1},
         {{in_l, top, in_r, in_b}, 0.0},
         {{l, in_l, in_b, bottom}, 0.05},
         {{r, in_r, in_b, bottom}, -0.35}},
        rim, red);
    glint(p, QPointF(9, 8), 3.5);
}

void topaz_triangle(QPainter& p) {
    const QColor yellow(255, 200, 20);
    const QPointF a(15, 3), b(28, 26), c(2, 26);
    const QPointF ia(15, 11), ib(21, 22), ic(9, 22);
    QPainterPath rim;
    rim.addPolygon(QPolygonF({a, b, c}));
    rim.closeSubpath();
    gem(p,
        {{{a, ia, ic, c}, 0.4},
         {{a, b, ib, ia}, -0.05},
         {{c, ic, ib, b}, -0.3},
         {{ia, ib, ic}, 0.15}},
        rim, yellow);
    glint(p, QPointF(11, 14), 3.2);
}

void sapphire_square(QPainter& p) {
    const QColor blue(25, 75, 225);
    const QPointF a(3.5, 3.5), b(26.5, 3.5), c(26.5, 26.5), d(3.5, 26.5);
    // Each inner corner lies 6.5 units in from two sides (3.5 + 6.5 = 10, 26.5 - 6.5 = 20), so the
    // four side facets are equal trapezoids.
    const QPointF ia(10, 10), ib(20, 10), ic(20, 20), id(10, 20);
    QPainterPath rim;
    rim.addPolygon(QPolygonF({a, b, c, d}));
    rim.closeSubpath();
    gem(p,
        {{{a, b, ib, ia}, 0.45},
         {{b, c, ic, ib}, -0.1},
         {{c, d, id, ic}, -0.4},
         {{d, a, ia, id}, 0.2},
         {{ia, ib, ic, id}, 0.1}},
        rim, blue);
    glint(p, QPointF(8, 8), 3.5);
}

void emerald(QPainter& p) {
    const QColor green(20, 190, 90);
    // A tall step cut: an octagon with a rectangular table.
    const QList<QPointF> o = {{10, 2},  {20, 2},  {24.5, 6.5}, {24.5, 23.5},
                              {20, 28}, {10, 28}, {5.5, 23.5}, {5.5, 6.5}};
    // Both lists run clockwise from the top left. The facets pick corners from them by index, so a
    // changed order or start would twist the facets.
    const QList<QPointF> t = {{11.5, 7.5}, {18.5, 7.5}, {18.5, 22.5}, {11.5, 22.5}};
    QPainterPath rim;
    rim.addPolygon(QPolygonF(o));
    rim.closeSubpath();
    gem(p,
        {{{o[0], o[1], t[1], t[0]}, 0.4},
         {{o[1], o[2], o[3], t[2], t[1]}, -0.05},
         {{o[3], o[4], o[5], t[3], t[2]}, -0.35},
         {{o[5], o[6], o[7], o[0], t[0], t[3]}, 0.25},
         {{t[0], t[1], t[2], t[3]}, 0.08}},
        rim, green);
    glint(p, QPointF(9.5, 6.5), 3.2);
}

void amethyst(QPainter& p) {
    const QColor violet(200, 130, 255);
    // A pear cut: a drop with its point up, faceted around an oval table.
    const QList<QPointF> o = {{15, 2},  {19.5, 8},   {24, 15}, {23.5, 22.5},
                              {15, 28}, {6.5, 22.5}, {6, 15},  {10.5, 8}};
    const QList<QPointF> t = {{15, 9}, {19, 16}, {15, 23}, {11, 16}};
    QPainterPath rim(QPointF(15, 2));
    rim.cubicTo(18, 7, 25, 11, 25, 18.5);
    rim.cubicTo(25, 24.5, 20.5, 28, 15, 28);
    rim.cubicTo(9.5, 28, 5, 24.5, 5, 18.5);
    rim.cubicTo(5, 11, 12, 7, 15, 2);
    p.save();
    // The last three facets reach out to the cell's corners to fill the slivers between the
    // straight-sided octagon and the curved rim, such as x = 24 to 25 on the right. The clip cuts
    // them off at the rim; without it they would cover the black background.
    p.setClipPath(rim);
    gem(p,
        {{{o[0], o[1], t[1], t[0]}, 0.2},
         {{o[1], o[2], o[3], t[1]}, -0.1},
         {{o[3], o[4], t[2], t[1]}, -0.3},
         {{o[4], o[5], t[3], t[2]}, -0.1},
         {{o[5], o[6], o[7], t[3]}, 0.3},
         {{o[7], o[0], t[0], t[3]}, 0.45},
         {{t[0], t[1], t[2], t[3]}, 0.1},
         {{o[1], QPointF(30, 0), QPointF(30, 30), o[3], o[2]}, -0.1},
         {{o[3], QPointF(30, 30), QPointF(0, 30), o[5], o[4]}, -0.2},
         {{o[5], QPointF(0, 30), QPointF(0, 0), o[7], o[6]}, 0.3}},
        rim, violet);
    p.restore();
    // The clip took away the outer half of the rim line that gem() drew, so the line is stroked
    // again at full width after the restore.
    outline(p, rim, lighter(violet, 0.45), 0.8);
    glint(p, QPointF(11, 14), 3.2);
}

void pearl(QPainter& p) {
    const QPointF c(15, 15);
    const QPainterPath ball = circle(c, 11.5);
    // The centre of the shading is (11, 10.5), up and left of the ball's. The ball's far edge is
    // about 17.5 units from it, past the radius of 16, so the lower right edge keeps the last
    // colour.
    QRadialGradient g(c + QPointF(-4, -4.5), 16);
    g.setColorAt(0.0, QColor(255, 255, 255));
    g.setColorAt(0.45, QColor(235, 230, 240));
    g.setColorAt(0.8, QColor(200, 190, 215));
    g.setColorAt(1.0, QColor(150, 160, 200));
    p.fillPath(ball, g);
    outline(p, ball, QColor(250, 235, 245), 0.6);
    gloss(p, c + QPointF(-4, -4.5), 3.5, 2.6, 255);
    gloss(p, c + QPointF(5, 6), 3, 2, 70);
}

}  // namespace

// Kind 5 and every value outside 0 to 4 give the pearl. The painters may change the pen and brush,
// which is why render_logo() saves and restores the painter around each call.
void paint_jewelry(QPainter& p, int kind) {
    switch (kind) {
        case 0:
            ruby_heart(p);
            break;
        case 1:
            topaz_triangle(p);
            break;
        case 2:
            sapphire_square(p);
            break;
        case 3:
            emerald(p);
            break;
        case 4:
            amethyst(p);
            break;
        default:
            pearl(p);
            break;
    }
}

}  // namespace art
