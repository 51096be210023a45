// kolpin_man_page TEMPLATE OUTPUT: writes the man page made from its template (run by the build).
#include <QFile>
#include <cstdio>

#include "app/man_page.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kolpin_man_page TEMPLATE OUTPUT\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "kolpin_man_page: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString page = kolpin::man_page(QString::fromUtf8(in.readAll()));
    // A mark left over is a mark the template has and the program does not know.
    if (page.contains(QLatin1String("{{"))) {
        std::fprintf(stderr, "kolpin_man_page: %s has a mark it does not know\n", argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(page.toUtf8()) < 0 ||
        !out.flush()) {
        std::fprintf(stderr, "kolpin_man_page: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
