// A small stroke alphabet: each capital is a few polylines on a 4 x 6 grid.
#include "letters.h"

#include <QHash>
#include <QList>
#include <QPointF>

namespace art {
namespace {

// One capital in grid units, with y growing downwards: 0 is the top of the letter and 6 its foot.
// stroke_text() scales these numbers, so they hold for any text height.
struct Glyph {
    double width;
    // Each inner list is one line drawn without lifting the pen. It needs at least one point,
    // because stroke_text() reads the first without a check.
    QList<QList<QPointF>> strokes;
};

// The table is built on the first call and shared afterwards. It has no D, H, M, Q, X or Z, so a
// picture set name with one of these would show a blank there until its strokes are added.
const QHash<QChar, Glyph>& glyphs() {
    static const QHash<QChar, Glyph> table = {
        {'A', {4, {{{0, 6}, {0, 2}, {2, 0}, {4, 2}, {4, 6}}, {{0, 3.6}, {4, 3.6}}}}},
        {'B',
         {4,
          {{{0, 0}, {0, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}, {0, 3}},
           {{0, 0}, {2.8, 0}, {3.8, 1}, {3.8, 2}, {2.8, 3}}}}},
        {'C', {4, {{{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 5}, {1, 6}, {3, 6}, {4, 5}}}}},
        {'E', {3.6, {{{3.6, 0}, {0, 0}, {0, 6}, {3.6, 6}}, {{0, 3}, {2.8, 3}}}}},
        {'F', {3.6, {{{3.6, 0}, {0, 0}, {0, 6}}, {{0, 3}, {2.8, 3}}}}},
        {'G',
         {4,
          {{{4, 1},
            {3, 0},
            {1, 0},
            {0, 1},
            {0, 5},
            {1, 6},
            {3, 6},
            {4, 5},
            {4, 3.4},
            {2.4, 3.4}}}}},
        {'I', {2, {{{1, 0}, {1, 6}}, {{0, 0}, {2, 0}}, {{0, 6}, {2, 6}}}}},
        {'J', {4, {{{4, 0}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}}}},
        {'K', {4, {{{0, 0}, {0, 6}}, {{4, 0}, {0, 3.6}}, {{1.4, 2.4}, {4, 6}}}}},
        {'L', {3.6, {{{0, 0}, {0, 6}, {3.6, 6}}}}},
        {'N', {4, {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}}}},
        {'O', {4, {{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}}}},
        {'P', {4, {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {0, 3}}}}},
        {'R', {4, {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {0, 3}}, {{2.2, 3}, {4, 6}}}}},
        {'S',
         {4,
          {{{4, 1},
            {3, 0},
            {1, 0},
            {0, 1},
            {0, 2},
            {1, 3},
            {3, 3},
            {4, 4},
            {4, 5},
            {3, 6},
            {1, 6},
            {0, 5}}}}},
        {'T', {4, {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}}}},
        {'U', {4, {{{0, 0}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 0}}}}},
        {'V', {4, {{{0, 0}, {2, 6}, {4, 0}}}}},
        {'W', {5, {{{0, 0}, {1.2, 6}, {2.5, 2}, {3.8, 6}, {5, 0}}}}},
        {'Y', {4, {{{0, 0}, {2, 3}, {4, 0}}, {{2, 3}, {2, 6}}}}},
    };
    return table;
}

}  // namespace

QPainterPath stroke_text(const QString& text, double height, double* advance) {
    const double unit = height / 6.0;
    const double gap = 1.6;
    QPainterPath path;
    // The pen position stays in grid units and is scaled only when points are added to the path.
    double x = 0;
    for (QChar ch : text.toUpper()) {
        const auto it = glyphs().constFind(ch);
        if (it == glyphs().constEnd()) {
            // A space or unknown character moves on by 3 + 1.6 = 4.6 units and draws nothing.
            x += 3 + gap;
            continue;
        }
        for (const QList<QPointF>& stroke : it->strokes) {
            path.moveTo((stroke.first() + QPointF(x, 0)) * unit);
            for (qsizetype i = 1; i < stroke.size(); ++i)
                path.lineTo((stroke[i] + QPointF(x, 0)) * unit);
        }
        x += it->width + gap;
    }
    // The gap after the last character is not part of the width. "IT" at height 12 has unit 2 and
    // x = 3.6 + 5.6 = 9.2, so the width is (9.2 - 1.6) * 2 = 15.2. Empty text gives 0.
    if (advance != nullptr)
        *advance = (x > 0 ? x - gap : 0) * unit;
    return path;
}

}  // namespace art
