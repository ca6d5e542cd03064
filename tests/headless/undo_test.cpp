// SPDX-License-Identifier: GPL-3.0-or-later
// --undo and --redo: which actions are steps, and what undoing puts back.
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

} // namespace
} // namespace vsc::test
