// Settings: the player's choices around the game, kept in the per-user settings file.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace kolpin {

class SettingsWriter;

// The volume steps, in percent of the full loudness.
inline constexpr int volume_steps[] = {25, 50, 75, 100};

// Read once when built, written at each change: $XDG_CONFIG_HOME/kolpin/kolpin.ini (by
// default ~/.config/kolpin/kolpin.ini). The game's rules never read it. A file larger than
// any the game writes is read as the defaults and replaced at the next change. Changes are
// written off the window's thread; a change that cannot be written lasts for the run.
class Settings {
    Q_DECLARE_TR_FUNCTIONS(Settings)

  public:
    Settings();
    ~Settings();

    bool music_on() const { return music_on_; }
    void set_music_on(bool on);
    // One of volume_steps; a stored value that is not one of them reads as 100.
    int volume() const { return volume_; }
    void set_volume(int percent);
    bool pause_when_away() const { return pause_when_away_; }
    void set_pause_when_away(bool on);
    // A game in progress is kept when the program ends and comes back at the next start.
    bool keep_game() const { return keep_game_; }
    void set_keep_game(bool on);
    // The music plays on while P pauses the game (on) or is held with the game (off).
    bool music_in_pause() const { return music_in_pause_; }
    void set_music_in_pause(bool on);
    // Short sounds for the landings, waves, stages and the end of a game.
    bool effects_on() const { return effects_on_; }
    void set_effects_on(bool on);
    // "Chain 2", "Chain 3" ... beside the board while a landing's chain runs.
    bool show_chains() const { return show_chains_; }
    void set_show_chains(bool on);
    // One of size_steps, or fit_to_screen; any other stored value reads as 100.
    int size_choice() const { return size_choice_; }
    void set_size_choice(int choice);
    bool fullscreen() const { return fullscreen_; }
    void set_fullscreen(bool on);
    // The zoom the last run found for the screen (fit or fullscreen), so the next run
    // starts at it: 1 to 8, in half steps.
    double fit_zoom() const { return fit_zoom_; }
    void set_fit_zoom(double zoom);

    QString file_name() const { return file_name_; }

    // Told, on the window's thread, the first time in a run that a change cannot be written,
    // with the text for the player.
    void on_cannot_save(std::function<void(const QString& text)> tell) { tell_ = std::move(tell); }
    // Waits up to limit_ms for the changes made so far to be written; true when they were tried.
    bool settle(int limit_ms = 10000);
    // The same for every Settings of the program.
    static bool settle_all(int limit_ms = 10000);

    // Entries of the additions that keep their own (the controls): read as the run began or
    // as last set, written and removed through the writer.
    bool contains(const QString& key) const { return read_.contains(key); }
    QVariant value(const QString& key) const { return read_.value(key); }
    void set_value(const QString& key, const QVariant& value);
    void remove(const QString& key);

  private:
    QVariant stored(const QString& key, const QVariant& fallback) const;
    void write(const QString& key, const QVariant& value);
    void cannot_save(const QString& reason);

    QString file_name_;
    // What the file held when the run began.
    QVariantMap read_;
    bool music_on_ = true;
    int volume_ = 100;
    bool pause_when_away_ = true;
    bool keep_game_ = true;
    bool music_in_pause_ = true;
    bool effects_on_ = true;
    bool show_chains_ = true;
    int size_choice_ = 100;
    bool fullscreen_ = false;
    double fit_zoom_ = 1.0;
    std::function<void(const QString&)> tell_;
    bool told_ = false;
    // Receives the writer's failures on the window's thread; goes after the writer.
    QObject context_;
    std::unique_ptr<SettingsWriter> writer_;
};

}  // namespace kolpin
