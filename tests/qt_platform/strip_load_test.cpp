// Picture strips in the window: damaged strips refused by name, and the 2x twins drawn at scale 2.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/main_form.h"
#include "gif_file.h"
#include "qt_platform/sprite_strip.h"
#include "tests/support/picture_compare.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_rig.h"

namespace kolpin::test {
namespace {

// The scale this run's screen asks for, read from the environment the test was started
// with, so a run meant for a 2x screen cannot pass on a plain one.
int expected_scale() {
    return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble() >= 1.5 ? 2 : 1;
}

// A program folder with copies of the built strips, their twins and the logos, so a test
// may damage or remove any of them.
class CopiedFolder {
  public:
    CopiedFolder() {
        const QDir built(QStringLiteral(KOLPIN_RUNTIME_DIR));
        QDir(here()).mkdir(QStringLiteral("Images"));
        for (const QString& name :
             QDir(built.filePath(QStringLiteral("Images"))).entryList(QDir::Files))
            QFile::copy(built.filePath(QStringLiteral("Images/") + name), image(name));
        for (const char* logo : {"logo.png", "logo@2x.png"})
            QFile::copy(built.filePath(QLatin1String(logo)), here().filePath(QLatin1String(logo)));
    }
    std::string path() const { return here().canonicalPath().toStdString(); }
    QString image(const QString& name) const {
        return QDir(QString::fromStdString(path())).filePath(QStringLiteral("Images/") + name);
    }

  private:
    QDir here() const { return QDir(QString::fromStdString(dir_.path())); }
    TempFolder dir_;
};

QByteArray file_bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write_bytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A GIF of the top-left `size` of a real strip: a sound file, only too small.
void write_cropped_gif(const QString& from, const QString& to, QSize size) {
    const QImage strip = QImage(from).convertToFormat(QImage::Format_RGB32);
    const QImage part = strip.copy(QRect(QPoint(0, 0), size));
    ASSERT_EQ(art::write_gif(part, {{part.rect(), 256}}, to), QString());
    ASSERT_EQ(QImage(to).size(), size) << "the small strip must itself be a readable GIF";
}

struct DamagedStrip {
    const char* what;
    QSize size;            // a sound GIF of this size; or, when empty,
    qsizetype keep_bytes;  // the real strip cut to this many bytes (negative: from the end)
};

void PrintTo(const DamagedStrip& c, std::ostream* out) {
    *out << c.what;
}

// Each of them reads, today, as a strip of empty cells or a piece of one; the cut ones are
// read by Qt as partial pictures without an error.
const DamagedStrip damaged_strips[] = {
    {"one pixel too narrow", {209, 30}, 0},
    {"one pixel too low", {210, 29}, 0},
    {"a single cell", {30, 30}, 0},
    {"cut after its colour table", {}, 800},
    {"cut in the middle of its picture data", {}, -1800},
    {"cut inside its last data block", {}, -10},
    {"without its trailer", {}, -1},
};

class DamagedStripTest : public testing::TestWithParam<DamagedStrip> {
  protected:
    void SetUp() override {
        const DamagedStrip& damage = GetParam();
        const QString strip = folder.image(QStringLiteral("sprite02.gif"));
        if (!damage.size.isEmpty()) {
            write_cropped_gif(strip, strip, damage.size);
        } else {
            const QByteArray bytes = file_bytes(strip);
            ASSERT_GT(bytes.size(), 2000);
            write_bytes(strip,
                        bytes.left(damage.keep_bytes > 0 ? damage.keep_bytes
                                                         : bytes.size() + damage.keep_bytes));
        }
    }
    CopiedFolder folder;
};

// A set changed by Rolling in the middle of a game: the damaged strip is refused and the
// strip held before, with its twin, stays the one drawn.
TEST_P(DamagedStripTest, IsRefusedAndTheHeldStripStays) {
    QtPlatform platform(folder.path());
    ASSERT_TRUE(platform.load_picture(folder.image(QStringLiteral("sprite01.gif")).toStdString()));
    const QImage held = platform.sprite();
    const QImage held_twin = platform.sharp_sprite();
    ASSERT_FALSE(held_twin.isNull());

    EXPECT_FALSE(platform.load_picture(folder.image(QStringLiteral("sprite02.gif")).toStdString()));
    EXPECT_EQ(platform.sprite(), held);
    EXPECT_EQ(platform.sharp_sprite(), held_twin);
}

// At the start of a game: the message names the file and no game starts.
TEST_P(DamagedStripTest, StopsTheGameFromStartingAndNamesTheFile) {
    Main_Form form(folder.path());
    form.findChild<QComboBox*>(QStringLiteral("List1"))->setCurrentIndex(1);
    form.show();
    ModalAnswerer answers;
    // A game that did start is closed soon, so the test ends without waiting for it.
    bool started = false;
    QTimer watch;
    watch.setSingleShot(true);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        started = form.game_running();
        form.close();
    });
    watch.start(1500);
    after(0, [&] {
        form.Start_Btn_Click();
        QCoreApplication::exit(0);
    });
    ASSERT_TRUE(run_event_loop(10000));
    EXPECT_FALSE(started);
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_EQ(answers.seen[0].text, QStringLiteral("The picture file could not be loaded:\n") +
                                        folder.image(QStringLiteral("sprite02.gif")));
    EXPECT_FALSE(form.game_running());
    for (const char* name : {"Start_Btn", "List1", "Combo1", "Check1"})
        EXPECT_TRUE(form.findChild<QWidget*>(QLatin1String(name))->isEnabled()) << name;
}

