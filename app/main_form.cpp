// Main_Form: the main window's controls at their places, and the handlers that run the game.
#include "app/main_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "app/accessibility.h"
#include "app/chain_label.h"
#include "app/controls.h"
#include "app/end_signals.h"
#include "app/notice_line.h"
#include "app/player_menu.h"
#include "app/settings.h"
#include "app/start_hint.h"
#include "app/window_size.h"
#include "hall_of_fame/hi_frm.h"
#include "stats/record_text.h"

namespace kolpin {

namespace {

// The largest icon, in pixels, the window is given: a title bar or task switcher shows 16 to
// 128.
constexpr int largest_window_icon = 128;

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor green(0, 255, 0);
const QColor yellow(255, 255, 0);
const QColor cyan(0, 255, 255);
// The preview's caption starts inside its dotted frame, where a word as short as "Next" stays.
constexpr int next_caption_x = 312;
// How long the note on a size chosen during a game stays, in milliseconds.
constexpr int size_note_ms = 4000;

void set_colours(QWidget* widget, const QColor& text, const QColor& background) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
}

// The standard controls inside the black window keep the toolkit's own colours: every
// role is set explicitly, so nothing of their parent's palette reaches them.
void use_standard_colours(QWidget* widget) {
    const QPalette standard = QGuiApplication::palette();
    QPalette palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            palette.setColor(g, r, standard.color(g, r));
        }
    }
    widget->setPalette(palette);
}

QLabel* make_label(QWidget* parent, const char* name, const QRect& place, const QString& text,
                   const QColor& colour, bool bold, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setAlignment(alignment);
    if (bold) {
        label->setFont(program_font(13, true));
    }
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// A straight line of one pixel in one colour.
QWidget* make_line(QWidget* parent, const char* name, int x1, int x2, int y) {
    auto* line = new QWidget(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(x1, y, x2 - x1 + 1, 1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, green);
    line->setPalette(palette);
    return line;
}

// A dotted rectangle outline, drawn on its widget's edge.
class DottedOutline : public QWidget {
  public:
    DottedOutline(const QColor& colour, QWidget* parent) : QWidget(parent), colour_(colour) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(colour_, 1, Qt::DotLine));
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }

  private:
    QColor colour_;
};

// The preview's caption. Its box is the free room of its row, from beside the board to short
// of the stage's caption; a word wider than the inside of the dotted frame is centred on the
// frame, within that room, and the frame gives way behind it.
class NextCaption : public QLabel {
  public:
    NextCaption(const QString& text, QWidget* parent) : QLabel(text, parent) {}

  protected:
    void paintEvent(QPaintEvent* event) override {
        {
            QPainter painter(this);
            QRect line = contentsRect();
            line.setLeft(line.left() + std::max(0, indent()));
            line = fontMetrics().boundingRect(line, int(alignment()), text());
            painter.fillRect(line.adjusted(-1, 0, 1, 0), palette().color(QPalette::Window));
        }
        QLabel::paintEvent(event);
    }
};

// Spans the caption's box over the room between the board and the stage's caption (whose
// word, centred, may reach beyond its own box) and sets where its text starts.
void place_next_caption(QLabel& caption, const QWidget& frame, const QLabel& stage_caption,
                        int board_right) {
    // The word's ink keeps a column clear of the board and two of the stage's ink; the box is
    // a column wider on each side.
    const int left = board_right + 2;
    const QFontMetricsF stage(stage_caption.font());
    const QString stage_text = stage_caption.text();
    const qreal stage_ink = stage_caption.x() +
                            (stage_caption.width() - stage.horizontalAdvance(stage_text)) / 2 +
                            stage.tightBoundingRect(stage_text).left();
    const int right = std::max(stage_caption.x() - 2, int(std::floor(stage_ink)) - 3);
    const QRectF ink = QFontMetricsF(caption.font()).tightBoundingRect(caption.text());
    qreal start = next_caption_x;
    const QRect inside = frame.geometry().adjusted(1, 1, -1, -1);
    if (start + ink.right() > inside.right() + 1) {
        start = inside.center().x() + 0.5 - (ink.left() + ink.right()) / 2;
        start = std::min(start, right + 1 - ink.right());
        start = std::max(start, left - ink.left());
    }
    const int at = int(std::floor(start));
    const int from = std::min(left - 1, at);
    caption.setGeometry(from, caption.y(), right + 2 - from, caption.height());
    caption.setIndent(at - from);
}

