// Window test rig: a program folder of its own, scripted answers to modal windows, timed steps.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qt_platform/qt_platform.h"
#include "tests/support/temp_folder.h"

namespace kolpin::test {

// A temporary program folder holding links to the built pictures and logo, so a game
// can run and save HoF.dat without touching the build tree's copy.
class ProgramFolder {
  public:
    explicit ProgramFolder(bool with_pictures = true) {
        const QString built = QStringLiteral(KOLPIN_RUNTIME_DIR);
        if (with_pictures) {
            QFile::link(built + QStringLiteral("/Images"), file(QStringLiteral("Images")));
        }
        QFile::link(built + QStringLiteral("/logo.png"), file(QStringLiteral("logo.png")));
    }
    std::string path() const {
        return QDir(QString::fromStdString(dir_.path())).canonicalPath().toStdString();
    }
    QString file(const QString& name) const {
        return QString::fromStdString(dir_.file(name.toStdString()));
    }

  private:
    TempFolder dir_;
};

// The game's settings file as the program finds it, in the test program's config folder.
inline QSettings settings_file() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kolpin"),
                     QStringLiteral("kolpin"));
}

// Empties the game's settings file: the next Settings read gives the defaults.
inline void clear_settings() {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kolpin"),
                       QStringLiteral("kolpin"));
    settings.clear();
    settings.sync();
}

// A test that starts from the default settings and leaves them behind.
class DefaultSettingsTest : public testing::Test {
  protected:
    void SetUp() override { clear_settings(); }
    void TearDown() override { clear_settings(); }
};

// The picture surface of that object name in window, or null. PictureSurface has no
// meta-object of its own, so findChild can match only by name: the cast makes sure the widget
// of that name is a picture surface.
inline PictureSurface* surface_named(const QWidget& window, const char* name) {
    return dynamic_cast<PictureSurface*>(window.findChild<QWidget*>(QLatin1String(name)));
}

// What a modal window showed when it was answered.
struct ModalSeen {
    QString kind;  // "message", "input" or the object name of another dialog
    QString title;
    QString text;
};

// Answers every modal window that opens while it lives: message boxes with their
// default button (or done(0) when told), input boxes with the given names in turn.
class ModalAnswerer {
  public:
    ModalAnswerer() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }
    std::vector<ModalSeen> seen;
    std::vector<QString> names;  // typed into input boxes, in turn; none left: Cancel
    bool close_without_button = false;
    // Called for a modal window that is neither a message box nor an input box;
    // it returns true once it has closed the window.
    std::function<bool(QWidget*)> other;

  private:
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.push_back({QStringLiteral("message"), box->windowTitle(), box->text()});
            if (close_without_button) {
                box->done(0);
            } else {
                box->defaultButton()->click();
            }
        } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            seen.push_back({QStringLiteral("input"), input->windowTitle(), input->labelText()});
            if (names.empty()) {
                input->reject();
            } else {
                input->setTextValue(names.front());
                names.erase(names.begin());
                input->accept();
            }
        } else if (other && other(modal)) {
            seen.push_back({modal->objectName(), modal->windowTitle(), QString()});
        }
    }
    QTimer timer_;
};

// Runs the application's event loop until something calls exit, or fails after
// limit_ms; true when the loop was ended by the program, not by the limit.
inline bool run_event_loop(int limit_ms) {
    bool timed_out = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [&timed_out] {
        timed_out = true;
        QCoreApplication::exit(1);
    });
    limit.start(limit_ms);
    QApplication::exec();
    return !timed_out;
}

// What the program writes to standard error while this lives, read back by text().
class CapturedStderr {
  public:
    CapturedStderr() : file_(std::tmpfile()) {
        std::fflush(stderr);
        saved_ = dup(2);
        dup2(fileno(file_), 2);
    }
    ~CapturedStderr() {
        restore();
        std::fclose(file_);
    }
    CapturedStderr(const CapturedStderr&) = delete;
    CapturedStderr& operator=(const CapturedStderr&) = delete;
    // Everything written so far; standard error goes back to where it went before.
    QString text() {
        restore();
        std::rewind(file_);
        QByteArray bytes;
        char chunk[4096];
        for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file_)) > 0;) {
            bytes.append(chunk, qsizetype(n));
        }
        return QString::fromLocal8Bit(bytes);
    }

  private:
    void restore() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, 2);
            close(saved_);
            saved_ = -1;
        }
    }
    std::FILE* file_;
    int saved_ = -1;
};

// Runs start (the click of Start Game) with Down held on window from before the first turn
// until start returns, as a player holding it all game: at Level 6 the game is lost within
// seconds.
inline void with_down_held(QWidget& window, const std::function<void()>& start) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
    start();
    QApplication::sendEvent(&window, &release);
}

// Runs step after delay_ms in whatever event loop is running then.
inline void after(int delay_ms, std::function<void()> step) {
    QTimer::singleShot(delay_ms, QCoreApplication::instance(), std::move(step));
}

// Runs step in whatever event loop is running once ready() holds, looked at every 20 ms, so a
// loaded machine only makes the test slower; after limit_ms without it, runs given_up instead.
inline void once(std::function<bool()> ready, std::function<void()> step, int limit_ms,
                 std::function<void()> given_up) {
    auto* timer = new QTimer(QCoreApplication::instance());
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    QObject::connect(timer, &QTimer::timeout, [=] {
        const bool now = ready();
        if (!now && waited->elapsed() < limit_ms)
            return;
        timer->stop();
        timer->deleteLater();
        (now ? step : given_up)();
    });
    timer->start(20);
}

}  // namespace kolpin::test
