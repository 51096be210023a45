// The "How to play" window and the About text: rules, scoring, stages, keys, files, credits.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QString>
#include <QStringList>

namespace kolpin {

class HelpWindow : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(HelpWindow)

  public:
    // hall_of_fame_file: where HoF.dat is kept (empty: in memory only for this run);
    // settings_file: the per-user settings file.
    // key_names: the keys as set, by action (move left, move right, cycle, push down, quit,
    // pause, resume, music); empty: the default keys. record_file: the record of games (empty:
    // its place under the default data folder).
    HelpWindow(const QString& hall_of_fame_file, const QString& settings_file,
               QWidget* parent = nullptr, const QStringList& key_names = {},
               const QString& record_file = {});
    // The page shown, as rich text.
    static QString page(const QString& hall_of_fame_file, const QString& settings_file,
                        const QStringList& key_names = {}, const QString& record_file = {});
};

// Version, licence and the credits of the pictures and the music.
QString about_text();

}  // namespace kolpin
