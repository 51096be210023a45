// The Statistics window from a fixture record: its figures, its chart at 100 % and 200 % (sharp,
// its marks where the scores put them), what the accessibility bus reads, and German.
#include "stats/stats_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>

#include "app/language.h"
#include "stats/game_record.h"

namespace kolpin::test {
namespace {

// Ten games at two start levels, the last first among them, and one folded line.
GameRecord fixture_record() {
    const char* text =
        "when,games,start_level,picture_set,rolling,end,score,stage,tiles,pieces,longest_chain,"
        "biggest_wave,sweeps,sweep_tiles,seconds\n"
        "folded,40,1,,,,3000,4,2000,3000,4,8,30,300,36000\n"
        "2027-01-01T10:00:00+0100,1,1,1,yes,lost,1200,2,120,60,2,6,1,8,300\n"
        "2027-01-01T10:10:00+0100,1,1,1,yes,lost,800,1,80,50,3,4,0,0,240\n"
        "2027-01-01T10:20:00+0100,1,1,2,no,lost,2400,3,200,90,2,7,2,15,600\n"
        "2027-01-01T10:30:00+0100,1,3,1,yes,lost,4100,4,300,120,5,9,3,20,900\n"
        "2027-01-01T10:40:00+0100,1,3,1,yes,ended,600,1,60,30,1,3,0,0,120\n"
        "2027-01-01T10:50:00+0100,1,1,1,yes,lost,1500,2,140,70,2,5,1,6,360\n"
        "2027-01-01T11:00:00+0100,1,1,1,yes,lost,90,1,3,8,1,3,0,0,40\n"
        "2027-01-01T11:10:00+0100,1,3,1,yes,lost,3300,3,260,110,3,6,2,14,800\n"
        "2027-01-01T11:20:00+0100,1,1,1,yes,lost,2000,2,180,80,2,6,1,9,500\n"
        "2027-01-01T11:30:00+0100,1,1,1,yes,lost,2700,3,220,100,4,6,2,12,640\n";
    return GameRecord::parse(text);
}

QString value(const QWidget& window, const char* name) {
    const auto* label = window.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("(missing)");
}

// The window drawn at a device pixel ratio, as a screen at that zoom shows it.
QImage picture(QWidget& window, double ratio) {
    QImage image(window.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    window.render(&image);
    return image;
}

// Saved where the docs' pictures are made, when asked; otherwise into the test's own folder.
void keep_picture(const QImage& image, const QString& name) {
    const QString folder = qEnvironmentVariable("KOLPIN_DOCS_PICTURES", QDir::tempPath());
    image.save(folder + QLatin1Char('/') + name);
}

class StatsWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { speak(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { speak(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // The player's language and the numbers of their country, as a desktop of theirs gives.
    static bool speak(const QLocale& locale) {
        QLocale::setDefault(locale);
        return use_language(locale);
    }
};

TEST_F(StatsWindowTest, ShowsTheRecordsFigures) {
    const RecordSummary summary = RecordSummary::of(fixture_record());
    StatsWindow window(summary, 1000, QStringLiteral("/home/player/.local/share/kolpin/games.csv"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Statistics"));
    EXPECT_EQ(value(window, "Games_Value"), QStringLiteral("50"));
    // 36000 + 4500 seconds: 11 h 15 min.
    EXPECT_EQ(value(window, "Time_Value"), QStringLiteral("11 h 15 min"));
    EXPECT_EQ(value(window, "Tiles_Value"), QStringLiteral("3,563"));
    EXPECT_EQ(value(window, "Best_Value"), QStringLiteral("4,100"));
    // Level 1: 40 folded games and 7; level 3: 3.
    EXPECT_EQ(value(window, "Best_1_1"), QStringLiteral("47"));
    EXPECT_EQ(value(window, "Best_1_2"), QStringLiteral("3,000"));
    EXPECT_EQ(value(window, "Best_1_3"), QStringLiteral("4"));
    EXPECT_EQ(value(window, "Best_1_4"), QStringLiteral("4"));
    EXPECT_EQ(value(window, "Best_1_5"), QStringLiteral("8"));
    EXPECT_EQ(value(window, "Best_3_2"), QStringLiteral("4,100"));
    EXPECT_EQ(value(window, "Best_3_4"), QStringLiteral("5"));
    EXPECT_EQ(value(window, "Best_2_2"), QStringLiteral("(missing)")) << "level 2 was never played";
    EXPECT_TRUE(value(window, "Record_Place").contains(QStringLiteral("/kolpin/games.csv")));

    // Each figure reads with its caption; the chart reads every score, oldest first.
    const auto* games = window.findChild<QLabel*>(QStringLiteral("Games_Value"));
    EXPECT_EQ(games->accessibleName(), QStringLiteral("Games: 50"));
    const auto* best = window.findChild<QLabel*>(QStringLiteral("Best_3_4"));
    EXPECT_EQ(best->accessibleName(), QStringLiteral("Level 3, Longest chain: 5"));
    EXPECT_EQ(window.chart()->accessibleName(), QStringLiteral("Scores of the last 10 games"));
    EXPECT_EQ(window.chart()->accessibleDescription(),
              QStringLiteral("Oldest first: 1,200, 800, 2,400, 4,100, 600, 1,500, 90, 3,300, "
                             "2,000, 2,700. Best score: 4,100. Lowest score in the Hall of Fame: "
                             "1,000."));
}

// Down a column of the chart's plot, the rows of one colour: where a mark's line crosses it.
std::vector<int> rows_of(const QImage& image, int x, const QColor& colour) {
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(x, y) == colour) {
            rows.push_back(y);
        }
    }
    return rows;
}

// A zoom and the window's size: 100 %, 150 % and 200 % at its own size, and the whole of a
// 1920 x 1080 screen.
struct Zoom {
    double ratio;
    QSize size;
};
class ChartAtZoom : public ::testing::TestWithParam<Zoom> {};

// The marks are lines of whole device pixels at their scores' heights, and each bar's top
// stands where its score puts it: nothing is blurred into half-covered pixels.
TEST_P(ChartAtZoom, MarksAndBarsAreSharpAndInPlace) {
    const double ratio = GetParam().ratio;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    use_language(QLocale(QLocale::English));
    const RecordSummary summary = RecordSummary::of(fixture_record());
    StatsWindow window(summary, 1000, QStringLiteral("/tmp/games.csv"));
    window.resize(GetParam().size);
    window.ensurePolished();
    window.show();
    QApplication::processEvents();
    const QImage whole = picture(window, ratio);
    if (GetParam().size == QSize(560, 520)) {
        keep_picture(whole, QStringLiteral("statistics-%1.png").arg(int(ratio * 100)));
    }

    ScoreChart* chart = window.chart();
    EXPECT_EQ(chart->top_score(), 5000);
    QImage image(chart->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    chart->render(&image);

    // A column just right of the axis, left of every caption: only the marks' lines cross it.
    const int x = int(chart->width() * 0.15 * ratio);
    const std::vector<int> best = rows_of(image, x, ScoreChart::best_colour);
    ASSERT_FALSE(best.empty());
    EXPECT_EQ(best.size(), 1u) << "one device pixel of the best score's line";
    // Every device pixel of the column is black, a bar's green, a mark's colour or the axis.
    int other = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QColor c = image.pixelColor(x, y);
        if (c != ScoreChart::background && c != ScoreChart::bar_colour &&
            c != ScoreChart::best_colour && c != ScoreChart::hall_colour &&
            c != QColor(160, 160, 160)) {
            ++other;
        }
    }
    EXPECT_EQ(other, 0) << "a pixel of a blurred edge";
    // The best score (4,100 of 5,000) stands higher than the Hall of Fame's 1,000, in the
    // ratio of the scores to the plot's height.
    const std::vector<int> hall = rows_of(image, x + int(2 * ratio), ScoreChart::hall_colour);
    std::vector<int> hall_here = rows_of(image, x, ScoreChart::hall_colour);
    hall_here.insert(hall_here.end(), hall.begin(), hall.end());
    ASSERT_FALSE(hall_here.empty()) << "the Hall of Fame's dashed line";
    std::vector<int> green;
    for (int xx = 0; xx < image.width(); ++xx) {
        if (!rows_of(image, xx, ScoreChart::bar_colour).empty()) {
            green.push_back(xx);
        }
    }
    ASSERT_FALSE(green.empty());
    // Ten bars, oldest left: the fourth (4,100) is the tallest, the seventh (90) the lowest.
    const int first = green.front();
    const int last = green.back();
    const auto top_of_bar = [&](int i) {
        const int xx = first + (last - first + 1) * (2 * i + 1) / 20;
        const std::vector<int> rows = rows_of(image, xx, ScoreChart::bar_colour);
        return rows.empty() ? image.height() : rows.front();
    };
    int tallest = 0;
    int lowest = 0;
    for (int i = 1; i < 10; ++i) {
        if (top_of_bar(i) < top_of_bar(tallest))
            tallest = i;
        if (top_of_bar(i) > top_of_bar(lowest))
            lowest = i;
    }
    EXPECT_EQ(tallest, 3);
    EXPECT_EQ(lowest, 6);
    EXPECT_NEAR(best.front(), top_of_bar(3), ratio) << "the best score's line lies on its bar";
    EXPECT_GT(hall_here.front(), best.front());
}

INSTANTIATE_TEST_SUITE_P(Zoom, ChartAtZoom,
                         ::testing::Values(Zoom{1.0, {560, 520}}, Zoom{1.5, {560, 520}},
                                           Zoom{2.0, {560, 520}}, Zoom{1.0, {1920, 1080}}),
                         [](const auto& info) {
                             return std::to_string(int(info.param.ratio * 100)) + "_" +
                                    std::to_string(info.param.size.width());
                         });

TEST_F(StatsWindowTest, AnEmptyRecordSaysSo) {
    StatsWindow window(RecordSummary{}, 0, QStringLiteral("/tmp/games.csv"));
    EXPECT_EQ(value(window, "Games_Value"), QStringLiteral("0"));
    EXPECT_EQ(value(window, "Time_Value"), QStringLiteral("0 min 00 s"));
    EXPECT_EQ(window.chart()->accessibleName(), QStringLiteral("Scores of the last games"));
}

TEST_F(StatsWindowTest, SpeaksGerman) {
    ASSERT_TRUE(speak(QLocale(QLocale::German, QLocale::Germany)));
    const RecordSummary summary = RecordSummary::of(fixture_record());
    StatsWindow window(summary, 1000, QStringLiteral("/tmp/games.csv"));
    window.resize(560, 520);
    window.show();
    QApplication::processEvents();
    keep_picture(picture(window, 1), QStringLiteral("statistics-de.png"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Statistik"));
    EXPECT_EQ(value(window, "Tiles_Value"), QStringLiteral("3.563"));
    EXPECT_EQ(value(window, "Time_Value"), QStringLiteral("11 Std. 15 Min."));
    EXPECT_EQ(window.chart()->accessibleName(), QStringLiteral("Punkte der letzten 10 Spiele"));
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // English words left over, as whole words ("Best" is part of "Bestleistung").
        const QStringList words =
            label->text().split(QRegularExpression(QStringLiteral("\\W+")), Qt::SkipEmptyParts);
        for (const char* english : {"Games", "Score", "Level", "Best", "record", "Time", "Stage"}) {
            EXPECT_FALSE(words.contains(QLatin1String(english))) << label->text().toStdString();
        }
    }
}

}  // namespace
}  // namespace kolpin::test