PictureSurface* make_surface(QWidget* parent, const char* name, const QRect& place,
                             QSize image_size) {
    auto* surface = new PictureSurface(image_size, parent);
    surface->setObjectName(QString::fromLatin1(name));
    surface->setGeometry(place);
    QPalette palette = surface->palette();
    palette.setColor(QPalette::Window, black);
    surface->setPalette(palette);
    return surface;
}

QComboBox* make_list(QGroupBox* frame, const char* name) {
    auto* list = new QComboBox(frame);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(false);
    list->setGeometry(8, 16, 81, 21);
    // The frame's white-on-black colours are for its caption; the list keeps the usual ones.
    use_standard_colours(list);
    return list;
}

QGroupBox* make_frame(QWidget* parent, const char* name, const QRect& place,
                      const QString& caption) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(place);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::WindowText, white);
    palette.setColor(QPalette::Text, white);
    palette.setColor(QPalette::Window, black);
    frame->setPalette(palette);
    return frame;
}

QPushButton* make_button(QWidget* parent, const char* name, const QRect& place,
                         const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    // The game's keys (Enter, the arrows) must never press a button.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    use_standard_colours(button);
    return button;
}

}  // namespace

Main_Form::Main_Form(std::string program_folder, bool no_music)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      platform_(std::move(program_folder)),
      hall_(platform_),
      game_(platform_, hall_),
      record_(platform_, record_files_) {
    setObjectName(QStringLiteral("Main_Form"));
    install_accessibility();
    // main_form_caption in English.
    setWindowTitle(tr("Kolpin Ver %1  by the Kolpin developers").arg(QLatin1String(game_version)));
    setFixedSize(window_size_at_one);
    set_colours(this, white, black);
    setAutoFillBackground(true);
    build_controls();
    // The icon is no part of the window's picture: made once the event loop runs, it keeps the
    // reading of its six sizes out of the time before the window first shows.
    QTimer::singleShot(0, this, [this] { load_icon(); });

    // Centred on the screen when first shown.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(available.center() - QPoint(width() / 2, height() / 2));
    }

    game_.Form_Load();
    settings_ = std::make_unique<Settings>();
    record_.on_chain = [this](int16_t waves) { show_chain(waves); };
    // A game kept at its end goes on in a later run: it is recorded when it really ends.
    record_.game_kept = [this] { return game_.ended_unlost() && settings_->keep_game(); };
    game_.watcher = &record_;
    menu_ = new PlayerMenu(*this, *start_btn_, *settings_, no_music);

    // A logout or shutdown ends a game as the close box does: kept, to come back next time.
    new EndSignals([this] { end_by_signal(); }, this);
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
        if (running_ || kept_waiting_) {
            close();
        }
    });
    bring_back_kept_game();
}

Main_Form::~Main_Form() {
    // Before the settings and the game it reaches: a focus change while the window goes
    // must find no menu.
    delete menu_;
}

