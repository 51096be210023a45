// Tests of the committed artwork: the five sprite strips and their 2x twins, the logo,
// the icons, and the generator that must redraw every one of them byte for byte.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QStringList>
#include <cmath>
#include <cstdlib>

#include "tests/support/picture_compare.h"
#include "tests/support/temp_folder.h"

namespace kolpin::test {
namespace {

// The build passes the root in as a string literal. The names built below are relative to it, so
// the generator test can look up one name both here and in its output folder.
const QString kSource = QStringLiteral(KOLPIN_SOURCE_DIR);
constexpr int kCell = 30;

// The number is padded to two digits: 3 gives sprite03.gif.
QString strip_name(int n) {
    return QStringLiteral("assets/Images/sprite%1.gif").arg(n, 2, 10, QChar('0'));
}

QString sharp_strip_name(int n) {
    return QStringLiteral("assets/Images/sprite%1@2x.png").arg(n, 2, 10, QChar('0'));
}

// Every file the generator writes and the repository keeps.
QStringList committed_files() {
    // Ten strips, two logos, six icons and two further pictures: 20 names. Only a file listed here
    // is compared with the generator's output.
    QStringList files;
    for (int n = 1; n <= 5; ++n) files << strip_name(n) << sharp_strip_name(n);
    files << QStringLiteral("assets/logo.png") << QStringLiteral("assets/logo@2x.png");
    for (int size : {16, 32, 48, 64, 128, 256})
        files << QStringLiteral("assets/icons/kolpin-%1.png").arg(size);
    files << QStringLiteral("assets/icons/kolpin.svg") << QStringLiteral("docs/picture-sets.png");
    return files;
}

QImage read_gif(const QString& path) {
    QImageReader reader(path, "gif");
    // ASSERT macros return void, so they cannot stand in a function that returns an image. A
    // failed read is reported here, and callers assert again on the null image before they touch
    // its pixels.
    QImage image = reader.read();
    EXPECT_FALSE(image.isNull()) << qPrintable(path) << ": " << qPrintable(reader.errorString());
    return image;
}

// Mean absolute difference per colour channel between two cells of a strip, 0..255.
double cell_difference(const QImage& strip, int a, int b) {
    double total = 0;
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            // Cell a starts at x = a * 30, so the strip must be at least (a + 1) * 30 pixels wide;
            // nothing here checks that. Alpha is not compared.
            const QRgb p = strip.pixel(a * kCell + x, y);
            const QRgb q = strip.pixel(b * kCell + x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q));
        }
    // 900 pixels of three channels make 2700 values. Cells that differ by 255 in one channel
    // throughout, and not at all in the others, score 85.
    return total / (kCell * kCell * 3);
}

double cell_brightness(const QImage& strip, int cell) {
    double total = 0;
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) total += qGray(strip.pixel(cell * kCell + x, y));
    return total / (kCell * kCell);
}

// The sets' tests are named by the set: PictureSets/StripTest.X/Set3.
std::string picture_set_name(const testing::TestParamInfo<int>& info) {
    // GoogleTest accepts only letters, digits and underscores in these names, and each must be
    // unique within the suite.
    return "Set" + std::to_string(info.param);
}

// The parameter is the number of the set, from which the tests build the file name.
class StripTest : public testing::TestWithParam<int> {};

TEST_P(StripTest, HasSevenOpaqueCellsOnABlackBoard) {
    const QImage strip = read_gif(kSource + '/' + strip_name(GetParam()));
    ASSERT_FALSE(strip.isNull());
    // The pixel reads below need these bounds, so a smaller strip ends the test here. A larger one
    // is allowed.
    ASSERT_GE(strip.width(), 7 * kCell);
    ASSERT_GE(strip.height(), kCell);
    const QImage argb = strip.convertToFormat(QImage::Format_ARGB32);
    // Counted over the whole image and checked once, so a strip with a transparent background
    // gives one failure with a total, not one for each pixel.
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
            // The mask drops the alpha byte, which is 255 in an opaque pixel and would keep black
            // from comparing equal to 0. Cell 6, the marked picture, is exempt from the corner
            // rule.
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
    // Difference alone has no direction: a much darker picture would pass it too. The brightness
    // check adds the direction, so a kind averaging 50 needs a marked picture above 110.
    const double burst = cell_brightness(strip, 6);
    for (int kind = 0; kind < 6; ++kind) {
        EXPECT_GT(cell_difference(strip, kind, 6), 60.0) << "kind " << kind;
        EXPECT_GT(burst, cell_brightness(strip, kind) + 60.0)
            << "the marked picture must be far brighter than kind " << kind;
    }
}

