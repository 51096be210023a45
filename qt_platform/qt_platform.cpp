// QtPlatform: the game's services over Qt 6 widgets, images, event loops and dialogs.
#include "qt_platform/qt_platform.h"

#include <unistd.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTime>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "audio/effect_table.h"
#include "core/game_text.h"
#include "qt_platform/action_table.h"
#include "qt_platform/program_place.h"

#ifdef KOLPIN_HAVE_MEDIA
#include "audio/media_service.h"
#include "audio/sound_effects.h"
#endif

namespace kolpin {

namespace {

// Clock steps between two looks for a pad while none is attached: a quarter of a second.
constexpr int64_t pad_search_steps = 16;

const QString program_title = QStringLiteral("Kolpin");
// A message box's least width, and the room a title bar keeps beside its title for the icon
// and the buttons, in logical pixels.
constexpr int message_box_min_width = 260;
constexpr int title_bar_room = 120;

}  // namespace

QtPlatform::QtPlatform(std::string program_folder)
    : program_folder_(std::move(program_folder)),
      random_(uint64_t(QDateTime::currentMSecsSinceEpoch())) {
    if (program_folder_.empty()) {
        const ProgramPlace& place = find_program_place();
        program_folder_ = place.folder;
        installed_ = place.installed;
        program_descriptor_ = place.descriptor;
    } else {
        program_descriptor_ = hold_folder(program_folder_);
        own_program_descriptor_ = program_descriptor_ >= 0;
    }
    clock_.start();
    step_timer_.setSingleShot(true);
    step_timer_.setTimerType(Qt::PreciseTimer);
    connect(&fade_timer_, &QTimer::timeout, this, [this] { step_fade(); });
    if (QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // Keys pressed while another program has the keyboard are not seen: when no
        // window of ours is active, every key reads as up.
        connect(gui, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state != Qt::ApplicationActive) {
                        held_keys_.clear();
                    }
                });
    }
#ifdef KOLPIN_HAVE_MEDIA
    media_ = std::make_unique<MediaService>(program_folder_);
#endif
    const QByteArray log_path = qgetenv("KOLPIN_TURN_LOG");
    if (!log_path.isEmpty()) {
        turn_log_ = std::fopen(log_path.constData(), "w");
    }
}

QtPlatform::~QtPlatform() {
    if (own_program_descriptor_) {
        ::close(program_descriptor_);
    }
    if (turn_log_) {
        std::fclose(turn_log_);
    }
}

uint32_t QtPlatform::reading_now() const {
    const int64_t steps = now_ns() / tick_step_ns;
    // Step n reads floor(n x 15.625) ms; the cast keeps the count modulo 2^32.
    return uint32_t(uint64_t(steps) * uint64_t(tick_step_ns) / 1'000'000u);
}

uint32_t QtPlatform::tick_count() {
    const uint32_t reading = reading_now();
    previous_reading_ = last_reading_;
    last_reading_ = reading;
    return reading;
}

int64_t QtPlatform::ns_to_next_step() const {
    const int64_t now = now_ns();
    return (now / tick_step_ns + 1) * tick_step_ns - now;
}

void QtPlatform::sleep_until_next_step() {
    std::this_thread::sleep_for(std::chrono::nanoseconds(ns_to_next_step()));
}