void Main_Form::build_controls() {
    QtControls controls;
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("Main_Content"));
    content_->setGeometry(QRect(QPoint(0, 0), window_size_at_one));
    QWidget* const form = content_;

    // The board: a thin sunken border inside its 300 x 450 pixels; the board's
    // own pixels start inside the border, so the last column and row are cut by it.
    auto* area = new QFrame(form);
    area->setObjectName(QStringLiteral("Area_Pic"));
    area->setGeometry(0, 0, 300, 450);
    area->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    area->setLineWidth(1);
    area->setAutoFillBackground(true);
    QPalette area_palette = area->palette();
    area_palette.setColor(QPalette::Window, black);
    area->setPalette(area_palette);
    area->setAccessibleName(tr("Board"));
    const QRect inside = area->contentsRect();
    controls.area_pic = make_surface(area, "Area_Board", inside, QSize(300, 450));
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Block_pic" + std::to_string(i);
        // Children of the board surface: Qt clips them at the board's edges.
        controls.block_pic[size_t(i)] =
            make_surface(controls.area_pic, name.c_str(), QRect(56, -30, 30, 30), QSize(30, 30));
    }

    auto* logo = new QLabel(form);
    logo->setObjectName(QStringLiteral("Picture1"));
    logo->setAccessibleName(tr("Kolpin logo"));
    logo->setGeometry(312, 8, 97, 105);
    logo->setPixmap(QPixmap::fromImage(
        picture_for(form, QString::fromStdString(platform_.program_folder() + "/logo.png"))));

    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    make_label(form, "Label1_0", QRect(312, 120, 97, 25), tr("SCORE"), green, true, centred);
    controls.score_lbl =
        make_label(form, "Score_lbl", QRect(312, 144, 97, 25), QString(), green, true, centred);
    name_counter(controls.score_lbl, tr("Score"));
    make_line(form, "Line1", 304, 408, 168);

    auto* shape = new DottedOutline(green, form);
    shape->setObjectName(QStringLiteral("Shape1"));
    shape->setGeometry(308, 176, 37, 121);
    auto* next_caption = new NextCaption(tr("Next"), form);
    next_caption->setObjectName(QStringLiteral("Label2"));
    // Its row; its width and where its text starts are set with the stage's caption, below.
    next_caption->setGeometry(next_caption_x, 184, 0, 17);
    next_caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette next_palette = next_caption->palette();
    next_palette.setColor(QPalette::WindowText, green);
    next_caption->setPalette(next_palette);
    controls.next_caption = next_caption;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Next_Pic" + std::to_string(i);
        controls.next_pic[size_t(i)] =
            make_surface(form, name.c_str(), QRect(312, 200 + 32 * i, 30, 30), QSize(30, 30));
    }

    const QLabel* stage_caption =
        make_label(form, "Label1_1", QRect(352, 176, 57, 25), tr("STAGE"), yellow, true, centred);
    place_next_caption(*next_caption, *shape, *stage_caption, area->geometry().right());
    stage_lbl_ = make_label(form, "Stage_Lbl", QRect(352, 192, 57, 17), QStringLiteral("1"), yellow,
                            true, centred);
    stage_lbl_->installEventFilter(this);
    controls.stage_lbl = stage_lbl_;
    name_counter(stage_lbl_, tr("Stage"));
    make_line(form, "Line2", 352, 408, 216);
    make_label(form, "Label1_2", QRect(352, 224, 57, 17), tr("BLOCK"), cyan, true, centred);
    controls.remove_lbl = make_label(form, "Remove_lbl", QRect(352, 240, 57, 17),
                                     QStringLiteral("0"), cyan, true, centred);
    name_counter(controls.remove_lbl, tr("Block"));
    make_line(form, "Line3", 352, 408, 264);

    auto* check = new QCheckBox(tr("Rolling"), form);
    check->setObjectName(QStringLiteral("Check1"));
    check->setGeometry(352, 272, 57, 25);
    check->setChecked(true);
    // In the Tab order with the two lists; like them it is disabled during a game, so the
    // game's keys never change it.
    check->setFocusPolicy(Qt::TabFocus);
    set_colours(check, white, black);
    controls.check1 = check;

    auto* frame1 = make_frame(form, "Frame1", QRect(312, 304, 97, 41), tr("Choose Picture"));
    controls.list1 = make_list(frame1, "List1");
    auto* frame2 = make_frame(form, "Frame2", QRect(312, 352, 97, 41), tr("Start at :"));
    controls.combo1 = make_list(frame2, "Combo1");
    // The lists take a right click for themselves; the window's menu is wanted there too.
    controls.list1->installEventFilter(this);
    controls.combo1->installEventFilter(this);

    auto* start = make_button(form, "Start_Btn", QRect(312, 400, 97, 25), tr("Start Game"));
    connect(start, &QPushButton::clicked, this, [this] { Start_Btn_Click(); });
    start->setAccessibleDescription(tr("Starts a game. Keys: Ctrl+N or F2"));
    controls.start_btn = start;
    start_btn_ = start;
    auto* hi_score = make_button(form, "Command1", QRect(312, 424, 97, 25), tr("Hi Score / Pause"));
    connect(hi_score, &QPushButton::clicked, this, [this] { Command1_Click(); });
    hi_score->setAccessibleDescription(
        tr("Shows the Hall of Fame and holds a running game. Key: Ctrl+H"));
    start_hint_ = make_start_hint(controls.area_pic);
    size_note_ = make_size_note(controls.area_pic);
    size_note_timer_ = new QTimer(this);
    size_note_timer_->setSingleShot(true);
    connect(size_note_timer_, &QTimer::timeout, size_note_, &QWidget::hide);
    notice_line_ = new NoticeLine(controls.area_pic);
    chain_lbl_ = make_chain_label(controls.area_pic);

    platform_.attach(controls);
}