// The end of Range is exclusive, so this runs sets 1 to 5.
INSTANTIATE_TEST_SUITE_P(PictureSets, StripTest, testing::Range(1, 6), picture_set_name);

TEST(MarkedPicture, IsTheSameInEverySet) {
    const QImage first = read_gif(kSource + '/' + strip_name(1));
    ASSERT_FALSE(first.isNull());
    for (int n = 2; n <= 5; ++n) {
        const QImage strip = read_gif(kSource + '/' + strip_name(n));
        ASSERT_FALSE(strip.isNull());
        // An exact comparison with no tolerance, of the cell that starts at x = 180. Every set is
        // held against set 1, which makes them all equal to each other.
        EXPECT_EQ(strip.copy(6 * kCell, 0, kCell, kCell), first.copy(6 * kCell, 0, kCell, kCell))
            << "set " << n;
    }
}

// The share of 2 x 2 pixel blocks, among those not wholly black, whose four pixels are
// not all the same colour. A nearest-neighbour enlargement has none.
double varied_block_share(const QImage& image) {
    // Blocks start at even coordinates, so each pixel of a plain doubling fills exactly one block.
    // The loop bounds leave out an odd last row or column.
    int varied = 0;
    int painted = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb c[4] = {image.pixel(x, y), image.pixel(x + 1, y), image.pixel(x, y + 1),
                               image.pixel(x + 1, y + 1)};
            // The OR is zero only if all four colours are black. Such blocks would count as
            // uniform, and a large black background would then pull the share down.
            if (((c[0] | c[1] | c[2] | c[3]) & 0xffffff) == 0)
                continue;
            ++painted;
            if (c[1] != c[0] || c[2] != c[0] || c[3] != c[0])
                ++varied;
        }
    // An image with no painted block gives 0, which fails the callers' lower limits instead of
    // dividing by zero.
    return painted ? double(varied) / painted : 0.0;
}

