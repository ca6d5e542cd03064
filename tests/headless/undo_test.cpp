// SPDX-License-Identifier: GPL-3.0-or-later
// --undo and --redo: which actions are steps, and what undoing puts back.
#include <QFile>

#include "headless/sheet_run.h"

namespace vsc::test {
namespace {

TEST(UndoActions, UndoAndRedoPutTheSheetBackAndForth) {
    SheetFolder folder;
    const QJsonObject start = folder.json({});
    const QJsonObject levelFive = folder.json({"--type", "Level=5"});
    EXPECT_EQ(sheetPart(folder.json({"--type", "Level=5", "--undo"})), sheetPart(start));
    EXPECT_EQ(sheetPart(folder.json({"--type", "Level=5", "--undo", "--redo"})), sheetPart(levelFive));
    // Nothing to undo or redo: nothing happens, and no error.
    EXPECT_EQ(sheetPart(folder.json({"--undo", "--redo"})), sheetPart(start));
}

TEST(UndoActions, HoveringSavingAndComparingAreNoSteps) {
    SheetFolder folder;
    const QJsonObject j = folder.json({"--type", "Level=5", "--hover", "120,20", "--save", "a.vth", "--pin",
                                       "--compare", "a.vth", "--unpin", "--undo"});
    EXPECT_EQ(j["fields"].toObject()["Level"], "1");
    EXPECT_EQ(j["hint"].toObject()["text"], "Sports Cap"); // the hover's hint stays
    // An action that changes nothing is no step either: undo goes past it to the level.
    const QJsonObject k = folder.json({"--type", "Level=5", "--click", "Button2", "--undo"});
    EXPECT_EQ(k["fields"].toObject()["Level"], "1");
}

TEST(UndoActions, ANewStepEndsTheRedo) {
    SheetFolder folder;
    const QJsonObject j = folder.json({"--type", "Level=5", "--undo", "--type", "Level=7", "--redo"});
    EXPECT_EQ(j["fields"].toObject()["Level"], "7");
}

// The file named on the line is part of the start: nothing before it to undo, and a step after it
// goes back to the file's sheet, not the start-up one.
TEST(UndoActions, TheFileGivenIsTheStartOfTheHistory) {
    SheetFolder folder;
    {
        QFile f(folder.file("kitara.vth"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("Kitara\n300\n0\n0\n4\n0\n0\n") + QByteArray("\x02\x04\x04\x01", 4) +
                QByteArray(11, '\0'));
    }
    const QJsonObject undone = folder.json({"kitara.vth", "--undo"});
    EXPECT_EQ(undone["fields"].toObject()["Character"], "Kitara");
    EXPECT_EQ(undone["fields"].toObject()["Level"], "300");
    const QJsonObject stepBack = folder.json({"kitara.vth", "--type", "Level=5", "--undo", "--undo"});
    EXPECT_EQ(stepBack["fields"].toObject()["Character"], "Kitara");
    EXPECT_EQ(stepBack["fields"].toObject()["Level"], "300");
}

} // namespace
} // namespace vsc::test