void Main_Form::load_icon() {
    // The sizes are built into the program; an icons folder beside it may add more.
    QIcon icon;
    for (const QString& place : {QStringLiteral(":/icons"),
                                 QString::fromStdString(platform_.program_folder() + "/icons")}) {
        const QDir folder(place);
        // Matched by hand: a wildcard filter would bring in the regular expression library.
        for (const QString& file : folder.entryList(QDir::Files, QDir::Name)) {
            if (!file.startsWith(QStringLiteral("kolpin-")) ||
                !file.endsWith(QStringLiteral(".png"))) {
                continue;
            }
            // The window keeps every size it is given for as long as it is open; a desktop
            // shows larger ones from the installed icon theme.
            const int size = file.mid(7, file.size() - 11).toInt();
            if (size <= largest_window_icon) {
                icon.addFile(folder.filePath(file));
            }
        }
    }
    if (!icon.isNull()) {
        setWindowIcon(icon);
    }
}

void Main_Form::Start_Btn_Click() {
    // The game runs inside this handler; a click that reaches it again while a game
    // runs (a queued second click) must not start a game inside the game, and a click
    // queued behind a close of the window must not start one in the hidden window.
    if (running_ || platform_.ending()) {
        return;
    }
    if (kept_waiting_) {
        // A new game replaces the kept one, from a state as fresh as a new run's.
        set_kept_waiting(false);
        game_.state = GameState{};
    }
    kept_options_ = {platform_.list_index(Control::List1), platform_.list_index(Control::Combo1),
                     platform_.check_value()};
    run_game(false);
}

void Main_Form::resume_kept_game() {
    if (running_ || platform_.ending() || !kept_waiting_) {
        return;
    }
    set_kept_waiting(false);
    run_game(true);
}

void Main_Form::run_game(bool kept) {
    running_ = true;
    start_hint_->hide();
    notice_line_->hold(true);
    // Loaded now, so the first landing's sound is not kept waiting for them.
    platform_.prepare_sounds();
    show_cursor_for_game();
    if (kept) {
        game_.resume_kept_game();
    } else {
        game_.Start_Btn_Click();
    }
    running_ = false;
    size_note_->hide();
    // Ended by a close, Q or a signal, not lost: kept for the next start.
    if (game_.ended_unlost() && settings_->keep_game()) {
        keep_game(game_.state);
    }
    start_hint_->show();
    notice_line_->hold(false);
    show_cursor_for_game();
    // A size chosen during the game is taken now, at the start screen.
    if (!platform_.ending()) {
        restart_if_wanted();
    }
}

void Main_Form::bring_back_kept_game() {
    const TakenGame taken = take_kept_game(files_, platform_.data_folder());
    if (taken.outcome == TakenGame::Outcome::set_aside) {
        // Once the window shows, so the message has the window behind it.
        QTimer::singleShot(0, this, [this, taken] { tell_set_aside(taken); });
        return;
    }
    if (taken.outcome != TakenGame::Outcome::taken) {
        return;
    }
    game_.state = taken.game.state;
    game_.tally = taken.game.tally;
    platform_.set_random_state(taken.game.random);
    kept_options_ = taken.game.options;
    platform_.set_list_index(Control::List1, kept_options_.picture_index);
    platform_.set_list_index(Control::Combo1, kept_options_.level_index);
    if (auto* rolling = findChild<QCheckBox*>(QStringLiteral("Check1"))) {
        // The check box's value as the game reads it: 0 clear, 1 ticked, 2 greyed.
        rolling->setCheckState(kept_options_.rolling == 1   ? Qt::Checked
                               : kept_options_.rolling == 2 ? Qt::PartiallyChecked
                                                            : Qt::Unchecked);
    }
    if (!game_.show_kept_game()) {
        // Without its pictures it cannot be shown; the player has been told.
        game_.state = GameState{};
        return;
    }
    set_kept_waiting(true);
}

