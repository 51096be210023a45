// Small drawing helpers shared by the tile painters: shaded fills, gloss, outlines.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <initializer_list>

namespace art {

// Every cell is painted in a 30 x 30 unit space (the game's cell size).
constexpr double kCell = 30.0;

QColor mix(const QColor& a, const QColor& b, double t);
QColor lighter(const QColor& c, double t);  // towards white by t (0..1)
QColor darker(const QColor& c, double t);   // towards black by t (0..1)
QColor with_alpha(const QColor& c, int alpha);

// A round body lit from the upper left: light spot, body colour, dark edge.
void fill_lit(QPainter& p, const QPainterPath& shape, const QColor& base, QPointF light_at,
              double radius);
// A vertical light-to-dark fill over the shape's bounds.
void fill_vertical(QPainter& p, const QPainterPath& shape, const QColor& top, const QColor& bottom);
// A soft white highlight ellipse.
void gloss(QPainter& p, QPointF centre, double rx, double ry, int alpha = 150);
void outline(QPainter& p, const QPainterPath& shape, const QColor& c, double width);

QPainterPath circle(QPointF c, double r);
QPainterPath ellipse(QPointF c, double rx, double ry);
QPainterPath polygon(std::initializer_list<QPointF> points);
QPainterPath regular_star(QPointF c, int points, double outer, double inner, double turn_deg);

}  // namespace art
