// SPDX-License-Identifier: GPL-3.0-or-later
// Writes statcalc.bmp and images/<icon>.bmp into the folder given on the command line, and the
// program's 128 x 128 icon to the file given after it.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <set>
#include <string>

#include "art/emblem_painter.h"
#include "art/picture_painter.h"
#include "catalogue/tables.h"

// Draws the paper doll, then walks the item tables and saves one icon per distinct path, then the
// program's icon if a second argument names a file. The first failure ends the run with 1 and
// leaves the files already written; a wrong argument count gives 2. QGuiApplication is built first
// because Qt needs it to draw text.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: vanthir-art OUTPUT-FOLDER [ICON-FILE]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.filePath("images"))) {
        std::fprintf(stderr, "vanthir-art: cannot create %s\n", argv[1]);
        return 1;
    }
    if (!vsc::art::drawPaperDoll().save(out.filePath("statcalc.bmp"), "BMP"))
        return 1;
    std::set<std::string> written;
    for (const vsc::ItemTable* table : vsc::allTables()) {
        for (const vsc::ItemRow& row : table->rows) {
            // Rows may share an icon. insert reports false for a path already seen, so the first
            // row naming it decides the picture.
            if (row.icon.empty() || !written.insert(std::string(row.icon)).second)
                continue;
            // The length is passed explicitly, so nothing depends on a terminating zero.
            QString path = QString::fromLatin1(row.icon.data(), static_cast<qsizetype>(row.icon.size()));
            path.replace('\\', '/');
            const vsc::art::Family family = vsc::art::familyOf(table->routine, row.name);
            if (!vsc::art::drawIcon(family, row.name, row.icon).save(out.filePath(path), "BMP")) {
                std::fprintf(stderr, "vanthir-art: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    if (argc == 3) {
        const QString icon = QString::fromLocal8Bit(argv[2]);
        if (!QDir().mkpath(QFileInfo(icon).absolutePath()) || !vsc::art::drawAppIcon(128).save(icon, "PNG")) {
            std::fprintf(stderr, "vanthir-art: cannot write %s\n", argv[2]);
            return 1;
        }
    }
    return 0;
}
