// SettingsWriter: a thread that writes the settings file, and the write itself through QSettings.
#include "app/settings_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <set>

namespace kolpin {

namespace {

// How long the end of the program waits for a write under way.
constexpr auto exit_wait = std::chrono::seconds(3);

bool write_into(const QString& file_name, const QVariantMap& changes) {
    QSettings file(file_name, QSettings::IniFormat);
    for (auto change = changes.begin(); change != changes.end(); ++change) {
        file.setValue(change.key(), change.value());
    }
    file.sync();
    return file.status() == QSettings::NoError;
}

}  // namespace

bool settings_file_readable(const QString& file_name) {
    const QFileInfo info(file_name);
    return !info.exists() || (info.isFile() && info.size() <= largest_settings_file);
}

QString write_settings(const QString& file_name, const QVariantMap& changes, bool replace) {
    const QString folder = QFileInfo(file_name).absolutePath();
    if (!QDir().mkpath(folder)) {
        return QCoreApplication::translate("Settings", "the folder %1 cannot be made").arg(folder);
    }
    if (!replace && settings_file_readable(file_name)) {
        // QSettings merges with what another copy of the game wrote meanwhile, under its lock.
        return write_into(file_name, changes)
                   ? QString()
                   : QCoreApplication::translate("Settings", "%1 cannot be written").arg(file_name);
    }
    // A fresh file beside it, renamed over it: the file that is not the game's is never read.
    QTemporaryFile fresh(file_name + QStringLiteral(".XXXXXX"));
    fresh.setAutoRemove(false);
    if (!fresh.open()) {
        return QCoreApplication::translate("Settings", "%1 cannot be written").arg(folder);
    }
    const QString fresh_name = fresh.fileName();
    fresh.close();
    if (!write_into(fresh_name, changes)) {
        QFile::remove(fresh_name);
        return QCoreApplication::translate("Settings", "%1 cannot be written").arg(fresh_name);
    }
    if (std::rename(QFile::encodeName(fresh_name).constData(),
                    QFile::encodeName(file_name).constData()) != 0) {
        QFile::remove(fresh_name);
        return QCoreApplication::translate("Settings", "%1 cannot be replaced").arg(file_name);
    }
    return {};
}

struct SettingsWriter::Shared {
    QString file_name;
    Failed failed;
    std::mutex mutex;
    std::condition_variable wake;  // a change to write, or the end
    std::condition_variable idle;  // every change handed over has been tried
    // Guarded by mutex:
    bool replace = false;
    QObject* context = nullptr;
    QVariantMap pending;
    // Changes whose write failed: tried again with the next change.
    QVariantMap unsaved;
    bool writing = false;
    bool ending = false;

    void run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return ending || !pending.isEmpty(); });
            if (pending.isEmpty()) {
                return;
            }
            QVariantMap changes = unsaved;
            changes.insert(pending);
            pending.clear();
            const bool replace_now = replace;
            writing = true;
            lock.unlock();
            const QString reason = write_settings(file_name, changes, replace_now);
            lock.lock();
            writing = false;
            if (reason.isEmpty()) {
                replace = false;
                unsaved.clear();
            } else {
                unsaved = changes;
                if (context) {
                    QMetaObject::invokeMethod(
                        context, [tell = failed, reason] { tell(reason); }, Qt::QueuedConnection);
                }
            }
            if (pending.isEmpty()) {
                idle.notify_all();
            }
        }
    }
};

namespace {
// Every writer of the program, for settle_all.
std::mutex writers_mutex;
std::set<SettingsWriter*> writers;
}  // namespace

SettingsWriter::SettingsWriter(QString file_name, bool replace, QObject* context, Failed failed)
    : shared_(std::make_shared<Shared>()) {
    shared_->file_name = std::move(file_name);
    shared_->failed = std::move(failed);
    shared_->replace = replace;
    shared_->context = context;
    std::lock_guard lock(writers_mutex);
    writers.insert(this);
}

SettingsWriter::~SettingsWriter() {
    {
        std::lock_guard lock(writers_mutex);
        writers.erase(this);
    }
    const bool settled = settle(int(std::chrono::milliseconds(exit_wait).count()));
    {
        std::lock_guard lock(shared_->mutex);
        shared_->ending = true;
        // Whatever the thread still does, it tells nobody.
        shared_->context = nullptr;
    }
    shared_->wake.notify_all();
    if (!thread_.joinable()) {
        return;
    }
    if (settled) {
        thread_.join();
    } else {
        // Stuck on a lock or a disk that does not answer: the thread holds its own share of
        // the state and ends with the program.
        thread_.detach();
    }
}

void SettingsWriter::set(const QString& key, const QVariant& value) {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->pending.insert(key, value);
    }
    if (!thread_.joinable()) {
        thread_ = std::thread([shared = shared_] { shared->run(); });
    }
    shared_->wake.notify_one();
}

bool SettingsWriter::settle(int limit_ms) {
    std::unique_lock lock(shared_->mutex);
    return shared_->idle.wait_for(lock, std::chrono::milliseconds(limit_ms), [this] {
        return shared_->pending.isEmpty() && !shared_->writing;
    });
}

bool SettingsWriter::settle_all(int limit_ms) {
    std::lock_guard lock(writers_mutex);
    bool settled = true;
    for (SettingsWriter* writer : writers) {
        settled = writer->settle(limit_ms) && settled;
    }
    return settled;
}

}  // namespace kolpin
