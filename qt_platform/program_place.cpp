// find_program_place: the executable's folder, or the installed game's data folder beside it.
#include "qt_platform/program_place.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>

namespace kolpin {

namespace {

std::string executable_folder() {
    // /proc/self/exe names the executable with every link resolved.
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    const QString path = exe.canonicalFilePath();
    if (!path.isEmpty()) {
        return QFileInfo(path).absolutePath().toStdString();
    }
    return QDir(QCoreApplication::applicationDirPath()).canonicalPath().toStdString();
}

}  // namespace

ProgramPlace find_program_place() {
    const QString exe_folder = QString::fromStdString(executable_folder());
    if (QFileInfo(exe_folder + QStringLiteral("/Images")).isDir()) {
        return {exe_folder.toStdString(), false};
    }
    const QDir data(exe_folder + QStringLiteral("/" KOLPIN_DATA_FROM_PROGRAM));
    if (QFileInfo(data.filePath(QStringLiteral("Images"))).isDir()) {
        return {data.canonicalPath().toStdString(), true};
    }
    return {exe_folder.toStdString(), false};
}

}  // namespace kolpin
