// StatsWindow: the Statistics window: totals, the bests of each start level, the chart of scores.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QString>
#include <vector>

#include "stats/game_record.h"

class QLabel;

namespace kolpin {

// The chart of the last games' scores, oldest on the left, with the best score and the Hall of
// Fame's lowest entry marked by lines across it. Drawn with the painter at any size: its bars
// and lines fall on whole device pixels, so it stays sharp at every zoom.
class ScoreChart : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(ScoreChart)

  public:
    ScoreChart(std::vector<int64_t> scores, int64_t best, int64_t hall_lowest,
               QWidget* parent = nullptr);

    // The scores on the chart's height: its top is at least the highest mark.
    int64_t top_score() const { return top_; }
    // What the accessibility bus reads of it: every score, oldest first, and both marks.
    QString description() const;

    static const QColor bar_colour;
    static const QColor best_colour;
    static const QColor hall_colour;
    static const QColor background;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<int64_t> scores_;
    int64_t best_;
    int64_t hall_lowest_;
    int64_t top_;
};

class StatsWindow : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(StatsWindow)

  public:
    // record_path: where the record lives, told at the window's foot.
    StatsWindow(const RecordSummary& summary, int64_t hall_lowest, const QString& record_path,
                QWidget* parent = nullptr);

    ScoreChart* chart() const { return chart_; }

    // A time played in hours and minutes, as the window shows it.
    static QString played_time(int64_t seconds);

  private:
    ScoreChart* chart_ = nullptr;
};

}  // namespace kolpin
