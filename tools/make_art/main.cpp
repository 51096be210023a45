// make_art: draws every picture of the game into an output folder.
//
//   make_art OUT   writes OUT/assets/Images/sprite01.gif .. sprite05.gif,
//                  OUT/assets/logo.png, OUT/assets/icons/kolpin-*.png and kolpin.svg,
//                  and the contact sheet OUT/docs/picture-sets.png; beside each strip and
//                  the logo a twice-as-large twin (sprite01@2x.png, logo@2x.png) for
//                  high-density screens, drawn at that size.
// Run with the source folder as OUT to renew the committed files.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "gif_file.h"
#include "icon.h"
#include "logo.h"
#include "sheet.h"
#include "strip.h"
#include "tiles.h"

namespace {

bool report(const QString& error) {
    if (error.isEmpty())
        return true;
    std::fprintf(stderr, "make_art: %s\n", qPrintable(error));
    return false;
}

QString save_png(const QImage& image, const QString& path) {
    return image.save(path, "PNG") ? QString() : QStringLiteral("cannot write %1").arg(path);
}

QString strip_path(int n) {
    return QStringLiteral("assets/Images/sprite%1.gif").arg(n, 2, 10, QChar('0'));
}

// The "@2x" name is the one Qt's image reader knows: it reads such a file with a
// device pixel ratio of 2. Full colour PNG, as the twin needs no palette.
QString sharp_strip_path(int n) {
    return QStringLiteral("assets/Images/sprite%1@2x.png").arg(n, 2, 10, QChar('0'));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_art OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const char* sub : {"assets/Images", "assets/icons", "docs"})
        if (!out.mkpath(QString::fromLatin1(sub))) {
            report(QStringLiteral("cannot create %1").arg(out.filePath(sub)));
            return 1;
        }

    bool ok = true;
    // The marked picture gets a palette of its own, so it is the same in every set.
    const QList<art::PaletteShare> shares = {{QRect(0, 0, 180, 30), 192},
                                             {QRect(180, 0, 30, 30), 64}};
    for (int n = 1; n <= 5; ++n) {
        const art::PictureSet& set = art::kPictureSets[n - 1];
        ok &= report(art::write_gif(art::render_strip(set), shares, out.filePath(strip_path(n))));
        ok &= report(save_png(art::render_strip(set, 2), out.filePath(sharp_strip_path(n))));
    }
    const QImage logo = art::render_logo();
    ok &= report(save_png(logo, out.filePath("assets/logo.png")));
    ok &= report(save_png(art::render_logo(2), out.filePath("assets/logo@2x.png")));
    for (int size : art::kIconSizes) {
        const QString name = QStringLiteral("assets/icons/kolpin-%1.png").arg(size);
        ok &= report(save_png(art::render_icon(size), out.filePath(name)));
    }
    ok &= report(art::write_icon_svg(out.filePath("assets/icons/kolpin.svg")));
    if (!ok)
        return 1;

    // The sheet shows the strips as the game reads them: after the reduction to 256 colours.
    QList<QImage> as_read;
    for (int n = 1; n <= 5; ++n) as_read << QImage(out.filePath(strip_path(n)));
    ok &= report(save_png(art::render_sheet(as_read, logo), out.filePath("docs/picture-sets.png")));
    return ok ? 0 : 1;
}
