// Writing a picture as a GIF with giflib: median-cut palettes refined by k-means, no transparency.
#include "gif_file.h"

#include <gif_lib.h>

#include <QFile>
#include <vector>

namespace art {
namespace {

// Darker than this (sum of red, green and blue) counts as the board's black.
constexpr int kNearBlack = 24;
constexpr int kRefineRounds = 4;

// Quantises `area` of `rgb` into palette entries first..first+colours-1,
// writing the indices into `index` (one byte per pixel of the whole picture).
bool quantise(const QImage& rgb, const PaletteShare& share, int first,
              std::vector<GifColorType>& palette, std::vector<GifByteType>& index) {
    const QRect a = share.area;
    const size_t n = static_cast<size_t>(a.width()) * a.height();
    std::vector<GifByteType> red(n), green(n), blue(n), out(n);
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(a.top() + y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb c = line[a.left() + x];
            const size_t i = static_cast<size_t>(y) * a.width() + x;
            red[i] = static_cast<GifByteType>(qRed(c));
            green[i] = static_cast<GifByteType>(qGreen(c));
            blue[i] = static_cast<GifByteType>(qBlue(c));
        }
    }
    int colours = share.colours;
    if (GifQuantizeBuffer(a.width(), a.height(), &colours, red.data(), green.data(), blue.data(),
                          out.data(), palette.data() + first) == GIF_ERROR)
        return false;

    // giflib maps each pixel to the box of the median cut it fell in, which leaves
    // visible steps of a wrong shade along smooth gradients. A few rounds of
    // nearest-colour assignment and re-centring (k-means) settle every pixel on the
    // palette entry closest to it.
    const auto nearest = [&](size_t i) {
        int best = 0;
        long best_d = -1;
        for (int k = 0; k < colours; ++k) {
            const GifColorType& c = palette[first + k];
            const long dr = red[i] - c.Red, dg = green[i] - c.Green, db = blue[i] - c.Blue;
            const long d = dr * dr + dg * dg + db * db;
            if (best_d < 0 || d < best_d) {
                best_d = d;
                best = k;
            }
        }
        return static_cast<GifByteType>(best);
    };
    for (int round = 0; round < kRefineRounds; ++round) {
        for (size_t i = 0; i < n; ++i) out[i] = nearest(i);
        std::vector<long> sr(colours, 0), sg(colours, 0), sb(colours, 0), count(colours, 0);
        for (size_t i = 0; i < n; ++i) {
            sr[out[i]] += red[i];
            sg[out[i]] += green[i];
            sb[out[i]] += blue[i];
            ++count[out[i]];
        }
        for (int k = 0; k < colours; ++k)
            if (count[k] > 0)
                palette[first + k] =
                    GifColorType{static_cast<GifByteType>((sr[k] + count[k] / 2) / count[k]),
                                 static_cast<GifByteType>((sg[k] + count[k] / 2) / count[k]),
                                 static_cast<GifByteType>((sb[k] + count[k] / 2) / count[k])};
    }

    // The board behind the tiles is pure black: the darkest entry, if nearly
    // black, becomes exactly black, so a cell never shows a dark grey square.
    int darkest = 0;
    const auto sum = [&](int k) {
        const GifColorType& c = palette[first + k];
        return c.Red + c.Green + c.Blue;
    };
    for (int k = 1; k < colours; ++k)
        if (sum(k) < sum(darkest))
            darkest = k;
    if (sum(darkest) < kNearBlack)
        palette[first + darkest] = GifColorType{0, 0, 0};
    for (size_t i = 0; i < n; ++i) out[i] = nearest(i);

    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            index[static_cast<size_t>(a.top() + y) * rgb.width() + a.left() + x] =
                static_cast<GifByteType>(first + out[static_cast<size_t>(y) * a.width() + x]);
    return true;
}

}  // namespace

QString write_gif(const QImage& image, const QList<PaletteShare>& shares, const QString& path) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width();
    const int h = rgb.height();
    std::vector<GifColorType> palette(256, GifColorType{0, 0, 0});
    std::vector<GifByteType> index(static_cast<size_t>(w) * h, 0);
    int first = 0;
    for (const PaletteShare& share : shares) {
        if (first + share.colours > 256 || !rgb.rect().contains(share.area) ||
            !quantise(rgb, share, first, palette, index))
            return QStringLiteral("cannot reduce %1 to 256 colours").arg(path);
        first += share.colours;
    }

    ColorMapObject* map = GifMakeMapObject(256, palette.data());
    if (map == nullptr)
        return QStringLiteral("out of memory writing %1").arg(path);
    const QByteArray file_name = QFile::encodeName(path);
    int error = 0;
    GifFileType* gif = EGifOpenFileName(file_name.constData(), false, &error);
    if (gif == nullptr) {
        GifFreeMapObject(map);
        return QStringLiteral("cannot write %1: %2")
            .arg(path, QString::fromUtf8(GifErrorString(error)));
    }
    bool ok = EGifPutScreenDesc(gif, w, h, 8, 0, map) != GIF_ERROR &&
              EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) != GIF_ERROR;
    for (int y = 0; ok && y < h; ++y)
        ok = EGifPutLine(gif, index.data() + static_cast<size_t>(y) * w, w) != GIF_ERROR;
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &error) == GIF_ERROR)
        ok = false;
    return ok ? QString() : QStringLiteral("cannot write %1").arg(path);
}

}  // namespace art
