// PictureSurface and the program's font: the persistent images the game draws into.
#include <QApplication>
#include <QPainter>

#include "qt_platform/qt_platform.h"

namespace kolpin {

QFont program_font(int pixel_size, bool bold) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    // Pixels, not points: the layout is in pixels whatever the screen's dpi.
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    return font;
}

void use_program_font() {
    QApplication::setFont(program_font());
}

PictureSurface::PictureSurface(QSize image_size, QWidget* parent)
    : QWidget(parent), image_size_(image_size), scale_(picture_scale(parent)) {
    // The image (or the black painted in its place) covers the whole widget: Qt need not
    // paint a background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& PictureSurface::image() {
    if (image_.isNull()) {
        image_ = QImage(image_size_ * scale_, QImage::Format_RGB32);
        image_.setDevicePixelRatio(scale_);
        image_.fill(Qt::black);
    }
    return image_;
}

void PictureSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (image_.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // A plain image on a high-DPI screen is enlarged by whole pixels, so the pixel art
    // stays sharp; a 2x image shows pixel for pixel at a ratio of 2 and is filtered at
    // any other.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, image_.devicePixelRatio() > 1);
    painter.drawImage(QPoint(0, 0), image_);
}

}  // namespace kolpin
