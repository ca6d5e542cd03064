// SPDX-License-Identifier: GPL-3.0-or-later
// File > Open and File > Save from the command line, and the pictures the program reads and writes.
#include <QImage>
#include <sys/stat.h>

#include "headless/sheet_run.h"

namespace vsc::test {
namespace {

// What a file brings back: every field, the state beside them, the records and the drawings.
QJsonObject withoutErrors(QJsonObject j) {
    j.remove("errors");
    return j;
}

TEST(Files, TheStartingSheetSavesToThirtyFourBytes) {
    SheetFolder folder;
    const SheetResult r = folder.run({"--save", "start.vth"});
    EXPECT_EQ(r.exitCode, 0);
    QFile saved(folder.file("start.vth"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(),
              QByteArray("Philar\n1\n0\n0\n0\n0\n0\n\x01\x04\x04", 22) + QByteArray(12, '\0'));
}

TEST(Files, ASavedSheetOpensToTheSameSheet) {
    SheetFolder folder;
    const QStringList build{"--type",  "Character=Kitara", "--type", "Level=555",   "--type", "Edit17=4",
                            "--click", "Button1",          "--menu", "PopupHelm=3", "--menu", "PopupRing1=2",
                            "--click", "RadioButton3",     "--doll", "54,167",      "--save", "kitara.vth"};
    const QJsonObject saved = folder.json(build);
    ASSERT_EQ(saved["weaponType"], 3) << "the gun, not Kitara's first weapon";

    // As the file given at start and through --open after other changes.
    const QJsonObject atStart = folder.json({"kitara.vth"});
    EXPECT_EQ(withoutErrors(atStart), withoutErrors(saved));
    const QJsonObject opened = folder.json({"--type", "Character=Canon", "--open", "kitara.vth"});
    EXPECT_EQ(opened["fields"], saved["fields"]);
    EXPECT_EQ(opened["options"], saved["options"]);
    EXPECT_EQ(opened["ringStats"], saved["ringStats"]);
    EXPECT_EQ(opened["weaponType"], 3);
    EXPECT_EQ(opened["characterId"], 5);
}

TEST(Files, ATruncatedFileIsAnErrorAndChangesNothing) {
    SheetFolder folder;
    folder.run({"--type", "Character=Vuduz", "--type", "Level=250", "--save", "whole.vth"});
    QFile whole(folder.file("whole.vth"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    const QJsonObject untouched = folder.json({"--type", "Level=7"});

    for (const qsizetype keep : {qsizetype(0), qsizetype(3), bytes.size() - 15, bytes.size() - 1}) {
        QFile cut(folder.file("cut.vth"));
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly | QIODevice::Truncate));
        cut.write(bytes.left(keep));
        cut.close();
        const SheetResult r = folder.run({"--type", "Level=7", "--open", "cut.vth", "--json"});
        EXPECT_EQ(r.exitCode, 1) << keep;
        EXPECT_EQ(r.errLines(), QStringList{"Error reading from file"});
        const QJsonObject j = r.json();
        EXPECT_EQ(j["errors"].toArray(), QJsonArray{"Error reading from file"});
        EXPECT_EQ(withoutErrors(j), withoutErrors(untouched)) << "kept " << keep << " bytes";
    }
}

TEST(Files, AFileThatCannotBeReadOrWrittenIsReportedAndTheRunGoesOn) {
    SheetFolder folder;
    const SheetResult r =
        folder.run({"missing.vth", "--save", "no/such/folder/x.vth", "--type", "Level=5", "--json"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.errLines(), (QStringList{"Error reading from file", "Error writing to file"}));
    const QJsonObject j = r.json();
    EXPECT_EQ(j["errors"].toArray(), (QJsonArray{"Error reading from file", "Error writing to file"}));
    EXPECT_EQ(j["fields"]["BonusPointsLeft"], "10");
}

// A FIFO, a device, a folder and a file of 2 MiB are no sheets: each is "Error reading from file"
// at once, however it is opened, and the sheet (or the reference) stays as it was. The runs are
// given 10 s before they are killed: not a measure of speed, a guard against a run that hangs.
TEST(Files, WhatCannotBeASheetIsAReadErrorAtOnce) {
    SheetFolder folder;
    ASSERT_EQ(::mkfifo(folder.file("fifo.vth").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.vth"));
    // A sheet that opens, then filler up to 2 MiB (bytes after a sheet's last one are ignored).
    QByteArray big = QByteArray("Kitara\n12\n0\n0\n0\n0\n0\n\x01\x04\x04", 22) + QByteArray(12, '\0');
    big += QByteArray(2 * 1024 * 1024 - big.size(), 'x');
    QFile bigFile(folder.file("big.vth"));
    ASSERT_TRUE(bigFile.open(QIODevice::WriteOnly));
    bigFile.write(big);
    bigFile.close();
    const QJsonObject untouched = folder.json({"--type", "Level=7"});

    for (const QString& file :
         {QString("fifo.vth"), QString("/dev/zero"), QString("folder.vth"), QString("big.vth")}) {
        const std::pair<const char*, QStringList> ways[] = {
            {"FILE", {file, "--type", "Level=7"}},
            {"--open", {"--type", "Level=7", "--open", file}},
            {"--compare", {"--type", "Level=7", "--compare", file}},
        };
        for (const auto& [way, arguments] : ways) {
            SCOPED_TRACE((way + (" " + file)).toStdString());
            const SheetResult r = folder.run(arguments + QStringList{"--json"}, 10000);
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_EQ(r.errLines(), QStringList{"Error reading from file"});
            const QJsonObject j = r.json();
            EXPECT_EQ(j["errors"].toArray(), QJsonArray{"Error reading from file"});
            EXPECT_EQ(sheetPart(j), sheetPart(untouched));
            EXPECT_TRUE(j["comparison"].isNull());
        }
    }
    // The same sheet within 1 MiB opens.
    QFile cut(folder.file("big.vth"));
    ASSERT_TRUE(cut.resize(1024 * 1024));
    const QJsonObject opened = folder.json({"big.vth"});
    EXPECT_EQ(opened["fields"]["Character"], "Kitara");
}

// A new sheet is made with what the user's umask leaves of read and write for everyone.
TEST(Files, ANewSheetTakesThePermissionsTheUmaskLeaves) {
    const std::pair<const char*, mode_t> cases[] = {{"027", 0640}, {"077", 0600}, {"002", 0664}, {"0", 0666}};
    for (const auto& [mask, mode] : cases) {
        SCOPED_TRACE(mask);
        SheetFolder folder;
        const SheetResult r = folder.runAfter(QString("umask %1").arg(mask), {"--save", "new.vth"});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        struct stat st {};
        ASSERT_EQ(::stat(folder.file("new.vth").toLocal8Bit().constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode);
    }
}

TEST(Pictures, AMissingIconIsShownAndTheRunGoesOn) {
    PictureCopy pictures;
    ASSERT_TRUE(pictures.remove("images/cap001.bmp"));
    SheetFolder folder;
    const SheetResult r = folder.run({"--pictures", QString::fromStdString(pictures.path()), "--type",
                                      "Level=5", "--doll", "120,20", "--recalc", "--json"});
    EXPECT_EQ(r.exitCode, 1);
    // At start and on the level change the helm fails; once it is taken off nothing is missing.
    const QString message = "Cannot open file images\\cap001.bmp";
    EXPECT_EQ(r.errLines(), (QStringList{message, message}));
    const QJsonObject j = r.json();
    EXPECT_EQ(j["errors"].toArray(), (QJsonArray{message, message}));
    EXPECT_EQ(j["fields"]["Level"], "5");
    EXPECT_EQ(j["fields"]["BonusPointsLeft"], "10");
    EXPECT_EQ(j["worn"]["Helm"], false);
    for (const QJsonValue d : j["paperDoll"].toArray())
        EXPECT_NE(d["file"], "images\\cap001.bmp");
}

TEST(Pictures, OnlyTheGivenFolderIsSearched) {
    SheetFolder folder;
    QDir(folder.path()).mkdir("empty");
    const SheetResult r = folder.run({"--pictures", "empty", "--json"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.errLines(), QStringList{"Cannot open file statcalc.bmp"});
    EXPECT_EQ(r.json()["paperDoll"].toArray(), QJsonArray());

    // Pictures in the working folder are found first.
    const SheetResult inFolder =
        folder.run({"--pictures", QString::fromStdString(generatedPictures()), "--json"});
    EXPECT_EQ(inFolder.exitCode, 0);
}

TEST(Pictures, ThePaperDollIsWrittenAsItStandsAfterTheLastAction) {
    SheetFolder folder;
    ASSERT_EQ(folder.run({"--paper-doll", "all.png"}).exitCode, 0);
    ASSERT_EQ(folder.run({"--doll", "120,20", "--paper-doll", "nohelm.png"}).exitCode, 0);
    const QImage all(folder.file("all.png"));
    const QImage noHelm(folder.file("nohelm.png"));
    ASSERT_EQ(all.size(), QSize(231, 315));
    ASSERT_EQ(noHelm.size(), QSize(231, 315));
    EXPECT_NE(all.pixel(120, 27), noHelm.pixel(120, 27)) << "the helm's cell";
    EXPECT_EQ(all.pixel(120, 130), noHelm.pixel(120, 130)) << "the armour's cell";

    const QImage background(QDir(QString::fromStdString(generatedPictures())).filePath("statcalc.bmp"));
    EXPECT_EQ(noHelm.pixel(120, 27), background.pixel(120, 27));

    const SheetResult r = folder.run({"--paper-doll", "no/such/folder/d.png", "--json"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.json()["errors"].toArray().size(), 1);
}

} // namespace
} // namespace vsc::test
