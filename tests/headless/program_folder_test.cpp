// SPDX-License-Identifier: GPL-3.0-or-later
// An installed vanthir-sheet finds the pictures installed beside it (../share/vanthir-stat-calc
// from its own folder), wherever it is started from and by whatever link.
#include <QProcess>

#include "headless/sheet_run.h"

namespace vsc::test {
namespace {

TEST(ProgramFolder, ThePicturesBesideTheProgramComeBeforeTheBuildTreesAndLinksAreResolved) {
    QTemporaryDir installed;
    QDir root(installed.path());
    ASSERT_TRUE(root.mkpath("usr/bin") && root.mkpath("usr/share/vanthir-stat-calc/images") &&
                root.mkpath("links"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VSC_SHEET_PROGRAM), root.filePath("usr/bin/vanthir-sheet")));
    ASSERT_TRUE(QFile::link(root.filePath("usr/bin/vanthir-sheet"), root.filePath("links/vanthir-sheet")));
    // A helm icon there that is no picture: the message shows that this folder was asked first.
    QFile helm(root.filePath("usr/share/vanthir-stat-calc/images/cap001.bmp"));
    ASSERT_TRUE(helm.open(QIODevice::WriteOnly));
    helm.write("BM but nothing else");
    helm.close();

    for (const char* program : {"usr/bin/vanthir-sheet", "links/vanthir-sheet"}) {
        SheetFolder elsewhere;
        QProcess p;
        p.setWorkingDirectory(elsewhere.path());
        p.start(root.filePath(program), {"--type", "Level=5"});
        ASSERT_TRUE(p.waitForFinished(60000)) << program;
        EXPECT_EQ(p.exitCode(), 1) << program;
        const QStringList said = QString::fromUtf8(p.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(said, QStringList(2, "Cannot open file images\\cap001.bmp")) << program;
    }

    // Without it, the build tree's pictures are found as before.
    ASSERT_TRUE(helm.remove());
    QProcess p;
    p.start(root.filePath("links/vanthir-sheet"), {"--type", "Level=5"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

} // namespace
} // namespace vsc::test