void Main_Form::tell_set_aside(const TakenGame& taken) {
    QString reason;
    switch (taken.problem) {
        case KeptGameProblem::truncated:
            reason = tr("the file is cut short");
            break;
        case KeptGameProblem::foreign:
            reason = tr("the file holds no kept game");
            break;
        case KeptGameProblem::newer_format:
            reason = tr("a newer version of Kolpin kept it");
            break;
        case KeptGameProblem::damaged:
            reason = tr("the file is damaged");
            break;
        case KeptGameProblem::oversized:
            reason = tr("the file is far too large");
            break;
        case KeptGameProblem::none:
            reason = taken.error == link_not_followed ? tr("it is a symbolic link")
                     : taken.error == EISDIR          ? tr("it is a folder")
                                             : QString::fromStdString(describe_error(taken.error));
            break;
    }
    const QString file =
        QString::fromStdString(platform_.data_folder() + "/" + kept_game_file_name);
    const QString text =
        taken.moved
            ? tr("The game kept in %1 cannot be carried on: %2. It has been moved to %3.")
                  .arg(file, reason,
                       QString::fromStdString(platform_.data_folder() + "/" + set_aside_file_name))
            : tr("The game kept in %1 cannot be carried on: %2.").arg(file, reason);
    platform_.message_box(text.toStdString(), MessageButtons::Ok, "");
}

void Main_Form::keep_game(const GameState& state) {
    const KeptGame kept = kept_game_of(state, kept_options_, platform_.random_state(), game_.tally);
    const int error = save_kept_game(files_, platform_.data_folder(), kept);
    if (error != 0) {
        // The program is ending: a line on standard error, no window to hold the end.
        std::fprintf(stderr, "kolpin: the game could not be kept in %s/%s: %s\n",
                     platform_.data_folder().c_str(), kept_game_file_name.c_str(),
                     describe_error(error).c_str());
    }
}

void Main_Form::set_kept_waiting(bool waiting) {
    kept_waiting_ = waiting;
    show_kept_hint(start_hint_, waiting,
                   ControlTexts::key_name(platform_.game_key(GameAction::resume)));
    // Below the kept game's hint, which takes the board's top rows.
    notice_line_->move_below(waiting ? start_hint_->geometry().bottom() + 1 : 0);
}

void Main_Form::keyPressEvent(QKeyEvent* event) {
    // The key that ends a pause carries the kept game on; the lists and the check box leave
    // it to the window.
    if (kept_waiting_ && !event->isAutoRepeat() &&
        platform_.mapped_key(event->key()) == vk::Return) {
        event->accept();
        resume_kept_game();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Main_Form::end_by_signal() {
    // Dialogs of ours hold the loop's turn; they go, now and as the ending opens any.
    const auto close_dialogs = [] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    };
    close_dialogs();
    close();
    auto* again = new QTimer(this);
    connect(again, &QTimer::timeout, this, close_dialogs);
    again->start(100);
    // An end that cannot finish (a file system that hangs) must not keep the session waiting.
    QTimer::singleShot(5000, this, [] { std::_Exit(128 + SIGTERM); });
}

void Main_Form::show_as_kept() {
    if (settings_->fullscreen()) {
        set_fullscreen(true);
    } else {
        show();
    }
}

void Main_Form::set_fullscreen(bool on) {
    if (on && !fullscreen_ && isVisible()) {
        windowed_place_ = geometry().topLeft();
    }
    fullscreen_ = on;
    if (on) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showFullScreen();
        // A desktop without a window manager leaves a window's size to the program.
        if (const QScreen* whole = screen()) {
            setGeometry(whole->geometry());
        }
    } else {
        showNormal();
        setFixedSize(window_size_at_one);
        // The screen-sized geometry set above becomes Qt's normal one under some window
        // managers, which would put the client at the screen's corner and its title bar
        // above the screen: the window goes back where it was. (Wayland places it itself.)
        if (windowed_place_) {
            setGeometry(QRect(*windowed_place_, window_size_at_one));
        }
    }
    show_cursor_for_game();
}

void Main_Form::show_cursor_for_game() {
    if (fullscreen_ && running_) {
        setCursor(Qt::BlankCursor);
    } else {
        unsetCursor();
    }
}

