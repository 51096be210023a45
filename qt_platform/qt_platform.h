// QtPlatform: the Platform over Qt 6: stepped clock, blocking pump, held keys, images, dialogs.
#pragma once

#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "platform/game_actions.h"
#include "platform/platform.h"
#include "platform/random_kind.h"
#include "qt_platform/gamepad.h"
#include "qt_platform/sprite_strip.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QAbstractButton;

namespace kolpin {

class MediaService;
class SoundEffects;

// A picture surface with a persistent image: drawing goes into the image, a paint
// shows it. The image may be larger than the widget (the board inside its border);
// what lies outside is clipped. Drawing is in logical pixels; on a screen of scale 2
// (picture_scale) the image holds twice as many pixels each way, with a device pixel
// ratio of 2.
class PictureSurface : public QWidget {
  public:
    PictureSurface(QSize image_size, QWidget* parent);
    // Black until drawn into. Made at the first call: a surface nothing has drawn into yet
    // (the whole start screen) paints black without holding an image.
    QImage& image();
    const QImage& image() const { return const_cast<PictureSurface*>(this)->image(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QSize image_size_;
    int scale_ = 1;
    QImage image_;
};

// The program's default font, for every window and dialog: "MS Sans Serif" where it
// exists, otherwise a sans-serif face of its pixel size (8 point at 96 dpi, 11 pixels).
QFont program_font(int pixel_size = 11, bool bold = false);
void use_program_font();

// The window's controls the game reaches through the platform.
struct QtControls {
    PictureSurface* area_pic = nullptr;
    std::array<PictureSurface*, 3> block_pic{};
    std::array<PictureSurface*, 3> next_pic{};
    // The preview's caption, which reads the preview's tiles on the accessibility bus.
    QLabel* next_caption = nullptr;
    QLabel* score_lbl = nullptr;
    QLabel* stage_lbl = nullptr;
    QLabel* remove_lbl = nullptr;
    QAbstractButton* start_btn = nullptr;
    QComboBox* list1 = nullptr;
    QComboBox* combo1 = nullptr;
    QCheckBox* check1 = nullptr;
};

class QtPlatform : public QObject, public Platform {
  public:
    // program_folder empty: the running executable's folder, links resolved, or the data
    // folder of an installed game.
    explicit QtPlatform(std::string program_folder = {});
    ~QtPlatform() override;

    // The window hands over its controls once it has built them.
    void attach(const QtControls& controls) { controls_ = controls; }
    // The sprite strip Sprite_Pic holds (never shown), as read from its file.
    const QImage& sprite() const { return sprite_.plain(); }
    // Its twice-as-large twin, drawn on surfaces of scale 2; null when there is none.
    const QImage& sharp_sprite() const { return sprite_.sharp(); }
    // True once the program is ending: the pump then serves nothing and only sleeps.
    bool ending() const { return ending_; }
    // The music switch and volume (25 to 100 %), passed on to the media service.
    void set_music_muted(bool muted);
    bool music_muted() const { return music_muted_; }
    void set_music_volume(int percent);
    int music_volume() const { return music_volume_; }
    // The music while the game is paused. It is held (faded out, then its output stopped, the
    // piece standing where it was) for a pause that another program taking the focus brought
    // (hold_music_while_away(), called as that pause begins), and for the P pause as well when
    // music_in_pause is off. At the end of the pause it goes on from there, fading in.
    void set_music_in_pause(bool on);
    bool music_in_pause() const { return music_in_pause_; }
    void hold_music_while_away();
    bool music_held() const { return music_held_; }
    // 0 (silent) to 1 (full): where the fade stands.
    double music_fade() const { return fade_level_; }
    // The sound effects switch; M leaves it alone. Off, play_sound does nothing at all.
    void set_effects_on(bool on) { effects_on_ = on; }
    bool effects_on() const { return effects_on_; }
    // With effects on: connects to the sound server and loads the effects, so that the first
    // one plays at once. Called as a game starts; does nothing the second time.
    void prepare_sounds();
    // The effect's file name (without .wav under sounds/) and level, 0 to 1 (the music's
    // volume does not change it).
    static std::pair<std::string, double> sound_choice(Sound sound, int16_t tiles,
                                                       int16_t chain_wave);

    uint32_t tick_count() override;
    void pump_events() override;
    int16_t key_state(int16_t virtual_key) override;
    void copy_cell(Picture target, int16_t x, int16_t y, int16_t source_x) override;
    void clear_surface(Picture target) override;
    void refresh(Picture target) override;
    void refresh(Label target) override;
    void move_block_pic(int16_t i, int16_t left, int16_t top) override;
    void set_label_text(Label target, const std::string& text) override;
    void set_enabled(Control target, bool enabled) override;
    void add_list_item(Control list, const std::string& text) override;
    int16_t list_index(Control list) override;
    void set_list_index(Control list, int16_t index) override;
    int16_t check_value() override;
    bool load_picture(const std::string& path) override;
    MessageAnswer message_box(const std::string& text, MessageButtons buttons,
                              const std::string& title) override;
    std::string input_box(const std::string& prompt) override;
    std::string text(const char* english) override;
    int16_t random_kind() override;
    RandomState random_state() override { return random_.state(); }
    void set_random_state(const RandomState& state) override { random_.set_state(state); }
    std::string program_folder() override { return program_folder_; }
    int program_folder_descriptor() override { return program_descriptor_; }
    bool installed() override { return installed_; }
    std::string data_folder() override;
    void end_program() override;
    int32_t media_command(const std::string& command, char* reply, int32_t reply_length) override;
    void pause_changed(bool paused) override;
    void play_sound(Sound sound, int16_t tiles, int16_t chain_wave) override;

    // The key that holds an action (a Qt key code, Enter and Return as one); the defaults are
    // the arrows, Q, P and Enter. A key no action has holds nothing.
    void set_game_key(GameAction action, int qt_key);
    int game_key(GameAction action) const { return game_keys_[size_t(action)]; }
    static std::array<int, game_action_count> default_game_keys();
    // The game code a Qt key holds under the keys as set; 0 for none.
    int16_t mapped_key(int qt_key) const;
    // The pads, read once a clock step while a game's wait pumps, into the same record.
    Gamepad& gamepad() { return gamepad_; }

  protected:
    // Keeps the record of held keys from every key event of the application.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    PictureSurface* surface(Picture target) const;
    QLabel* label(Label target) const;
    QComboBox* list(Control target) const;
    int64_t now_ns() const { return clock_.nsecsElapsed(); }
    int64_t ns_to_next_step() const;
    uint32_t reading_now() const;
    void sleep_until_next_step();
    void log_turn();
    void update_music_hold();
    void step_fade();
    // The media service is muted by the switch, or by a hold once its fade has been heard.
    void apply_music_output();
    // Names the preview's tiles for the accessibility bus, once all three are drawn.
    void tell_next_tiles();

    std::string program_folder_;
    bool installed_ = false;
    int program_descriptor_ = -1;
    bool own_program_descriptor_ = false;  // opened for a folder given at construction
    QtControls controls_;
    SpriteStrip sprite_;
    // The picture set the strip was read from (0 for the first), and the kind each preview
    // place shows (-1: none).
    int picture_set_ = 0;
    std::array<int, 3> next_kinds_{-1, -1, -1};
    QElapsedTimer clock_;
    // The two latest tick readings: when they are equal the caller is waiting for the
    // clock to move, and the pump blocks until it does.
    uint32_t previous_reading_ = 0;
    uint32_t last_reading_ = 1;
    // The reading at the end of the latest blocking wait; the clock may since have moved on.
    uint32_t served_at_reading_ = 2;
    bool wait_just_ended_ = false;
    std::set<int16_t> held_keys_;
    std::array<int, game_action_count> game_keys_ = default_game_keys();
    Gamepad gamepad_;
    int64_t pad_polled_step_ = -1;
    RandomKind random_;
    // Wakes the pump's blocking wait at the next step of the clock.
    QTimer step_timer_;
    bool ending_ = false;
    std::unique_ptr<MediaService> media_;
    bool music_muted_ = false;
    int music_volume_ = 100;
    bool music_in_pause_ = true;
    bool game_paused_ = false;
    bool away_hold_ = false;
    bool music_held_ = false;
    double fade_level_ = 1.0;
    // Steps the fade while it moves; stopped when it has arrived, and for a fade out once the
    // output has played what it had queued (drain_left_ms_ counts that down): only then is it
    // faded out and the output stopped.
    QTimer fade_timer_;
    int drain_left_ms_ = 0;
    bool faded_out_ = false;
    bool effects_on_ = true;
    std::unique_ptr<SoundEffects> effects_;
    // KOLPIN_TURN_LOG: one line per loop turn (microseconds since start), for the benchmark.
    std::FILE* turn_log_ = nullptr;
    bool pumped_since_poll_ = false;
};

}  // namespace kolpin
