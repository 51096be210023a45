// The window's pictures from their files: whole-file checks, the sprite strip and the 2x twins.
#include "platform/sprite_strip.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QWidget>
#include <cstring>

#include "platform/platform.h"

namespace kolpin {

namespace {

constexpr int strip_cells = 7;

// GIF: header and screen descriptor, a colour table, then blocks up to the trailer 0x3B.
bool gif_whole(const QByteArray& bytes) {
    const auto* d = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    if (n < 13) {
        return false;
    }
    qsizetype i = 13;
    const auto skip_table = [&i](unsigned char flags) {
        if (flags & 0x80) {
            i += qsizetype(3) << ((flags & 7) + 1);
        }
    };
    // Data sub-blocks: a length byte and that many bytes, until a length of 0.
    const auto skip_sub_blocks = [&]() {
        while (i < n) {
            const unsigned char length = d[i++];
            if (length == 0) {
                return true;
            }
            i += length;
        }
        return false;
    };
    skip_table(d[10]);
    while (i < n) {
        switch (d[i++]) {
            case 0x3B:
                return true;
            case 0x21:  // extension: its label, then sub-blocks
                if (++i > n || !skip_sub_blocks()) {
                    return false;
                }
                break;
            case 0x2C:  // image: descriptor, colour table, LZW code size, sub-blocks
                if (i + 9 > n) {
                    return false;
                }
                i += 9;
                skip_table(d[i - 1]);
                if (++i > n || !skip_sub_blocks()) {
                    return false;
                }
                break;
            default:
                return false;
        }
    }
    return false;
}

// PNG: the signature, then chunks (length, type, data, CRC) up to IEND.
bool png_whole(const QByteArray& bytes) {
    const auto* d = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 8;
    while (i + 12 <= n) {
        const qsizetype length = qsizetype(d[i]) << 24 | qsizetype(d[i + 1]) << 16 |
                                 qsizetype(d[i + 2]) << 8 | qsizetype(d[i + 3]);
        const bool end = std::memcmp(d + i + 4, "IEND", 4) == 0;
        i += 12 + length;
        if (end) {
            return i <= n;
        }
    }
    return false;
}

// The smallest strip of seven square cells of `cell` pixels.
QSize strip_size(int cell) {
    return {strip_cells * cell, cell};
}

}  // namespace

int picture_scale(const QWidget* widget) {
    const double ratio = widget ? widget->devicePixelRatioF() : qApp->devicePixelRatio();
    return ratio >= sharp_pixel_ratio ? 2 : 1;
}

QString sharp_twin_path(const QString& path) {
    const QFileInfo file(path);
    return file.dir().filePath(file.completeBaseName() + QStringLiteral("@2x.png"));
}

bool picture_bytes_whole(const QByteArray& bytes) {
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) {
        return gif_whole(bytes);
    }
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) {
        return png_whole(bytes);
    }
    return true;
}

QImage read_whole_picture(const QString& path, QSize least) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError || !picture_bytes_whole(bytes)) {
        return {};
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage picture = reader.read();
    if (picture.isNull() || picture.width() < least.width() || picture.height() < least.height()) {
        return {};
    }
    return picture;
}

QImage picture_for(const QWidget* widget, const QString& path) {
    if (picture_scale(widget) == 2) {
        QImage sharp = read_whole_picture(sharp_twin_path(path), QSize(1, 1));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2);
            return sharp;
        }
    }
    return QImage(path);
}

bool SpriteStrip::load(const QString& path) {
    const QImage picture = read_whole_picture(path, strip_size(cell_pixels));
    if (picture.isNull()) {
        return false;
    }
    // One pixel format for every strip, so the copies never convert.
    plain_ = picture.convertToFormat(QImage::Format_RGB32);
    // The twin of the new strip or none: never the twin of the strip before.
    sharp_ = read_whole_picture(sharp_twin_path(path), strip_size(2 * cell_pixels))
                 .convertToFormat(QImage::Format_RGB32);
    sharp_.setDevicePixelRatio(2);
    return true;
}

void SpriteStrip::copy_cell(QImage& target, QPoint at, int source_x) const {
    const bool use_twin = target.devicePixelRatio() == 2 && !sharp_.isNull();
    const QImage& from = use_twin ? sharp_ : plain_;
    if (from.isNull()) {
        return;
    }
    const int scale = use_twin ? 2 : 1;
    QPainter painter(&target);
    // Opaque: the strip's own background inside the cell is copied with it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, from,
                      QRect(source_x * scale, 0, cell_pixels * scale, cell_pixels * scale));
}

}  // namespace kolpin
