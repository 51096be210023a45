// Hi_Frm: the Hall of Fame window: ten ranks with names and scores, and the music credits.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QString>
#include <array>

#include "hall_of_fame/hall_of_fame.h"

namespace kolpin {

// A label whose caption may hold a carriage return alone as its line break. Qt draws
// a lone "\r" as a blank, so the text shown has "\n" there; caption() keeps "\r".
class CaptionLabel : public QLabel {
  public:
    explicit CaptionLabel(QWidget* parent) : QLabel(parent) {}
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }

  private:
    QString caption_;
};

class Hi_Frm : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(Hi_Frm)

  public:
    // Fills the captions from the table as it stands now.
    explicit Hi_Frm(const HallOfFame& hall, QWidget* parent = nullptr);

    // Label1(0..20): names 0..9, scores 10..19, the credits 20.
    static constexpr int label_count = 21;
    std::array<CaptionLabel*, label_count> Label1{};

  private:
    void Form_Load();

    const HallOfFame& hall_;
};

}  // namespace kolpin