INSTANTIATE_TEST_SUITE_P(Strips, DamagedStripTest, testing::ValuesIn(damaged_strips),
                         [](const testing::TestParamInfo<DamagedStrip>& info) {
                             std::string name = info.param.what;
                             for (char& c : name)
                                 if (c == ' ')
                                     c = '_';
                             return name;
                         });

// A damaged or missing twin is dropped without a word: the strip is drawn alone, and the
// twin of the set before is not kept.
TEST(SharpTwin, DamagedOrMissingTwinFallsBackToTheStrip) {
    CopiedFolder folder;
    const QString twin = folder.image(QStringLiteral("sprite02@2x.png"));
    const QByteArray bytes = file_bytes(twin);
    const QImage small = QImage(twin).copy(0, 0, 419, 60);
    struct Case {
        const char* what;
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"cut short", [&] { write_bytes(twin, bytes.left(bytes.size() / 2)); }},
        {"one pixel too narrow", [&] { ASSERT_TRUE(small.save(twin, "PNG")); }},
        {"missing", [&] { ASSERT_TRUE(QFile::remove(twin)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.damage();
        QtPlatform platform(folder.path());
        ASSERT_TRUE(
            platform.load_picture(folder.image(QStringLiteral("sprite01.gif")).toStdString()));
        ASSERT_FALSE(platform.sharp_sprite().isNull());
        EXPECT_TRUE(
            platform.load_picture(folder.image(QStringLiteral("sprite02.gif")).toStdString()));
        EXPECT_EQ(platform.sprite(), QImage(folder.image(QStringLiteral("sprite02.gif")))
                                         .convertToFormat(QImage::Format_RGB32));
        EXPECT_TRUE(platform.sharp_sprite().isNull());
    }
}

// A strip of `size` holding the built strip's cells at its top left, as a sound GIF.
void write_strip(const QString& from, const QString& to, QSize size) {
    QImage strip(size, QImage::Format_RGB32);
    strip.fill(Qt::black);
    QPainter(&strip).drawImage(0, 0, QImage(from));
    ASSERT_EQ(art::write_gif(strip, {{strip.rect(), 256}}, to), QString());
    ASSERT_EQ(QImage(to).size(), size);
}

// A sound PNG of `size`: the built twin stretched to it.
void write_twin(const QString& from, const QString& to, QSize size) {
    ASSERT_TRUE(QImage(from).scaled(size).save(to, "PNG"));
    ASSERT_EQ(QImage(to).size(), size);
}

struct TwinSize {
    const char* what;
    QSize strip;
    QSize twin;
    bool drawn;
};

// Only a twin of exactly twice the strip's size is drawn; a larger one used to be taken, and
// each of its cells then showed a corner of a cell.
const TwinSize twin_sizes[] = {
    {"exactly twice the strip", {210, 30}, {420, 60}, true},
    {"exactly twice a larger strip", {240, 40}, {480, 80}, true},
    {"four times the strip", {210, 30}, {840, 120}, false},
    {"one pixel too wide", {210, 30}, {421, 60}, false},
    {"one pixel too tall", {210, 30}, {420, 61}, false},
    {"twice the smallest strip beside a larger one", {240, 40}, {420, 60}, false},
    {"a huge picture", {210, 30}, {5600, 5600}, false},
};

TEST(SharpTwin, OnlyATwinOfExactlyTwiceTheStripIsDrawn) {
    for (const TwinSize& c : twin_sizes) {
        SCOPED_TRACE(c.what);
        CopiedFolder folder;
        const QString strip = folder.image(QStringLiteral("sprite02.gif"));
        const QString twin = folder.image(QStringLiteral("sprite02@2x.png"));
        if (c.strip != QSize(210, 30))
            write_strip(strip, strip, c.strip);
        if (c.twin != QSize(420, 60) || c.strip != QSize(210, 30))
            write_twin(twin, twin, c.twin);
        test::CapturedStderr errors;
        SpriteStrip sprites;
        // Twice, as Rolling loads a set again: a refused twin is told of once.
        for (int load = 0; load < 2; ++load) {
            ASSERT_TRUE(sprites.load(strip));
            EXPECT_EQ(sprites.plain().size(), c.strip);
            if (c.drawn) {
                EXPECT_EQ(sprites.sharp().size(), c.twin);
                EXPECT_EQ(sprites.sharp().devicePixelRatio(), 2);
            } else {
                EXPECT_TRUE(sprites.sharp().isNull());
            }
        }
        // A cell on a surface of scale 2: the twin's own cell, or the strip's with each pixel
        // doubled; never a part of a larger cell.
        QImage surface(60, 60, QImage::Format_RGB32);
        surface.setDevicePixelRatio(2);
        sprites.copy_cell(surface, QPoint(0, 0), 90);
        surface.setDevicePixelRatio(1);
        const QImage expected =
            c.drawn ? QImage(twin).convertToFormat(QImage::Format_RGB32).copy(180, 0, 60, 60)
                    : sprites.plain().copy(90, 0, 30, 30).scaled(60, 60);
        EXPECT_EQ(surface, expected);
        const QString told = errors.text();
        if (c.drawn) {
            EXPECT_EQ(told, QString());
        } else {
            EXPECT_EQ(told.count(QLatin1Char('\n')), 1) << told.toStdString();
            EXPECT_TRUE(told.startsWith(QStringLiteral("kolpin: ") + twin)) << told.toStdString();
            EXPECT_TRUE(told.contains(QStringLiteral(" %1 x %2, not twice the %3 x %4 ")
                                          .arg(c.twin.width())
                                          .arg(c.twin.height())
                                          .arg(c.strip.width())
                                          .arg(c.strip.height())))
                << told.toStdString();
        }
    }
}

// The logo keeps to the same rule on a screen of scale 2; elsewhere its twin is not read.
TEST(SharpTwin, OnlyALogoTwinOfExactlyTwiceTheLogoIsShown) {
    const QSize logo(97, 105);
    for (const QSize twin_size : {QSize(388, 420), QSize(195, 210), QSize(194, 211)}) {
        SCOPED_TRACE(testing::Message() << twin_size.width() << " x " << twin_size.height());
        CopiedFolder folder;
        const QString twin = QString::fromStdString(folder.path()) + QStringLiteral("/logo@2x.png");
        write_twin(twin, twin, twin_size);
        test::CapturedStderr errors;
        Main_Form form(folder.path());
        const QPixmap shown = form.findChild<QLabel*>(QStringLiteral("Picture1"))->pixmap();
        EXPECT_EQ(shown.size(), logo);
        EXPECT_EQ(shown.devicePixelRatio(), 1);
        const QString told = errors.text();
        if (expected_scale() == 2) {
            EXPECT_EQ(told.count(QStringLiteral("kolpin: ") + twin), 1) << told.toStdString();
        } else {
            EXPECT_FALSE(told.contains(twin)) << told.toStdString();
        }
    }
}

QImage device_cell(const QImage& image, int x, int y, int scale) {
    return image.copy(x * scale, y * scale, 30 * scale, 30 * scale)
        .convertToFormat(QImage::Format_RGB32);
}

// A cell of the strip as the surface must hold it: the twin's own 60 x 60 cell at scale 2,
// the strip's 30 x 30 cell at scale 1.
QImage expected_cell(const QtPlatform& platform, int source_x, int scale) {
    QImage cell = scale == 2 ? platform.sharp_sprite().copy(2 * source_x, 0, 60, 60)
                             : platform.sprite().copy(source_x, 0, 30, 30);
    cell.setDevicePixelRatio(1);
    return cell;
}

TEST(SharpTwin, SurfacesAndCellsFollowTheScreenScale) {
    CopiedFolder folder;
    const int scale = expected_scale();
    Main_Form form(folder.path());
    QtPlatform& platform = form.platform();
    ASSERT_EQ(picture_scale(&form), scale);
    ASSERT_TRUE(platform.load_picture(folder.image(QStringLiteral("sprite03.gif")).toStdString()));
    // The twin is read only where the surfaces draw it.
    ASSERT_EQ(platform.sharp_sprite().isNull(), scale == 1);

    PictureSurface* board = surface_named(form, "Area_Board");
    PictureSurface* next = surface_named(form, "Next_Pic1");
    ASSERT_NE(board, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(board->image().size(), QSize(300, 450) * scale);
    EXPECT_EQ(board->image().devicePixelRatio(), scale);
    EXPECT_EQ(next->image().size(), QSize(30, 30) * scale);

    board->image().fill(Qt::white);
    for (int kind = 0; kind <= 6; ++kind) {
        SCOPED_TRACE(kind);
        platform.copy_cell(Picture::Area_Pic, int16_t(30 * kind), 60, int16_t(30 * kind));
        EXPECT_EQ(device_cell(board->image(), 30 * kind, 60, scale),
                  expected_cell(platform, 30 * kind, scale));
    }
    platform.copy_cell(Next_Pic(1), 0, 0, 150);
    EXPECT_EQ(device_cell(next->image(), 0, 0, scale), expected_cell(platform, 150, scale));

    // Without a twin, a surface of scale 2 shows the strip's cell with each pixel doubled.
    ASSERT_TRUE(QFile::remove(folder.image(QStringLiteral("sprite04@2x.png"))));
    ASSERT_TRUE(platform.load_picture(folder.image(QStringLiteral("sprite04.gif")).toStdString()));
    platform.copy_cell(Next_Pic(1), 0, 0, 60);
    EXPECT_EQ(device_cell(next->image(), 0, 0, scale),
              platform.sprite().copy(60, 0, 30, 30).scaled(30 * scale, 30 * scale));

    const QPixmap logo = form.findChild<QLabel*>(QStringLiteral("Picture1"))->pixmap();
    EXPECT_EQ(logo.size(), QSize(97, 105) * scale);
    EXPECT_EQ(logo.devicePixelRatio(), scale);
}

// The window as Qt paints it: at a ratio of 2 the preview shows the twin's cell pixel
// for pixel, and its 2 x 2 pixel blocks are not all uniform as in an enlargement; at 1
// the strip's cell; at 1.5 the twin's cell reduced to 45 pixels.
TEST(SharpTwin, ThePaintedWindowShowsTheTwin) {
    CopiedFolder folder;
    const int scale = expected_scale();
    Main_Form form(folder.path());
    QtPlatform& platform = form.platform();
    ASSERT_TRUE(platform.load_picture(folder.image(QStringLiteral("sprite05.gif")).toStdString()));
    platform.copy_cell(Next_Pic(0), 0, 0, 90);
    form.show();
    const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double ratio = shot.devicePixelRatio();
    ASSERT_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
    const QImage expected = expected_cell(platform, 90, scale);
    // Next_Pic(0) lies at 312, 200 of the window.
    const int side = qRound(30 * ratio);
    const QImage preview = shot.copy(qRound(312 * ratio), qRound(200 * ratio), side, side);
    if (ratio == scale) {
        EXPECT_EQ(preview, expected);
    } else {
        const QImage reduced =
            expected.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(picture_difference(preview, reduced), 3.0);
    }
    if (ratio == 2) {
        int varied = 0;
        for (int y = 0; y < 60; y += 2)
            for (int x = 0; x < 60; x += 2)
                if (preview.pixel(x, y) != preview.pixel(x + 1, y) ||
                    preview.pixel(x, y) != preview.pixel(x, y + 1) ||
                    preview.pixel(x, y) != preview.pixel(x + 1, y + 1))
                    ++varied;
        EXPECT_GT(varied, 100) << "of 900 blocks";
    }
    // What nothing has drawn into yet paints black: the preview below, and the board above
    // the start hint, inside its border.
    const auto all_black = [&](const QRect& place) {
        const QRect pixels(qRound(place.x() * ratio), qRound(place.y() * ratio),
                           qRound(place.width() * ratio), qRound(place.height() * ratio));
        const QImage part = shot.copy(pixels);
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x)
                if (part.pixel(x, y) != qRgb(0, 0, 0))
                    return false;
        return true;
    };
    EXPECT_TRUE(all_black(QRect(312, 232, 30, 30)));
    EXPECT_TRUE(all_black(QRect(4, 4, 290, 190)));
}

}  // namespace
}  // namespace kolpin::test