// Smooth scaling blends neighbouring pixels, so fine detail averages out and the result can be
// held against the plain picture: 60 x 60 becomes 30 x 30.
QImage reduced(const QImage& image) {
    return image.scaled(image.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

class SharpStripTest : public testing::TestWithParam<int> {};

// The twin is the same strip drawn at 60-pixel cells: the same pictures, in their places,
// with detail of their own at that size.
TEST_P(SharpStripTest, IsTheStripDrawnAtTwiceItsSize) {
    const QString name = sharp_strip_name(GetParam());
    QImageReader reader(kSource + '/' + name);
    // Converting a null image gives a null image, so the check below still catches a failed read.
    const QImage sharp = reader.read().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(sharp.isNull()) << qPrintable(name) << ": " << qPrintable(reader.errorString());
    // Seven cells of 60 pixels, 420 x 60 in all. The size must match exactly here, while the plain
    // strip may be larger.
    ASSERT_EQ(sharp.size(), QSize(14 * kCell, 2 * kCell));
    const QImage strip = read_gif(kSource + '/' + strip_name(GetParam()));
    ASSERT_FALSE(strip.isNull());

    int transparent = 0;
    for (int y = 0; y < sharp.height(); ++y)
        for (int x = 0; x < sharp.width(); ++x)
            if (qAlpha(sharp.pixel(x, y)) != 255)
                ++transparent;
    EXPECT_EQ(transparent, 0);
    const int big = 2 * kCell;
    for (int cell = 0; cell < 7; ++cell) {
        SCOPED_TRACE(cell);
        const QImage sharp_cell = sharp.copy(cell * big, 0, big, big);
        const QImage plain_cell = strip.copy(cell * kCell, 0, kCell, kCell);
        // The two limits work together: the first requires the same picture once reduced, the
        // second rejects a mere enlargement of the plain cell, which would pass the first.
        EXPECT_LT(picture_difference(reduced(sharp_cell), plain_cell), 5.0);
        EXPECT_GT(varied_block_share(sharp_cell), 0.25);
        if (cell < 6) {
            for (QPoint corner :
                 {QPoint(0, 0), QPoint(big - 1, 0), QPoint(0, big - 1), QPoint(big - 1, big - 1)})
                EXPECT_EQ(sharp_cell.pixel(corner) & 0xffffff, 0u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PictureSets, SharpStripTest, testing::Range(1, 6), picture_set_name);

TEST(MarkedPicture, IsTheSameInEveryTwin) {
    const QImage first(kSource + '/' + sharp_strip_name(1));
    ASSERT_FALSE(first.isNull());
    for (int n = 2; n <= 5; ++n) {
        const QImage sharp(kSource + '/' + sharp_strip_name(n));
        ASSERT_FALSE(sharp.isNull());
        // The seventh cell of a twin starts at 6 * 60 = 360, written here as 12 * kCell.
        EXPECT_EQ(sharp.copy(12 * kCell, 0, 2 * kCell, 2 * kCell),
                  first.copy(12 * kCell, 0, 2 * kCell, 2 * kCell))
            << "set " << n;
    }
}

TEST(LogoAndIcons, SharpLogoIsTheLogoDrawnAtTwiceItsSize) {
    const QImage logo =
        QImage(kSource + QStringLiteral("/assets/logo.png")).convertToFormat(QImage::Format_RGB32);
    const QImage sharp = QImage(kSource + QStringLiteral("/assets/logo@2x.png"))
                             .convertToFormat(QImage::Format_RGB32);
    // Sizes are settled before the pictures are compared: halving 194 x 210 gives exactly the
    // logo's 97 x 105.
    ASSERT_EQ(sharp.size(), QSize(194, 210));
    ASSERT_EQ(logo.size(), QSize(97, 105));
    EXPECT_LT(picture_difference(reduced(sharp), logo), 4.0);
    EXPECT_GT(varied_block_share(sharp), 0.3);
}

TEST(LogoAndIcons, HaveTheirSizes) {
    const QImage logo(kSource + QStringLiteral("/assets/logo.png"));
    EXPECT_EQ(logo.size(), QSize(97, 105));
    for (int size : {16, 32, 48, 64, 128, 256}) {
        // A file that cannot be loaded gives a null image of size 0 x 0, so the size check also
        // catches a missing icon.
        const QImage icon(kSource + QStringLiteral("/assets/icons/kolpin-%1.png").arg(size));
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
    }
}

TEST(Generator, ReproducesEveryCommittedFile) {
    const TempFolder out;
    QProcess make_art;
    make_art.start(QStringLiteral(KOLPIN_MAKE_ART), {QString::fromStdString(out.path())});
    // False if the program could not be started or still runs after two minutes; the error string
    // tells which.
    ASSERT_TRUE(make_art.waitForFinished(120000)) << qPrintable(make_art.errorString());
    // An exit code means something only after a normal exit, so a crash is ruled out first.
    ASSERT_EQ(make_art.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(make_art.exitCode(), 0) << make_art.readAllStandardError().constData();
    for (const QString& name : committed_files()) {
        QFile committed(kSource + '/' + name);
        // The generator has to lay out its folder like the repository, with the same relative
        // paths.
        QFile drawn(QString::fromStdString(out.file(name.toStdString())));
        ASSERT_TRUE(committed.open(QIODevice::ReadOnly)) << qPrintable(name);
        ASSERT_TRUE(drawn.open(QIODevice::ReadOnly)) << qPrintable(name) << " was not written";
        // Comparing inside EXPECT_TRUE keeps the raw bytes of both files out of the failure
        // message.
        EXPECT_TRUE(committed.readAll() == drawn.readAll())
            << qPrintable(name) << " differs from what the generator draws";
    }
}

}  // namespace
}  // namespace kolpin::test

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is constructed, so the variable has
    // to be set before that. A platform already chosen in the environment is kept; otherwise no
    // display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
