// The window's pictures from their files: whole-file checks, the sprite strip and the 2x twins.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;

namespace kolpin {

// From this device pixel ratio on, the surfaces keep images of twice their size and
// draw the twice-as-large twins of the pictures.
inline constexpr double sharp_pixel_ratio = 1.5;

// The scale of the images kept for a widget: 2 where its screen's device pixel ratio is
// sharp_pixel_ratio or more, 1 elsewhere.
int picture_scale(const QWidget* widget);

// The twin beside a picture file, drawn at twice its size: "Images/sprite01.gif" has
// "Images/sprite01@2x.png".
QString sharp_twin_path(const QString& path);

// The picture in a file, read whole: a null image when the file is missing, unreadable,
// cut short, or smaller than `least`.
QImage read_whole_picture(const QString& path, QSize least);

// The twin at `path` of the picture at `picture_path`, with a device pixel ratio of 2: only
// a whole PNG or GIF of exactly twice `picture_size`, its size read from its header before
// anything is decoded. A missing twin gives a null image without a word; a twin refused
// gives one too, with one line on standard error the first time.
QImage read_twin(const QString& path, const QString& picture_path, QSize picture_size);

// A picture shown on a widget: its twin on a widget of scale 2 when read_twin takes it;
// otherwise the file itself.
QImage picture_for(const QWidget* widget, const QString& path);

// The sprite strip of the current picture set, with its twin when there is one.
class SpriteStrip {
  public:
    // Reads the strip at `path`, at least seven 30 x 30 cells, and with `with_twin` its twin,
    // exactly twice the strip's size. A strip refused leaves both as they were and returns
    // false; a twin missing or refused (read_twin), or not asked for, is dropped and the strip
    // drawn alone.
    bool load(const QString& path, bool with_twin = true);
    // The strip as read from `path`, in RGB32.
    const QImage& plain() const { return plain_; }
    // The twin in RGB32 with a device pixel ratio of 2, or a null image.
    const QImage& sharp() const { return sharp_; }

    // Opaque copy of the cell at `source_x` (in strip pixels) to `at` (in logical pixels)
    // of `target`: from the twin when `target` has a device pixel ratio of 2 and there is
    // a twin, otherwise from the strip, enlarged as Qt draws it.
    void copy_cell(QImage& target, QPoint at, int source_x) const;

  private:
    QImage plain_;
    QImage sharp_;
};

}  // namespace kolpin
