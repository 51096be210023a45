// The settings file: one larger than any the game writes, one that cannot be written, and a
// write that waits for a lock without the window waiting with it.
#include "app/settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QThread>
#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "app/main_form.h"
#include "platform/notices.h"
#include "tests/support/window_rig.h"

namespace kolpin {
namespace {

using test::after;
using test::ModalAnswerer;
using test::ProgramFolder;
using test::run_event_loop;

// The test program's config folder (XDG_CONFIG_HOME) with no settings of the game in it, from
// the start of a case to its end.
class ConfigFolder {
  public:
    ConfigFolder() { clear(); }
    ~ConfigFolder() { clear(); }
    static QString folder() {
        return QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/kolpin");
    }
    static QString file() { return folder() + QStringLiteral("/kolpin.ini"); }

  private:
    static void clear() {
        QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (QFileInfo(folder()).isDir()) {
            QDir(folder()).removeRecursively();
        } else {
            QFile::remove(folder());
        }
    }
};

QByteArray file_bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Serves events until `done` holds or limit_ms have passed; true when it held.
bool wait_for(const std::function<bool()>& done, int limit_ms = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limit_ms) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// The three choices away from their defaults, then padding keys up to `size` bytes.
QByteArray settings_text(qsizetype size) {
    QByteArray text =
        "[game]\npause_when_away=false\n\n[music]\non=false\nvolume=25\n\n[padding]\n";
    for (int n = 0; text.size() < size; ++n) {
        text += "key" + QByteArray::number(n) + "=" + QByteArray(40, 'x') + "\n";
    }
    // The last line is cut or stretched to the size wanted, still one key.
    text.truncate(size - 1);
    text += "\n";
    return text;
}

struct LargeFile {
    const char* what;
    qsizetype size;
    bool read;  // its values are read (otherwise the defaults)
};

// A settings file of 100 MB used to be read whole at start and again at each change, freezing
// the window for seconds each time M was pressed.
const LargeFile large_files[] = {
    {"as large as any the game may write", 64 * 1024, true},
    {"one byte larger", 64 * 1024 + 1, false},
    {"a megabyte", 1024 * 1024, false},
};

TEST(SettingsFile, OneLargerThanAnyTheGameWritesReadsAsTheDefaultsAndIsReplaced) {
    for (const LargeFile& c : large_files) {
        SCOPED_TRACE(c.what);
        ConfigFolder config;
        ASSERT_TRUE(QDir().mkpath(config.folder()));
        {
            QFile file(config.file());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(settings_text(c.size)), c.size);
        }
        {
            Settings settings;
            EXPECT_EQ(settings.music_on(), !c.read);
            EXPECT_EQ(settings.volume(), c.read ? 25 : 100);
            EXPECT_EQ(settings.pause_when_away(), !c.read);
            settings.set_volume(50);
            // Written soon, whatever the file was. The file is read as bytes: QSettings keeps
            // what it read of a file for the process and may not see it replaced.
            EXPECT_TRUE(wait_for([&] { return file_bytes(config.file()).contains("volume=50"); }));
        }
        const QByteArray next = file_bytes(config.file());
        EXPECT_TRUE(next.contains("volume=50"));
        if (c.read) {
            // A file the game reads keeps what it held.
            EXPECT_TRUE(next.contains("on=false"));
            EXPECT_TRUE(next.contains("key0="));
        } else {
            // Replaced: nothing of the file that was too large comes back.
            EXPECT_LT(next.size(), 1024);
            EXPECT_FALSE(next.contains("on=false"));
            EXPECT_FALSE(next.contains("key0="));
        }
    }
}

// A file read as the defaults is said once, on standard error and in the window's notices:
// the player's choices are gone at the first change.
TEST(SettingsFile, OneReadAsTheDefaultsIsSaidOnce) {
    for (const LargeFile& c : large_files) {
        SCOPED_TRACE(c.what);
        ConfigFolder config;
        ASSERT_TRUE(QDir().mkpath(config.folder()));
        {
            QFile file(config.file());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(settings_text(c.size)), c.size);
        }
        // Said once for the process: by an earlier case or test of this program, or now.
        const auto noticed = [] {
            const std::vector<Notice> notices = notices_said();
            return std::count_if(notices.begin(), notices.end(), [](const Notice& notice) {
                return notice.kind == NoticeKind::settings_too_large &&
                       notice.detail == ConfigFolder::file().toStdString();
            });
        };
        const auto before = noticed();
        testing::internal::CaptureStderr();
        for (int i = 0; i < 2; ++i) {
            const Settings settings;
        }
        const std::string said = testing::internal::GetCapturedStderr();
        const std::string line = "kolpin: " + config.file().toStdString() +
                                 " was too large and is read as the defaults; it is written "
                                 "anew at the first change\n";
        EXPECT_EQ(said, c.read || before > 0 ? "" : line);
        EXPECT_EQ(noticed(), c.read ? before : 1);
    }
}

