// SettingsWriter: the settings file written off the window's thread, the latest values first.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <thread>

namespace kolpin {

// A settings file larger than this was never written by the game (it writes a few hundred
// bytes): it is not read, and the next change replaces it.
inline constexpr qint64 largest_settings_file = 64 * 1024;

// True when the file at `file_name` is one to read: a regular file of at most
// largest_settings_file bytes (a missing one reads as empty too).
bool settings_file_readable(const QString& file_name);

// Writes the changes it is handed on a thread of its own, so the window never waits for the
// disk or for the lock another copy of the game holds on the file. Changes made while a
// write is under way are gathered and written together after it.
class SettingsWriter {
  public:
    // Told with the reason, on the thread of `context`, each time a write fails.
    using Failed = std::function<void(const QString& reason)>;

    // replace: the file is not one the game reads; the first write replaces it whole.
    SettingsWriter(QString file_name, bool replace, QObject* context, Failed failed);
    // Waits a few seconds for a write under way; a write still stuck then (a lock never
    // released) is left to end with the program.
    ~SettingsWriter();
    SettingsWriter(const SettingsWriter&) = delete;
    SettingsWriter& operator=(const SettingsWriter&) = delete;

    // Returns at once; the value reaches the file soon after.
    void set(const QString& key, const QVariant& value);
    // Waits up to limit_ms for every change handed over so far; true when all were tried.
    bool settle(int limit_ms);
    // The same for every writer of the program.
    static bool settle_all(int limit_ms);

  private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

// The reason a write failed, for the player; empty when the file now holds the changes.
QString write_settings(const QString& file_name, const QVariantMap& changes, bool replace);

}  // namespace kolpin
