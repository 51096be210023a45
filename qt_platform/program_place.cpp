// find_program_place: the executable's folder, or the installed game's data folder beside it.
#include "qt_platform/program_place.h"

#include <fcntl.h>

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

ProgramPlace look_for_program_place() {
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

}  // namespace

int hold_folder(const std::string& folder) {
    return ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

const ProgramPlace& find_program_place() {
    // Kept open to the program's end, through every application object of the run.
    static const ProgramPlace place = [] {
        ProgramPlace found = look_for_program_place();
        found.descriptor = hold_folder(found.folder);
        return found;
    }();
    return place;
}

}  // namespace kolpin
