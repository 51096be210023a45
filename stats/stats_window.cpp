// The Statistics window's figures, each a label read by its caption, and the chart it draws.
#include "stats/stats_window.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace kolpin {

// Shows a RecordSummary as labels and a painted chart, all built once in the StatsWindow
// constructor; nothing here refreshes them later. ScoreChart fixes its scale when it is made, from
// the scores and both marks, and works out its margins, bars and lines anew at each paint from the
// widget's size and font. Bars and marks go through the same mapping from score to pixel row, so
// they can be compared by eye. Accessible names and descriptions carry the same figures as text.
const QColor ScoreChart::bar_colour(0, 200, 0);
const QColor ScoreChart::best_colour(255, 255, 0);
const QColor ScoreChart::hall_colour(0, 255, 255);
const QColor ScoreChart::background(0, 0, 0);

namespace {

// The chart's top: the highest mark rounded up to 1, 2 or 5 times a power of ten, so that its
// scale reads as round numbers.
int64_t round_top(int64_t highest) {
    // After the loop, step is the largest power of ten not above highest, which must be at least
    // 1. For 3400 it is 1000: 1000 and 2000 are too low, so the top is 5000; 7200 goes on to
    // 10000. The factor 10 fits any value the loop leaves. step * 10 stays inside 64 bits while
    // highest is below 10^18, far above record_most_count.
    int64_t step = 1;
    while (step * 10 <= highest) {
        step *= 10;
    }
    for (const int64_t factor : {1, 2, 5, 10}) {
        if (step * factor >= highest) {
            return step * factor;
        }
    }
    return step * 10;
}

QString number(int64_t value) {
    return QLocale().toString(qlonglong(value));
}

// A figure: a caption and its value, side by side, read together.
QLabel* add_figure(QGridLayout* grid, int row, int column, const QString& caption,
                   const QString& value, const char* name) {
    auto* caption_label = new QLabel(caption);
    auto* value_label = new QLabel(value);
    value_label->setObjectName(QString::fromLatin1(name));
    value_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The value alone reads as a whole, such as "Games: 12", without the caption label beside it.
    value_label->setAccessibleName(caption + QLatin1Char(' ') + value);
    grid->addWidget(caption_label, row, column);
    grid->addWidget(value_label, row, column + 1);
    return value_label;
}

}  // namespace

