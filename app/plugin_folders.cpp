// Qt's plugin folders, kept to the ones nobody but the player or the superuser can change.
#include "app/plugin_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <string>

namespace kolpin {

namespace {

bool trusted_owner(uid_t owner) {
    return owner == ::geteuid() || owner == 0;
}

// Whether nobody but this user or the superuser may change what the folder holds: the folder
// and every folder above it are theirs, and none above lets others rename it (a sticky folder
// above is fine, as the entry in it is theirs).
bool trusted_folder(const QString& path) {
    std::string folder = QDir(path).canonicalPath().toStdString();
    if (folder.empty()) {
        return false;
    }
    bool itself = true;
    for (;;) {
        struct stat info = {};
        if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
            !trusted_owner(info.st_uid)) {
            return false;
        }
        const bool others_write = (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
        if (others_write && (itself || (info.st_mode & S_ISVTX) == 0)) {
            return false;
        }
        if (folder == "/") {
            return true;
        }
        const auto slash = folder.find_last_of('/');
        folder = slash == 0 ? std::string("/") : folder.substr(0, slash);
        itself = false;
    }
}

// The program's folder as Qt names it: the executable's, links resolved.
QString program_folder() {
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath())
        .canonicalPath();
}

QStringList trusted_only(const QStringList& folders, const QString& program) {
    QStringList kept;
    for (const QString& folder : folders) {
        if (folder != program && trusted_folder(folder)) {
            kept.append(folder);
        }
    }
    return kept;
}

}  // namespace

void keep_plugins_to_trusted_folders() {
    const QString program = program_folder();
    // Qt adds the program's folder as the application object is made, and then replays only
    // the changes made to the list it had before. So the folder is put into that earlier list
    // (through QT_PLUGIN_PATH, read as the list is first asked for) and taken out again: the
    // replay then takes it out of the new list as well.
    const bool had = qEnvironmentVariableIsSet("QT_PLUGIN_PATH");
    const QByteArray before = qgetenv("QT_PLUGIN_PATH");
    QByteArray with_program = QFile::encodeName(program);
    if (!before.isEmpty()) {
        with_program += ':' + before;
    }
    qputenv("QT_PLUGIN_PATH", with_program);
    const QStringList folders = QCoreApplication::libraryPaths();
    if (had) {
        qputenv("QT_PLUGIN_PATH", before);
    } else {
        qunsetenv("QT_PLUGIN_PATH");
    }
    QCoreApplication::setLibraryPaths(trusted_only(folders, program));
}

void check_plugin_folders() {
    const QStringList folders = QCoreApplication::libraryPaths();
    const QStringList kept = trusted_only(folders, program_folder());
    if (kept != folders) {
        QCoreApplication::setLibraryPaths(kept);
    }
}

}  // namespace kolpin
