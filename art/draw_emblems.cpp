// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the window's own small pictures into the folder given on the command line, for the
// window to carry as resources: app-icon-<size>.png for each size of the program's icon,
// reset.png and about.png. Drawn here at build time, they cost the window nothing at start.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "art/emblem_painter.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: vanthir-emblems OUTPUT-FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool written = QDir().mkpath(out.path());
    for (int size : vsc::art::kAppIconSizes)
        written = written &&
                  vsc::art::drawAppIcon(size).save(out.filePath(QStringLiteral("app-icon-%1.png").arg(size)));
    written = written && vsc::art::drawResetPicture().save(out.filePath(QStringLiteral("reset.png")));
    written = written && vsc::art::drawAboutPicture().save(out.filePath(QStringLiteral("about.png")));
    if (!written) {
        std::fprintf(stderr, "vanthir-emblems: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