ScoreChart::ScoreChart(std::vector<int64_t> scores, int64_t best, int64_t hall_lowest,
                       QWidget* parent)
    : QWidget(parent), scores_(std::move(scores)), best_(best), hall_lowest_(hall_lowest) {
    setObjectName(QStringLiteral("Score_Chart"));
    // The 1 keeps top_ above zero when there are no scores and no marks; paintEvent divides by it.
    int64_t highest = std::max<int64_t>({best_, hall_lowest_, 1});
    for (const int64_t score : scores_) {
        highest = std::max(highest, score);
    }
    top_ = round_top(highest);
    setMinimumSize(320, 160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // StatsWindow shows this name as the chart's caption too, so a change here changes both.
    setAccessibleName(scores_.empty()
                          ? tr("Scores of the last games")
                          : tr("Scores of the last %n games", nullptr, int(scores_.size())));
    setAccessibleDescription(description());
}

// Tells both marks even when they are 0, although paintEvent draws no line for those.
QString ScoreChart::description() const {
    QStringList scores;
    for (const int64_t score : scores_) {
        scores << number(score);
    }
    return tr("Oldest first: %1. Best score: %2. Lowest score in the Hall of Fame: %3.")
        .arg(scores.join(QStringLiteral(", ")), number(best_), number(hall_lowest_));
}

void ScoreChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Without antialiasing every rectangle and line covers whole device pixels: sharp at
    // 100 %, 150 %, 200 % and on the whole screen alike.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect(), background);

    const QFontMetrics metrics(font());
    // The left margin fits the widest scale label, the top one. The top margin is a little over
    // half a line of text, as that label is centred on the plot's upper edge and would be cut off
    // without it.
    const int left = metrics.horizontalAdvance(number(top_)) + 8;
    const int top = metrics.height() / 2 + 2;
    // Leaves room for the foot captions. With text 16 pixels high in a widget of 160, the plot
    // ends at row 138 and the foot takes rows 141 to 158.
    const int bottom = height() - metrics.height() - 6;
    const int right = width() - 4;
    const QRect plot(QPoint(left, top), QPoint(right, bottom));
    // Score 0 falls on the axis and top_ one pixel above the plot, since a QRect's bottom is its
    // top plus its height minus 1. With top_ 5000 and a plot 200 pixels high, 2500 lies 100 pixels
    // above the axis.
    const auto y_of = [&](int64_t score) {
        return plot.bottom() - int(double(score) / double(top_) * plot.height());
    };

    painter.setPen(QColor(160, 160, 160));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawText(QRect(0, plot.top() - top, left - 4, 2 * top),
                     Qt::AlignRight | Qt::AlignVCenter, number(top_));
    painter.drawText(QRect(0, plot.bottom() - top, left - 4, 2 * top),
                     Qt::AlignRight | Qt::AlignVCenter, number(0));
    const QRect foot(plot.left(), plot.bottom() + 3, plot.width(), metrics.height() + 2);
    painter.drawText(foot, Qt::AlignLeft | Qt::AlignTop, tr("oldest"));
    painter.drawText(foot, Qt::AlignRight | Qt::AlignTop, tr("latest"));

    // Bars of equal width from the left, as many as a hundred; each leaves a gap beside it
    // once there is room for one.
    const int n = int(scores_.size());
    if (n > 0) {
        // The width is shared among at least ten slots, so three games fill three tenths of the
        // plot and not all of it. The one pixel taken off is the column of the vertical axis.
        const double slot = double(plot.width() - 1) / std::max(n, 10);
        for (int i = 0; i < n; ++i) {
            // Both edges are computed from the index, not by adding up widths, so rounding does
            // not pile up and each bar starts where the slot before it ends. With a slot of 2.5
            // the edges are 0, 2, 5, 7, 10: bars of two and three pixels, too narrow for a gap.
            // With a slot of 5, four pixels are filled and one is left free.
            const int x0 = plot.left() + 1 + int(i * slot);
            const int x1 = plot.left() + 1 + int((i + 1) * slot);
            const int gap = x1 - x0 >= 4 ? 1 : 0;
            // A game without a point still shows, as a bar two pixels high.
            const int y = std::min(y_of(scores_[size_t(i)]), plot.bottom() - 2);
            painter.fillRect(QRect(QPoint(x0, y), QPoint(x1 - 1 - gap, plot.bottom() - 1)),
                             bar_colour);
        }
    }

    // Draws a line across the plot at a score, with its caption at the right end, above or below
    // the line. The pen width 0 is Qt's cosmetic pen, one pixel wide at any scale.
    const auto mark = [&](int64_t score, const QColor& colour, Qt::PenStyle style,
                          const QString& caption, bool above) {
        const int y = y_of(score);
        painter.setPen(QPen(colour, 0, style));
        painter.drawLine(plot.left() + 1, y, plot.right(), y);
        const QRect place = above
                                ? QRect(plot.left() + 4, y - metrics.height() - 1, plot.width() - 8,
                                        metrics.height())
                                : QRect(plot.left() + 4, y + 2, plot.width() - 8, metrics.height());
        // On a backing of the chart's black, so a bar behind it does not hide it.
        const int width = metrics.horizontalAdvance(caption) + 6;
        painter.fillRect(QRect(place.right() - width + 3, place.top(), width, place.height()),
                         background);
        painter.drawText(place, Qt::AlignRight | Qt::AlignVCenter, caption);
    };
    // Drawn before the best score, whose line and caption therefore lie on top where they meet.
    // When the best is higher, its caption goes above its line and this one below its own, which
    // keeps them apart. A mark of 0 is left out.
    if (hall_lowest_ > 0) {
        mark(hall_lowest_, hall_colour, Qt::DashLine,
             tr("Hall of Fame, lowest: %1").arg(number(hall_lowest_)), hall_lowest_ >= best_);
    }
    if (best_ > 0) {
        mark(best_, best_colour, Qt::SolidLine, tr("Best: %1").arg(number(best_)),
             best_ > hall_lowest_ || y_of(best_) - metrics.height() > plot.top());
    }
    // The axes are already drawn, and the Hall of Fame's mark may be too, as it does not depend on
    // recorded games.
    if (n == 0) {
        painter.setPen(QColor(200, 200, 200));
        painter.drawText(plot, Qt::AlignCenter, tr("No game has been recorded yet."));
    }
}

