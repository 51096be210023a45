// Settings: read from and written to the INI file under $XDG_CONFIG_HOME/kolpin/.
#include "app/settings.h"

#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <iterator>

#include "app/settings_writer.h"

namespace kolpin {

namespace {
const QString music_key = QStringLiteral("music/on");
const QString volume_key = QStringLiteral("music/volume");
const QString pause_key = QStringLiteral("game/pause_when_away");
const QString music_in_pause_key = QStringLiteral("music/in_pause");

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
    music_in_pause_ = stored(music_in_pause_key, true).toBool();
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

void Settings::set_pause_when_away(bool on) {
    pause_when_away_ = on;
    write(pause_key, on);
}

void Settings::set_music_in_pause(bool on) {
    music_in_pause_ = on;
    write(music_in_pause_key, on);
}

bool Settings::settle(int limit_ms) {
    return writer_->settle(limit_ms);
}

bool Settings::settle_all(int limit_ms) {
    return SettingsWriter::settle_all(limit_ms);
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
