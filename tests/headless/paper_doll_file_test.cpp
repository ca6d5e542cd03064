// SPDX-License-Identifier: GPL-3.0-or-later
// --paper-doll: the picture on disk is the paper doll the sheet holds, pixel for pixel, and it is
// written as carefully as a sheet is saved.
#include <QImage>
#include <QProcess>
#include <functional>
#include <sys/stat.h>

#include "engine/stat_calc.h"
#include "headless/sheet_run.h"

namespace vsc::test {
namespace {

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The written file read back by Qt's own reader, against the picture a sheet that took the same
// events holds: a picture written wrongly (channels swapped, rows flipped or cut, the wrong moment
// of the run) differs somewhere.
TEST(PaperDollFile, HoldsEveryPixelOfThePaperDollAfterTheLastAction) {
    struct Case {
        const char* what;
        QStringList arguments;
        std::function<void(StatCalc&)> events;
    };
    const Case cases[] = {
        {"the start-up sheet", {}, [](StatCalc&) {}},
        {"the helm taken off",
         {"--doll", "120,20"},
         [](StatCalc& c) { c.Image1MouseUp(MouseButton::Left, 120, 20); }},
        {"Kitara at level 555 with a helm and a ring of her own",
         {"--type", "Character=Kitara", "--type", "Level=555", "--menu", "PopupHelm=3", "--menu",
          "PopupRing1=2"},
         [](StatCalc& c) {
             c.typeText(FieldId::Character, "Kitara");
             c.typeText(FieldId::Level, "555");
             c.HelmClick(3);
             c.Ring1Click(2);
         }},
    };
    for (const Case& c : cases) {
        SheetFolder folder;
        const SheetResult r =
            folder.run(QStringList{"--pictures", QString::fromStdString(generatedPictures())} + c.arguments +
                       QStringList{"--paper-doll", "doll.png"});
        ASSERT_EQ(r.exitCode, 0) << c.what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << c.what;

        StatCalc calc(std::make_shared<DiskPictures>(std::vector<std::string>{generatedPictures()}));
        calc.FormShow();
        c.events(calc);
        const Image& held = calc.paperDoll().image();
        ASSERT_EQ(held.width, 231) << c.what;
        ASSERT_EQ(held.height, 315) << c.what;

        const QImage written(folder.file("doll.png"), "PNG");
        ASSERT_EQ(written.size(), QSize(231, 315)) << c.what;
        EXPECT_FALSE(written.hasAlphaChannel()) << c.what;
        int differing = 0;
        for (int y = 0; y < held.height; ++y)
            for (int x = 0; x < held.width; ++x)
                differing += written.pixel(x, y) != (held.pixel(x, y) | 0xFF000000u);
        EXPECT_EQ(differing, 0) << c.what;
    }
}

// Where the picture cannot be written, the file there stays as it was, the run says so in one
// line of its own and goes on, and the folder is left as it was found.
TEST(PaperDollFile, AFailedWriteLeavesTheOldFileWholeAndSaysSoOnce) {
    struct Case {
        const char* what;
        QString shell; // run after these shell commands, in the scratch folder
        std::function<void(const SheetFolder&)> prepare;
    };
    const QByteArray old = "the picture that was there";
    const auto oldFile = [&](mode_t mode) {
        return [&old, mode](const SheetFolder& f) {
            QFile file(f.file("doll.png"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
            file.close();
            ASSERT_EQ(::chmod(f.file("doll.png").toLocal8Bit().constData(), mode), 0);
        };
    };
    const Case cases[] = {
        {"a file nobody may write", "true", oldFile(0444)},
        // The disk full after a few kilobytes: the system refuses to make the file larger.
        {"a disk that fills up", "trap '' XFSZ; ulimit -f 4", oldFile(0644)},
    };
    for (const Case& c : cases) {
        SheetFolder folder;
        c.prepare(folder);
        const SheetResult r = folder.runAfter(c.shell, {"--paper-doll", "doll.png", "--json"});
        EXPECT_EQ(r.exitCode, 1) << c.what;
        EXPECT_EQ(r.errLines(), QStringList{"Cannot write picture doll.png"}) << c.what;
        EXPECT_EQ(r.json()["errors"].toArray(), QJsonArray{"Cannot write picture doll.png"}) << c.what;
        EXPECT_EQ(bytesOf(folder.file("doll.png")), old) << c.what;
        EXPECT_EQ(entries(folder.path()), QStringList{"doll.png"}) << c.what;
    }
}

// The path is named as it was typed: characters Latin-1 has not as they are, bytes that are not
// UTF-8 as U+FFFD.
TEST(PaperDollFile, TheMessageNamesThePathAsTyped) {
    SheetFolder folder;
    const struct {
        const char* shell; // makes $doll the path
        QByteArray named;
    } cases[] = {
        {"doll=\"$(printf 'no \\346\\227\\245/doll.png')\"", "no \xe6\x97\xa5/doll.png"},
        {"doll=\"$(printf 'no \\377/doll.png')\"", "no \xef\xbf\xbd/doll.png"},
    };
    for (const auto& c : cases) {
        const SheetResult r =
            folder.runAfter(QString(c.shell) + "; set -- --paper-doll \"$doll\" --json", {});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, "Cannot write picture " + c.named + "\n") << r.err.toHex(' ').toStdString();
        EXPECT_EQ(r.json()["errors"].toArray(),
                  QJsonArray{QString::fromUtf8("Cannot write picture " + c.named)});
    }
}

// A FIFO of that name is refused at once, as --save refuses one, and not waited on.
TEST(PaperDollFile, AFifoIsRefusedWithoutWaitingForAReader) {
    SheetFolder folder;
    const std::string fifo = folder.file("doll.png").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const SheetResult r = folder.run({"--paper-doll", "doll.png"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.errLines(), QStringList{"Cannot write picture doll.png"});
    struct stat st {};
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// A symbolic link is followed: the picture it names is replaced and the link stays a link.
TEST(PaperDollFile, ALinkIsFollowedAndStays) {
    SheetFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("kept"));
    QFile target(folder.file("kept/doll.png"));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.write("old");
    target.close();
    ASSERT_TRUE(QFile::link("kept/doll.png", folder.file("doll.png")));

    const SheetResult r = folder.run({"--paper-doll", "doll.png"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(QFileInfo(folder.file("doll.png")).symLinkTarget(), folder.file("kept/doll.png"));
    EXPECT_EQ(QImage(folder.file("kept/doll.png"), "PNG").size(), QSize(231, 315));
    EXPECT_EQ(entries(folder.file("kept")), QStringList{"doll.png"});
}

// The program starts without Qt: none of its libraries is Qt's.
TEST(PaperDollFile, TheProgramLinksNoQtLibrary) {
    QProcess ldd;
    ldd.start("ldd", {QStringLiteral(VSC_SHEET_PROGRAM)});
    ASSERT_TRUE(ldd.waitForFinished(60000));
    const QString libraries = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    ASSERT_TRUE(libraries.contains("libc.so")) << libraries.toStdString();
    EXPECT_FALSE(libraries.contains("libQt", Qt::CaseInsensitive)) << libraries.toStdString();
}

} // namespace
} // namespace vsc::test