void QtPlatform::pump_events() {
    if (turn_log_) {
        pumped_since_poll_ = true;
    }
    // With a pad, it is read once a clock step, so a turn always sees a reading at least as
    // new as its wait; without one, only a look for a newly plugged pad every quarter second,
    // so a game played from the keyboard pays next to nothing for it.
    const int64_t step = now_ns() / tick_step_ns;
    const int64_t every = gamepad_.pad_count() > 0 ? 1 : pad_search_steps;
    if (pad_polled_step_ < 0 || step - pad_polled_step_ >= every) {
        pad_polled_step_ = step;
        gamepad_.poll();
    }
    if (ending_) {
        // Once the application is quitting, every modal loop would return at once: nothing more
        // is served, and the wait sleeps to the next step instead of spinning.
        sleep_until_next_step();
        return;
    }
    if (last_reading_ != previous_reading_) {
        // The caller has just seen the clock move and will test it after this pump. When the
        // blocking wait has only just ended at this step, it served every event up to now:
        // a second look would be a second poll of the event source in every turn.
        // Only the first pump after it: a caller that pumps again without reading the clock
        // (the Hall of Fame's wait for its lock) is served every time.
        const bool just_served = served_at_reading_ == last_reading_ && wait_just_ended_;
        wait_just_ended_ = false;
        if (just_served) {
            return;
        }
        // Otherwise serve what is pending and let the caller go on at once.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    // The caller waits for the clock: serve events as they come until the next step. One
    // timer, aimed at the step, wakes the blocking wait; nothing is made or destroyed per wait.
    if (!step_timer_.isActive()) {
        // Whole milliseconds, rounded up: the timer never fires before the step.
        step_timer_.start(int((ns_to_next_step() + 999'999) / 1'000'000));
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    served_at_reading_ = reading_now();
    wait_just_ended_ = true;
}

std::array<int, game_action_count> QtPlatform::default_game_keys() {
    std::array<int, game_action_count> keys{};
    for (int i = 0; i < game_action_count; ++i) {
        keys[size_t(i)] = key_action_row(KeyAction(i)).default_key;
    }
    return keys;
}

void QtPlatform::set_game_key(GameAction action, int qt_key) {
    game_keys_[size_t(action)] = qt_key == Qt::Key_Enter ? int(Qt::Key_Return) : qt_key;
    // A key held across the change would otherwise stay held under its old meaning.
    held_keys_.clear();
}

int16_t QtPlatform::mapped_key(int qt_key) const {
    if (qt_key == Qt::Key_Enter) {
        qt_key = Qt::Key_Return;
    }
    for (int action = 0; action < game_action_count; ++action) {
        if (game_keys_[size_t(action)] == qt_key) {
            return action_key[size_t(action)];
        }
    }
    return 0;
}

bool QtPlatform::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Quit && watched == QCoreApplication::instance()) {
        // The application is told to quit (the desktop session ends, say): from now on every
        // modal loop would return at once, so the game's waits serve nothing more and sleep.
        ending_ = true;
    }
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeat says nothing new: the key has been held since its first press.
        if (!key->isAutoRepeat()) {
            const int16_t code = mapped_key(key->key());
            if (code != 0) {
                if (type == QEvent::KeyPress) {
                    held_keys_.insert(code);
                } else {
                    held_keys_.erase(code);
                }
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

int16_t QtPlatform::key_state(int16_t virtual_key) {
    if (turn_log_) {
        log_turn();
    }
    const bool held = held_keys_.count(virtual_key) || gamepad_.held_keys().count(virtual_key);
    return held ? key_state_down : int16_t(0);
}

void QtPlatform::log_turn() {
    if (pumped_since_poll_) {
        // The first key poll after a wait is the start of a turn's work.
        std::fprintf(turn_log_, "%lld\n", static_cast<long long>(now_ns() / 1000));
    }
    pumped_since_poll_ = false;
}

PictureSurface* QtPlatform::surface(Picture target) const {
    switch (target) {
        case Picture::Area_Pic:
            return controls_.area_pic;
        case Picture::Block_pic0:
        case Picture::Block_pic1:
        case Picture::Block_pic2:
            return controls_.block_pic[size_t(int(target) - int(Picture::Block_pic0))];
        case Picture::Next_Pic0:
        case Picture::Next_Pic1:
        case Picture::Next_Pic2:
            return controls_.next_pic[size_t(int(target) - int(Picture::Next_Pic0))];
    }
    return nullptr;
}

QLabel* QtPlatform::label(Label target) const {
    switch (target) {
        case Label::Score_lbl:
            return controls_.score_lbl;
        case Label::Stage_Lbl:
            return controls_.stage_lbl;
        case Label::Remove_lbl:
            return controls_.remove_lbl;
    }
    return nullptr;
}

QComboBox* QtPlatform::list(Control target) const {
    if (target == Control::List1) {
        return controls_.list1;
    }
    if (target == Control::Combo1) {
        return controls_.combo1;
    }
    return nullptr;
}

void QtPlatform::copy_cell(Picture target, int16_t x, int16_t y, int16_t source_x) {
    PictureSurface* to = surface(target);
    if (!to || sprite_.plain().isNull()) {
        return;
    }
    sprite_.copy_cell(to->image(), QPoint(x, y), source_x);
    // Like any persistent image, it shows at the next paint; refresh shows it at once.
    to->update(x, y, cell_pixels, cell_pixels);
    if (target >= Picture::Next_Pic0 && target <= Picture::Next_Pic2) {
        next_kinds_[size_t(int(target) - int(Picture::Next_Pic0))] = source_x / cell_pixels;
        tell_next_tiles();
    }
}

void QtPlatform::clear_surface(Picture target) {
    if (PictureSurface* to = surface(target)) {
        to->image().fill(Qt::black);
        to->update();
    }
    if (target >= Picture::Next_Pic0 && target <= Picture::Next_Pic2) {
        next_kinds_[size_t(int(target) - int(Picture::Next_Pic0))] = -1;
        tell_next_tiles();
    }
}

void QtPlatform::tell_next_tiles() {
    QLabel* caption = controls_.next_caption;
    if (!caption) {
        return;
    }
    constexpr int sets = int(std::size(game_text::tile_names));
    constexpr int kinds = int(std::size(game_text::tile_names[0]));
    std::string told = text(game_text::next_tiles);
    for (size_t i = 0; i < next_kinds_.size(); ++i) {
        const int kind = next_kinds_[i];
        if (kind < 0 || kind >= kinds || picture_set_ < 0 || picture_set_ >= sets) {
            // Until all three are drawn the caption reads as its text alone.
            caption->setAccessibleName(QString());
            return;
        }
        const std::string name = text(game_text::tile_names[picture_set_][kind]);
        controls_.next_pic[i]->setAccessibleName(QString::fromStdString(name));
        // Built with append: GCC 12 at -O3 takes "%" + std::to_string() for an overlapping copy.
        std::string place(1, '%');
        place.append(std::to_string(i + 1));
        if (const auto at = told.find(place); at != std::string::npos) {
            told.replace(at, place.size(), name);
        }
    }
    caption->setAccessibleName(QString::fromStdString(told));
}

void QtPlatform::refresh(Picture target) {
    if (PictureSurface* to = surface(target)) {
        to->repaint();
    }
}

void QtPlatform::refresh(Label target) {
    if (QLabel* to = label(target)) {
        to->repaint();
    }
}

void QtPlatform::move_block_pic(int16_t i, int16_t left, int16_t top) {
    if (i < 0 || i > 2) {
        return;
    }
    PictureSurface* block = controls_.block_pic[size_t(i)];
    // The game places its piece every turn; a turn in which it did not move touches no widget.
    if (block && block->pos() != QPoint(left, top)) {
        block->move(left, top);
    }
}

void QtPlatform::set_label_text(Label target, const std::string& text) {
    if (QLabel* to = label(target)) {
        to->setText(QString::fromStdString(text));
        // A counter reads with its caption on the accessibility bus: "Score 90".
        const QVariant counter = to->property("counter_name");
        if (counter.isValid()) {
            to->setAccessibleName((counter.toString() + QLatin1Char(' ') + to->text()).trimmed());
        }
    }
}

void QtPlatform::set_enabled(Control target, bool enabled) {
    QWidget* widget = nullptr;
    switch (target) {
        case Control::Start_Btn:
            widget = controls_.start_btn;
            break;
        case Control::List1:
            widget = controls_.list1;
            break;
        case Control::Combo1:
            widget = controls_.combo1;
            break;
        case Control::Check1:
            widget = controls_.check1;
            break;
    }
    if (widget) {
        widget->setEnabled(enabled);
    }
}

void QtPlatform::add_list_item(Control target, const std::string& text) {
    if (QComboBox* to = list(target)) {
        to->addItem(QString::fromStdString(text));
    }
}

int16_t QtPlatform::list_index(Control target) {
    QComboBox* from = list(target);
    return from ? int16_t(from->currentIndex()) : int16_t(-1);
}

void QtPlatform::set_list_index(Control target, int16_t index) {
    if (QComboBox* to = list(target)) {
        to->setCurrentIndex(index);
    }
}

int16_t QtPlatform::check_value() {
    if (!controls_.check1) {
        return 0;
    }
    switch (controls_.check1->checkState()) {
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            return 2;
        default:
            return 0;
    }
}

bool QtPlatform::load_picture(const std::string& path) {
    // A strip too small for its seven cells, or cut short, is refused like a missing one. Its
    // twin is read only for surfaces that draw it: they keep the scale they were made at.
    const bool sharp = !controls_.area_pic || controls_.area_pic->image().devicePixelRatio() == 2;
    if (!sprite_.load(QString::fromStdString(path), sharp)) {
        return false;
    }
    // The set's number is the last digit of the file's name (sprite01.gif is the first).
    const QString name = QString::fromStdString(path).section(QLatin1Char('/'), -1);
    static const QRegularExpression numbered(QStringLiteral("(\\d)\\.gif$"));
    if (const auto found = numbered.match(name); found.hasMatch()) {
        picture_set_ = found.captured(1).toInt() - 1;
        tell_next_tiles();
    }
    return true;
}

MessageAnswer QtPlatform::message_box(const std::string& text, MessageButtons buttons,
                                      const std::string& title) {
    QMessageBox box(QMessageBox::NoIcon,
                    title.empty() ? program_title : QString::fromStdString(title),
                    QString::fromStdString(text));
    box.setWindowModality(Qt::ApplicationModal);
    // A box is only as wide as its text; a window manager would cut a longer title.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int width = std::max(
            message_box_min_width,
            QFontMetrics(box.font()).horizontalAdvance(box.windowTitle()) + title_bar_room);
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    box.exec();
    // A box closed without a button (done(), the application quitting) gives no
    // button: that counts as No, the answer that changes nothing.
    QAbstractButton* clicked = box.clickedButton();
    if (buttons == MessageButtons::YesNo) {
        return clicked && box.standardButton(clicked) == QMessageBox::Yes ? MessageAnswer::Yes
                                                                          : MessageAnswer::No;
    }
    return MessageAnswer::Ok;
}

std::string QtPlatform::text(const char* english) {
    return QCoreApplication::translate(game_text::context, english).toStdString();
}

std::string QtPlatform::input_box(const std::string& prompt) {
    QInputDialog dialog;
    dialog.setWindowTitle(program_title);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setTextValue(QString());
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    // Composed form: an accent typed or pasted as a letter and a combining mark becomes the
    // one character the Hall of Fame's code page can hold ("e" + U+0301 is "é").
    return dialog.textValue().normalized(QString::NormalizationForm_C).toStdString();
}

int16_t QtPlatform::random_kind() {
    const float seconds = float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
    return random_.draw(seconds);
}

std::string QtPlatform::data_folder() {
    // $XDG_DATA_HOME, by default ~/.local/share.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return (base + QStringLiteral("/kolpin")).toStdString();
}

void QtPlatform::end_program() {
    ending_ = true;
    QCoreApplication::exit(0);
}

void QtPlatform::set_music_muted(bool muted) {
    music_muted_ = muted;
    apply_music_output();
#ifdef KOLPIN_HAVE_MEDIA
    // Switched off, the music gives its memory back; a pause's hold keeps it for the resume.
    if (muted) {
        media_->release_synthesizer();
    }
#endif
}

namespace {
// A few hundred milliseconds from full to silence, in steps of one clock step.
constexpr double fade_ms = 400.0;
constexpr int fade_step_ms = 16;
// Beyond the output's queue, for a server that takes its time: the output stops only once
// the end of the fade has certainly been played.
constexpr int fade_drain_margin_ms = 100;
}  // namespace

void QtPlatform::set_music_in_pause(bool on) {
    music_in_pause_ = on;
    update_music_hold();
}

void QtPlatform::hold_music_while_away() {
    away_hold_ = true;
    update_music_hold();
}

void QtPlatform::pause_changed(bool paused) {
    game_paused_ = paused;
    if (!paused) {
        away_hold_ = false;
    }
    update_music_hold();
}

void QtPlatform::update_music_hold() {
    const bool held = game_paused_ && (away_hold_ || !music_in_pause_);
    if (held == music_held_) {
        return;
    }
    music_held_ = held;
    faded_out_ = false;
    // Coming back, the output starts again (silent, at fade 0) before the fade rises.
    apply_music_output();
    if (!fade_timer_.isActive()) {
        fade_timer_.start(fade_step_ms);
    }
}

void QtPlatform::step_fade() {
    if (music_held_ && fade_level_ == 0.0) {
        // Silent from here on; the end of the fade, still queued, plays out meanwhile.
        drain_left_ms_ -= fade_step_ms;
        if (drain_left_ms_ <= 0) {
            fade_timer_.stop();
            faded_out_ = true;
            apply_music_output();
        }
        return;
    }
    const double step = fade_step_ms / fade_ms;
    fade_level_ =
        music_held_ ? std::max(0.0, fade_level_ - step) : std::min(1.0, fade_level_ + step);
#ifdef KOLPIN_HAVE_MEDIA
    media_->set_fade(fade_level_);
#endif
    if (!music_held_ && fade_level_ == 1.0) {
        fade_timer_.stop();
        apply_music_output();
    } else if (music_held_ && fade_level_ == 0.0) {
        drain_left_ms_ = fade_drain_margin_ms;
#ifdef KOLPIN_HAVE_MEDIA
        drain_left_ms_ += int(media_->output_queue().count());
#endif
    }
}

void QtPlatform::apply_music_output() {
#ifdef KOLPIN_HAVE_MEDIA
    // Faded out, nothing is synthesised at all: a held pause costs what a silent game does.
    media_->set_muted(music_muted_ || (music_held_ && faded_out_));
#endif
}

namespace {
// The table of effects, as the Qt platform chooses from it.
struct EffectRow {
    const char* name;
    Sound sound;
    int16_t chain_wave;
};
#define KOLPIN_EFFECT_ROW(name, sound, chain_wave, help, man) {#name, Sound::sound, chain_wave},
constexpr EffectRow effect_rows[] = {KOLPIN_SOUND_EFFECTS(KOLPIN_EFFECT_ROW)};
#undef KOLPIN_EFFECT_ROW
}  // namespace

std::pair<std::string, double> QtPlatform::sound_choice(Sound sound, int16_t tiles,
                                                        int16_t chain_wave) {
    // The sound's effect; for a wave, the one of its wave of the chain, the last one's for any
    // later wave.
    const EffectRow* chosen = nullptr;
    for (const EffectRow& row : effect_rows) {
        if (row.sound == sound && (chosen == nullptr || (row.chain_wave <= chain_wave &&
                                                         row.chain_wave > chosen->chain_wave))) {
            chosen = &row;
        }
    }
    if (chosen == nullptr) {
        return {"", 0.0};
    }
    // More tiles louder, from 0.75 for three (still above the music) to full for nine or more.
    const double level =
        sound == Sound::wave ? std::clamp(0.75 + 0.25 * (tiles - 3) / 6.0, 0.75, 1.0) : 1.0;
    return {chosen->name, level};
}

void QtPlatform::prepare_sounds() {
#ifdef KOLPIN_HAVE_MEDIA
    if (!effects_on_) {
        return;
    }
    if (!effects_) {
        std::vector<std::string> names;
        for (const EffectRow& row : effect_rows) {
            names.emplace_back(row.name);
        }
        effects_ = std::make_unique<SoundEffects>(program_folder_ + "/sounds", names);
    }
    effects_->start();
#endif
}

void QtPlatform::play_sound(Sound sound, int16_t tiles, int16_t chain_wave) {
    // Away, the game is silent; and with effects off it sounds exactly as without them.
    if (!effects_on_ || music_held_) {
        return;
    }
    const auto [name, level] = sound_choice(sound, tiles, chain_wave);
    if (turn_log_) {
        std::fprintf(turn_log_, "%lld %s\n", static_cast<long long>(now_ns() / 1000), name.c_str());
    }
#ifdef KOLPIN_HAVE_MEDIA
    prepare_sounds();
    // The music's volume leaves the effects alone: turned down, it makes them stand out more.
    effects_->play(name, level);
#endif
}

void QtPlatform::set_music_volume(int percent) {
    music_volume_ = percent;
#ifdef KOLPIN_HAVE_MEDIA
    media_->set_volume(percent);
#endif
}

int32_t QtPlatform::media_command(const std::string& command, char* reply, int32_t reply_length) {
#ifdef KOLPIN_HAVE_MEDIA
    return media_->command(command, reply, reply_length);
#else
    (void)command;
    if (reply && reply_length > 0) {
        reply[0] = '\0';
    }
    // Built without its media service: every command fails, so the game runs silent.
    return media_no_device;
#endif
}

}  // namespace kolpin