// Below an hour the seconds are shown: 65 gives "1 min 05 s" and 3599 gives "59 min 59 s". From
// 3600 on they are dropped, not rounded: 7384 is 123 whole minutes, shown as "2 h 03 min".
QString StatsWindow::played_time(int64_t seconds) {
    const int64_t minutes = seconds / 60;
    if (minutes < 60) {
        return tr("%1 min %2 s").arg(minutes).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    }
    return tr("%1 h %2 min").arg(number(minutes / 60)).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

StatsWindow::StatsWindow(const RecordSummary& summary, int64_t hall_lowest,
                         const QString& record_path, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("Stats_Window"));
    setWindowTitle(tr("Statistics"));
    // It may be maximised: the chart grows with it and stays sharp.
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    auto* layout = new QVBoxLayout(this);

    // This grid and its labels are made without a parent; they get one when the grid is added to
    // the window's layout, and are then deleted with the window.
    auto* totals = new QGridLayout;
    add_figure(totals, 0, 0, tr("Games:"), number(summary.games), "Games_Value");
    add_figure(totals, 0, 2, tr("Time played:"), played_time(summary.seconds), "Time_Value");
    add_figure(totals, 1, 0, tr("Tiles removed:"), number(summary.tiles), "Tiles_Value");
    add_figure(totals, 1, 2, tr("Pieces landed:"), number(summary.pieces), "Pieces_Value");
    add_figure(totals, 2, 0, tr("Stage-clear sweeps:"), number(summary.sweeps), "Sweeps_Value");
    add_figure(totals, 2, 2, tr("Best score:"), number(summary.best_score), "Best_Value");
    totals->setColumnMinimumWidth(1, 60);
    totals->setColumnMinimumWidth(2, 140);
    totals->setHorizontalSpacing(12);
    layout->addLayout(totals);

    auto* bests_caption = new QLabel(tr("Personal bests by start level"));
    QFont bold = bests_caption->font();
    bold.setBold(true);
    bests_caption->setFont(bold);
    layout->addWidget(bests_caption);
    auto* bests = new QGridLayout;
    bests->setObjectName(QStringLiteral("Bests_Table"));
    // The column order here must match values below, and both must have the six entries the loops
    // count to. The heads are used again in each cell's accessible name.
    const QString heads[] = {tr("Start level"), tr("Games"),         tr("Score"),
                             tr("Stage"),       tr("Longest chain"), tr("Biggest wave")};
    for (int column = 0; column < 6; ++column) {
        auto* head = new QLabel(heads[column]);
        head->setAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                       : Qt::AlignRight | Qt::AlignVCenter);
        bests->addWidget(head, 0, column);
    }
    // Row 0 holds the heads.
    int row = 1;
    for (const LevelBests& level : summary.levels) {
        const QString level_name = tr("Level %1").arg(level.start_level);
        const QString values[] = {
            level_name,          number(level.games),         number(level.score),
            number(level.stage), number(level.longest_chain), number(level.biggest_wave)};
        for (int column = 0; column < 6; ++column) {
            auto* cell = new QLabel(values[column]);
            // The stage of level 2 is Best_2_3. The names stay distinct because the summary has
            // one entry for each start level.
            cell->setObjectName(QStringLiteral("Best_%1_%2").arg(level.start_level).arg(column));
            cell->setAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                           : Qt::AlignRight | Qt::AlignVCenter);
            // Read with its level and its column: "Level 2, Score: 1,200".
            cell->setAccessibleName(column == 0
                                        ? level_name
                                        : level_name + QStringLiteral(", ") + heads[column] +
                                              QStringLiteral(": ") + values[column]);
            bests->addWidget(cell, row, column);
        }
        ++row;
    }
    // Without levels row 1 is free, and the sentence spans all six columns.
    if (summary.levels.empty()) {
        bests->addWidget(new QLabel(tr("No game has been recorded yet.")), 1, 0, 1, 6);
    }
    bests->setHorizontalSpacing(14);
    layout->addLayout(bests);

    chart_ = new ScoreChart(summary.last_scores, summary.best_score, hall_lowest, this);
    auto* chart_caption = new QLabel(chart_->accessibleName());
    chart_caption->setFont(bold);
    layout->addWidget(chart_caption);
    // The only entry with a stretch factor, so the chart takes the extra height when the window
    // grows.
    layout->addWidget(chart_, 1);

    auto* place = new QLabel(tr("The record is kept in %1").arg(record_path));
    place->setObjectName(QStringLiteral("Record_Place"));
    place->setWordWrap(true);
    place->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(place);

    auto* close = new QPushButton(tr("Close"));
    close->setObjectName(QStringLiteral("Stats_Close"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // The stretch comes first and pushes the button to the right edge.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    resize(560, 520);
}

}  // namespace kolpin