struct Unwritable {
    const char* what;
    std::function<void(const ConfigFolder&)> make;
    bool needs_a_player;  // root writes anyway: only a plain user sees it fail
};

const Unwritable unwritable[] = {
    {"its folder is a file",
     [](const ConfigFolder& config) {
         QFile file(config.folder());
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
     },
     false},
    {"the file is a folder",
     [](const ConfigFolder& config) {
         ASSERT_TRUE(QDir().mkpath(config.file() + QStringLiteral("/inside")));
     },
     false},
    {"its folder may not be written",
     [](const ConfigFolder& config) {
         ASSERT_TRUE(QDir().mkpath(config.folder()));
         ASSERT_TRUE(QFile::setPermissions(config.folder(), QFile::ReadOwner | QFile::ExeOwner));
     },
     true},
};

// A choice that cannot be kept used to be dropped without a word. Now the player is told
// once, the choice holds for the run, and M keeps working.
TEST(SettingsFile, AChoiceThatCannotBeKeptIsSaidOnce) {
    for (const Unwritable& c : unwritable) {
        SCOPED_TRACE(c.what);
        if (c.needs_a_player && geteuid() == 0) {
            continue;
        }
        ConfigFolder config;
        c.make(config);
        ProgramFolder program;
        Main_Form form(program.path());
        form.show();
        ModalAnswerer answers;
        QAction* music = form.findChild<QAction*>(QStringLiteral("Music_Action"));
        ASSERT_NE(music, nullptr);
        music->trigger();
        EXPECT_TRUE(wait_for([&] { return !answers.seen.empty(); }));
        // More changes, and time for any message they would bring.
        music->trigger();
        form.findChild<QAction*>(QStringLiteral("Volume_25"))->trigger();
        wait_for([] { return false; }, 1500);
        ASSERT_EQ(answers.seen.size(), 1u);
        const QString text = answers.seen[0].text;
        EXPECT_EQ(answers.seen[0].title, QStringLiteral("Kolpin"));
        EXPECT_TRUE(text.startsWith(QStringLiteral("The settings cannot be saved: ")))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral(". Your choices last until Kolpin ends.")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(config.folder())) << text.toStdString();
        EXPECT_FALSE(form.platform().music_muted());
        EXPECT_EQ(form.platform().music_volume(), 25);
        QFile::setPermissions(config.folder(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// Holds the lock QSettings takes on the file, from a thread of its own, until told to let go
// or until limit_ms have passed.
class HeldLock {
  public:
    HeldLock(const QString& file, int limit_ms) {
        std::unique_lock lock(mutex_);
        thread_ = std::thread([this, file, limit_ms] {
            QLockFile held(file + QStringLiteral(".lock"));
            const bool locked = held.tryLock(0);
            std::unique_lock lock(mutex_);
            locked_ = locked;
            started_ = true;
            started.notify_all();
            release_.wait_for(lock, std::chrono::milliseconds(limit_ms),
                              [this] { return let_go_; });
        });
        started.wait(lock, [this] { return started_; });
    }
    ~HeldLock() {
        let_go();
        thread_.join();
    }
    bool locked() const { return locked_; }
    void let_go() {
        std::lock_guard lock(mutex_);
        let_go_ = true;
        release_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable started, release_;
    bool started_ = false, locked_ = false, let_go_ = false;
    std::thread thread_;
};

// Another copy of the game stopped while it writes the settings holds their lock: a change
// used to wait for it on the window's thread (for good, with a copy that never goes on).
TEST(SettingsFile, AChangeNeverWaitsForTheFilesLock) {
    ConfigFolder config;
    ASSERT_TRUE(QDir().mkpath(config.folder()));
    Settings settings;
    {
        HeldLock lock(config.file(), 5000);
        ASSERT_TRUE(lock.locked());
        settings.set_music_on(false);
        // Back at once: the lock is still held, so nothing can have been written yet.
        EXPECT_FALSE(file_bytes(config.file()).contains("on=false"));
        EXPECT_FALSE(settings.music_on());
    }
    EXPECT_TRUE(wait_for([&] { return file_bytes(config.file()).contains("on=false"); }));
}

}  // namespace
}  // namespace kolpin