void Main_Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Centred on the black of the whole screen; at the window's own size, at its corner.
    if (content_) {
        const QSize room = size() - content_->size();
        content_->move(std::max(0, room.width() / 2), std::max(0, room.height() / 2));
        // Under a Wayland compositor the opaque children (the board, the preview, the lines)
        // of a window made fullscreen stayed blank until next drawn, a queued update not
        // reaching the new buffer: they are painted again at once, once the resize is done.
        repaint_controls_soon();
    }
}

void Main_Form::repaint_controls_soon() {
    QTimer::singleShot(0, content_, [content = content_] {
        for (QWidget* child : content->findChildren<QWidget*>()) {
            child->repaint();
        }
    });
}

void Main_Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (QWindow* window = windowHandle(); window && window != watched_window_) {
        watched_window_ = window;
        exposed_surface_ = QSize();
        window->installEventFilter(this);
    }
}

void Main_Form::window_choices_changed() {
    next_zoom_ =
        wanted_zoom(settings_->size_choice(), settings_->fullscreen(), screen(), current_zoom());
    restart_wanted_ = next_zoom_ != current_zoom();
    if (!running_) {
        restart_if_wanted();
        return;
    }
    // The game goes on at its size: the player is told at once when the new one comes.
    size_note_->setVisible(restart_wanted_);
    if (restart_wanted_) {
        // A second choice keeps the note its whole time.
        size_note_timer_->start(size_note_ms);
    }
}

void Main_Form::restart_if_wanted() {
    if (!restart_wanted_) {
        return;
    }
    // Only at the start screen: nothing of a game is lost, the Hall of Fame is saved, and a
    // kept game still waiting goes back to its file for the window made next.
    if (kept_waiting_) {
        keep_game(game_.state);
    }
    hide();
    QCoreApplication::exit(0);
}

void Main_Form::show_chain(int16_t waves) {
    if (waves < 2 || !settings_ || !settings_->show_chains()) {
        chain_lbl_->hide();
        return;
    }
    chain_lbl_->setText(QString::fromStdString(
        game_text::fill_in(platform_.text(record_text::chain), std::to_string(waves))));
    chain_lbl_->setAccessibleName(chain_lbl_->text());
    chain_lbl_->show();
    chain_lbl_->raise();
}

void Main_Form::Command1_Click() {
    // Modal: during a game the loop's turn waits inside this call until the window closes.
    Hi_Frm form(hall_, this);
    form.exec();
}

void Main_Form::closeEvent(QCloseEvent* event) {
    game_.Form_Unload();
    // While the window is there to say so: scores another copy kept from the file.
    hall_.save_before_closing();
    // The window is only hidden, never destroyed here: the rest of a running turn
    // still draws into its controls, unseen. A running game ends the program through
    // its own closing steps; otherwise it ends now. Never through Qt's count of open
    // windows: a list or menu opened by a click queued behind the close would cancel
    // that count's quit and leave the program running with no window.
    if (!running_) {
        // A kept game that waited on the start screen is still a game in progress.
        if (kept_waiting_ && settings_->keep_game()) {
            keep_game(game_.state);
        }
        platform_.end_program();
    }
    event->accept();
}

void Main_Form::contextMenuEvent(QContextMenuEvent* event) {
    // A right click anywhere on the window: the controls pass it on to here.
    menu_->open_at(event->globalPos());
    event->accept();
}

bool Main_Form::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watched_window_ && event->type() == QEvent::Expose) {
        // A Wayland compositor may drop the window's decoration only when it grants
        // fullscreen, after Qt has resized and painted the window: the buffer then made for
        // the bare surface held only what was drawn since, and the opaque controls stayed
        // blank until next drawn. The surface grown or shrunk since the last exposure (its
        // decoration included) has every control painted again.
        const QSize surface = watched_window_->frameGeometry().size();
        if (surface != exposed_surface_) {
            if (exposed_surface_.isValid()) {
                repaint_controls_soon();
            }
            exposed_surface_ = surface;
        }
        return false;
    }
    if (watched == stage_lbl_ && event->type() == QEvent::MouseButtonDblClick) {
        hall_.Stage_Lbl_DblClick();
        return true;
    }
    if (event->type() == QEvent::ContextMenu && qobject_cast<QComboBox*>(watched)) {
        contextMenuEvent(static_cast<QContextMenuEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kolpin
