// The window's pictures from their files: whole-file checks, the sprite strip and the 2x twins.
#include "qt_platform/sprite_strip.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <QWidget>
#include <cstdio>
#include <span>

#include "platform/picture_check.h"
#include "platform/platform.h"

namespace kolpin {

namespace {

constexpr int strip_cells = 7;

// The smallest strip of seven square cells of `cell` pixels.
QSize strip_size(int cell) {
    return {strip_cells * cell, cell};
}

std::span<const unsigned char> byte_span(const QByteArray& bytes) {
    return {reinterpret_cast<const unsigned char*>(bytes.constData()), size_t(bytes.size())};
}

QImage decode(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.read();
}

// One line on standard error for each twin refused, however often its strip is loaded again.
void report_refused_twin(const QString& path, const QString& fault, const QString& picture_path) {
    static QSet<QString> reported;
    if (reported.contains(path)) {
        return;
    }
    reported.insert(path);
    const QString line = QStringLiteral("kolpin: %1 %2; %3 is drawn at its own size\n")
                             .arg(path, fault, picture_path);
    std::fputs(line.toLocal8Bit().constData(), stderr);
}

// What a twin of the wrong size is told: its size and the one it needs.
QString wrong_size(PictureSize twin, QSize picture_size, const QString& picture_path) {
    return QStringLiteral("is %1 x %2, not twice the %3 x %4 of %5")
        .arg(twin.width)
        .arg(twin.height)
        .arg(picture_size.width())
        .arg(picture_size.height())
        .arg(picture_path);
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

QImage read_whole_picture(const QString& path, QSize least) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError || !picture_bytes_whole(byte_span(bytes))) {
        return {};
    }
    const QImage picture = decode(bytes);
    if (picture.isNull() || picture.width() < least.width() || picture.height() < least.height()) {
        return {};
    }
    return picture;
}

QImage read_twin(const QString& path, const QString& picture_path, QSize picture_size) {
    if (!QFileInfo::exists(path)) {
        return {};
    }
    QString fault;
    QImage twin;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fault = QStringLiteral("cannot be opened");
    } else if (const auto size = picture_header_size(byte_span(file.peek(picture_header_bytes)));
               !size) {
        fault = QStringLiteral("is no PNG or GIF picture");
    } else if (!twin_size_fits({picture_size.width(), picture_size.height()}, *size)) {
        // Known from the header alone: a twin of any other size is never decoded.
        fault = wrong_size(*size, picture_size, picture_path);
    } else {
        const QByteArray bytes = file.readAll();
        if (file.error() != QFile::NoError || !picture_bytes_whole(byte_span(bytes))) {
            fault = QStringLiteral("is cut short");
        } else {
            twin = decode(bytes);
            if (twin.isNull()) {
                fault = QStringLiteral("cannot be read as a picture");
            } else if (!twin_size_fits({picture_size.width(), picture_size.height()},
                                       {twin.width(), twin.height()})) {
                fault = wrong_size({twin.width(), twin.height()}, picture_size, picture_path);
                twin = QImage();
            }
        }
    }
    if (!fault.isEmpty()) {
        report_refused_twin(path, fault, picture_path);
        return {};
    }
    twin.setDevicePixelRatio(2);
    return twin;
}

QImage picture_for(const QWidget* widget, const QString& path) {
    const QImage picture(path);
    if (picture_scale(widget) == 2 && !picture.isNull()) {
        QImage sharp = read_twin(sharp_twin_path(path), path, picture.size());
        if (!sharp.isNull()) {
            return sharp;
        }
    }
    return picture;
}

bool SpriteStrip::load(const QString& path, bool with_twin) {
    const QImage picture = read_whole_picture(path, strip_size(cell_pixels));
    if (picture.isNull()) {
        return false;
    }
    // One pixel format for every strip, so the copies never convert.
    plain_ = picture.convertToFormat(QImage::Format_RGB32);
    // The twin of the new strip or none: never the twin of the strip before.
    sharp_ = with_twin ? read_twin(sharp_twin_path(path), path, plain_.size())
                             .convertToFormat(QImage::Format_RGB32)
                       : QImage();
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
