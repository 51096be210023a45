// Settings: read from and written to the INI file under $XDG_CONFIG_HOME/kolpin/.
#include "app/settings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/settings_writer.h"
#include "app/window_size.h"
#include "platform/notices.h"

namespace kolpin {

namespace {
const QString music_key = QStringLiteral("music/on");
const QString volume_key = QStringLiteral("music/volume");
const QString pause_key = QStringLiteral("game/pause_when_away");
const QString keep_game_key = QStringLiteral("game/keep_when_closed");
const QString music_in_pause_key = QStringLiteral("music/in_pause");
const QString effects_key = QStringLiteral("sound/effects");
const QString show_chains_key = QStringLiteral("game/show_chains");
const QString size_key = QStringLiteral("window/size");
const QString fullscreen_key = QStringLiteral("window/fullscreen");
const QString fit_zoom_key = QStringLiteral("window/fit_zoom");
constexpr double largest_zoom = 8.0;

bool is_zoom(double zoom) {
    return zoom >= 1.0 && zoom <= largest_zoom && zoom * 2.0 == std::floor(zoom * 2.0);
}

bool is_size_choice(int choice) {
    return choice == fit_to_screen ||
           std::find(std::begin(size_steps), std::end(size_steps), choice) != std::end(size_steps);
}

bool is_volume_step(int percent) {
    return std::find(std::begin(volume_steps), std::end(volume_steps), percent) !=
           std::end(volume_steps);
}

// Where QSettings keeps the user's INI file of "kolpin", found without opening it: QSettings
// reads the whole file as it is made.
QString settings_file_name() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kolpin/kolpin.ini");
}
}  // namespace

Settings::Settings() : file_name_(settings_file_name()) {
    const bool readable = settings_file_readable(file_name_);
    if (!readable) {
        // Replaced at the first change: the player should know the choices in it are gone.
        const std::string name = file_name_.toStdString();
        say_once(NoticeKind::settings_too_large, name,
                 name + (QFileInfo(file_name_).isFile() ? " was too large" : " is no file") +
                     " and is read as the defaults; it is written anew at the first change");
    }
    if (readable) {
        const QSettings file(file_name_, QSettings::IniFormat);
        for (const QString& key : file.allKeys()) {
            read_.insert(key, file.value(key));
        }
    }
    writer_ = std::make_unique<SettingsWriter>(
        file_name_, !readable, &context_, [this](const QString& reason) { cannot_save(reason); });
    music_on_ = stored(music_key, true).toBool();
    const int volume = stored(volume_key, 100).toInt();
    volume_ = is_volume_step(volume) ? volume : 100;
    pause_when_away_ = stored(pause_key, true).toBool();
    keep_game_ = stored(keep_game_key, true).toBool();
    music_in_pause_ = stored(music_in_pause_key, true).toBool();
    effects_on_ = stored(effects_key, true).toBool();
    show_chains_ = stored(show_chains_key, true).toBool();
    // A value that is no number must not read as 0, which stands for "Fit to screen".
    bool size_is_number = false;
    const int size = stored(size_key, 100).toInt(&size_is_number);
    size_choice_ = size_is_number && is_size_choice(size) ? size : 100;
    fullscreen_ = stored(fullscreen_key, false).toBool();
    const double fit = stored(fit_zoom_key, 1.0).toDouble();
    fit_zoom_ = is_zoom(fit) ? fit : 1.0;
}

void Settings::set_fit_zoom(double zoom) {
    if (!is_zoom(zoom) || zoom == fit_zoom_) {
        return;
    }
    fit_zoom_ = zoom;
    write(fit_zoom_key, zoom);
}

void Settings::set_size_choice(int choice) {
    if (!is_size_choice(choice)) {
        return;
    }
    size_choice_ = choice;
    write(size_key, choice);
}

void Settings::set_fullscreen(bool on) {
    fullscreen_ = on;
    write(fullscreen_key, on);
}

Settings::~Settings() = default;

QVariant Settings::stored(const QString& key, const QVariant& fallback) const {
    return read_.value(key, fallback);
}

void Settings::set_music_on(bool on) {
    music_on_ = on;
    write(music_key, on);
}

void Settings::set_volume(int percent) {
    if (!is_volume_step(percent)) {
        return;
    }
    volume_ = percent;
    write(volume_key, percent);
}

void Settings::set_keep_game(bool on) {
    keep_game_ = on;
    write(keep_game_key, on);
}

void Settings::set_pause_when_away(bool on) {
    pause_when_away_ = on;
    write(pause_key, on);
}

void Settings::set_music_in_pause(bool on) {
    music_in_pause_ = on;
    write(music_in_pause_key, on);
}

void Settings::set_effects_on(bool on) {
    effects_on_ = on;
    write(effects_key, on);
}

void Settings::set_show_chains(bool on) {
    show_chains_ = on;
    write(show_chains_key, on);
}

bool Settings::settle(int limit_ms) {
    return writer_->settle(limit_ms);
}

bool Settings::settle_all(int limit_ms) {
    return SettingsWriter::settle_all(limit_ms);
}

void Settings::set_value(const QString& key, const QVariant& value) {
    read_.insert(key, value);
    write(key, value);
}

void Settings::remove(const QString& key) {
    if (read_.remove(key) > 0) {
        // An invalid value tells the writer to take the entry out of the file.
        write(key, QVariant());
    }
}

void Settings::write(const QString& key, const QVariant& value) {
    // Handed to the writer's thread at once, so a crash or a kill later in the run keeps the
    // choice, and the window never waits for the disk.
    writer_->set(key, value);
}

void Settings::cannot_save(const QString& reason) {
    if (told_) {
        return;
    }
    told_ = true;
    if (tell_) {
        tell_(tr("The settings cannot be saved: %1. Your choices last until Kolpin ends.")
                  .arg(reason));
    }
}

}  // namespace kolpin
