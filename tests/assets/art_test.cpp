// Tests of the committed artwork: the five sprite strips, the logo, the icons,
// and the generator that must redraw every one of them byte for byte.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>

namespace {

const QString kSource = QStringLiteral(KOLPIN_SOURCE_DIR);
constexpr int kCell = 30;

QString strip_name(int n) {
    return QStringLiteral("assets/Images/sprite%1.gif").arg(n, 2, 10, QChar('0'));
}

// Every file the generator writes and the repository keeps.
QStringList committed_files() {
    QStringList files;
    for (int n = 1; n <= 5; ++n) files << strip_name(n);
    files << QStringLiteral("assets/logo.png");
    for (int size : {16, 32, 48, 64, 128, 256})
        files << QStringLiteral("assets/icons/kolpin-%1.png").arg(size);
    files << QStringLiteral("assets/icons/kolpin.svg") << QStringLiteral("docs/picture-sets.png");
    return files;
}

QImage read_gif(const QString& path) {
    QImageReader reader(path, "gif");
    QImage image = reader.read();
    EXPECT_FALSE(image.isNull()) << qPrintable(path) << ": " << qPrintable(reader.errorString());
    return image;
}

// Mean absolute difference per colour channel between two cells of a strip, 0..255.
double cell_difference(const QImage& strip, int a, int b) {
    double total = 0;
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            const QRgb p = strip.pixel(a * kCell + x, y);
            const QRgb q = strip.pixel(b * kCell + x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q));
        }
    return total / (kCell * kCell * 3);
}

double cell_brightness(const QImage& strip, int cell) {
    double total = 0;
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) total += qGray(strip.pixel(cell * kCell + x, y));
    return total / (kCell * kCell);
}

class StripTest : public testing::TestWithParam<int> {};

TEST_P(StripTest, HasSevenOpaqueCellsOnABlackBoard) {
    const QImage strip = read_gif(kSource + '/' + strip_name(GetParam()));
    ASSERT_FALSE(strip.isNull());
    ASSERT_GE(strip.width(), 7 * kCell);
    ASSERT_GE(strip.height(), kCell);
    const QImage argb = strip.convertToFormat(QImage::Format_ARGB32);
    int transparent = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 255)
                ++transparent;
    EXPECT_EQ(transparent, 0) << "cells are copied opaquely: every pixel must be painted";

    // The tiles stand on the board's black: the corners of each tile cell are black,
    // so no square of another shade shows around a tile.
    for (int cell = 0; cell < 6; ++cell)
        for (QPoint corner : {QPoint(0, 0), QPoint(kCell - 1, 0), QPoint(0, kCell - 1),
                              QPoint(kCell - 1, kCell - 1)}) {
            const QRgb c = argb.pixel(cell * kCell + corner.x(), corner.y());
            EXPECT_EQ(c & 0xffffff, 0u)
                << "cell " << cell << " corner " << corner.x() << ',' << corner.y();
        }
}

TEST_P(StripTest, KindsAreDistinctAndTheMarkedPictureStandsOut) {
    const QImage strip = read_gif(kSource + '/' + strip_name(GetParam()));
    ASSERT_FALSE(strip.isNull());
    // Two renderings of one picture differ by a level or two at most; two different
    // tiles on black differ by far more.
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b)
            EXPECT_GT(cell_difference(strip, a, b), 12.0) << "kinds " << a << " and " << b;
    const double burst = cell_brightness(strip, 6);
    for (int kind = 0; kind < 6; ++kind) {
        EXPECT_GT(cell_difference(strip, kind, 6), 60.0) << "kind " << kind;
        EXPECT_GT(burst, cell_brightness(strip, kind) + 60.0)
            << "the marked picture must be far brighter than kind " << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(PictureSets, StripTest, testing::Range(1, 6));

TEST(MarkedPicture, IsTheSameInEverySet) {
    const QImage first = read_gif(kSource + '/' + strip_name(1));
    ASSERT_FALSE(first.isNull());
    for (int n = 2; n <= 5; ++n) {
        const QImage strip = read_gif(kSource + '/' + strip_name(n));
        ASSERT_FALSE(strip.isNull());
        EXPECT_EQ(strip.copy(6 * kCell, 0, kCell, kCell), first.copy(6 * kCell, 0, kCell, kCell))
            << "set " << n;
    }
}

TEST(LogoAndIcons, HaveTheirSizes) {
    const QImage logo(kSource + QStringLiteral("/assets/logo.png"));
    EXPECT_EQ(logo.size(), QSize(97, 105));
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QImage icon(kSource + QStringLiteral("/assets/icons/kolpin-%1.png").arg(size));
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
    }
}

TEST(Generator, ReproducesEveryCommittedFile) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess make_art;
    make_art.start(QStringLiteral(KOLPIN_MAKE_ART), {out.path()});
    ASSERT_TRUE(make_art.waitForFinished(120000)) << qPrintable(make_art.errorString());
    ASSERT_EQ(make_art.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(make_art.exitCode(), 0) << make_art.readAllStandardError().constData();
    for (const QString& name : committed_files()) {
        QFile committed(kSource + '/' + name);
        QFile drawn(out.filePath(name));
        ASSERT_TRUE(committed.open(QIODevice::ReadOnly)) << qPrintable(name);
        ASSERT_TRUE(drawn.open(QIODevice::ReadOnly)) << qPrintable(name) << " was not written";
        EXPECT_TRUE(committed.readAll() == drawn.readAll())
            << qPrintable(name) << " differs from what the generator draws";
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
