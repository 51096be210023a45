// Settings: read from and written to the INI file under $XDG_CONFIG_HOME/kolpin/.
#include "app/settings.h"

#include <algorithm>
#include <iterator>

namespace kolpin {

namespace {
const QString music_key = QStringLiteral("music/on");
const QString volume_key = QStringLiteral("music/volume");
const QString pause_key = QStringLiteral("game/pause_when_away");
const QString music_in_pause_key = QStringLiteral("music/in_pause");
const QString effects_key = QStringLiteral("sound/effects");

bool is_volume_step(int percent) {
    return std::find(std::begin(volume_steps), std::end(volume_steps), percent) !=
           std::end(volume_steps);
}
}  // namespace

Settings::Settings()
    : store_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kolpin"),
             QStringLiteral("kolpin")) {
    music_on_ = store_.value(music_key, true).toBool();
    const int volume = store_.value(volume_key, 100).toInt();
    volume_ = is_volume_step(volume) ? volume : 100;
    pause_when_away_ = store_.value(pause_key, true).toBool();
    music_in_pause_ = store_.value(music_in_pause_key, true).toBool();
    effects_on_ = store_.value(effects_key, true).toBool();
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

void Settings::set_effects_on(bool on) {
    effects_on_ = on;
    write(effects_key, on);
}

void Settings::write(const QString& key, const QVariant& value) {
    store_.setValue(key, value);
    // At once, so a crash or a kill later in the run keeps the choice.
    store_.sync();
}

}  // namespace kolpin
