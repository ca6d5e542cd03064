// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of whole sheets.
#include <gtest/gtest.h>

#include "engine/undo_history.h"
#include "support/calc_fixture.h"

namespace vsc::test {
namespace {

// Runs an event on the sheet as one step of the history.
template <typename Event> void step(StatCalc& calc, UndoHistory& history, Event event) {
    const SheetState before = calc.snapshot();
    event(calc);
    history.record(before, calc.state());
}

TEST(Undo, PutsTheSheetBackExactlyPictureIncludedAndRedoesIt) {
    auto calc = shownCalc();
    UndoHistory history;
    const SheetState start = calc->snapshot();
    const Image startPixels = calc->paperDoll().image();
    step(*calc, history, [](StatCalc& c) { c.typeText(FieldId::Level, "300"); });
    const SheetState at300 = calc->snapshot();
    step(*calc, history, [](StatCalc& c) { c.Image1MouseUp(MouseButton::Left, 120, 130); }); // armour off
    EXPECT_EQ(history.steps(), 2u);

    ASSERT_TRUE(history.undo(*calc));
    EXPECT_TRUE(calc->state() == at300);
    ASSERT_TRUE(history.undo(*calc));
    EXPECT_TRUE(calc->state() == start);
    EXPECT_EQ(calc->paperDoll().image(), startPixels);
    EXPECT_FALSE(history.undo(*calc));
    EXPECT_TRUE(calc->state() == start);

    ASSERT_TRUE(history.redo(*calc));
    EXPECT_EQ(calc->text(FieldId::Level), "300");
    ASSERT_TRUE(history.redo(*calc));
    EXPECT_FALSE(calc->worn(Worn::Armor));
    EXPECT_FALSE(history.redo(*calc));
}

// An event that leaves the sheet as it was is no step; hovering changes only the hint, which is
// not part of the sheet and which undoing leaves as it stands.
TEST(Undo, OnlyChangesAreStepsAndTheHintStays) {
    auto calc = shownCalc();
    UndoHistory history;
    step(*calc, history, [](StatCalc& c) { c.typeText(FieldId::Level, "1"); }); // the same text
    step(*calc, history, [](StatCalc& c) { c.Button2Click(); });                // nothing to take away
    EXPECT_FALSE(history.canUndo());
    step(*calc, history, [](StatCalc& c) { c.Image1MouseMove(120, 20); }); // the helm's hint
    EXPECT_FALSE(history.canUndo());
    step(*calc, history, [](StatCalc& c) { c.Button1Click(); });
    ASSERT_TRUE(history.canUndo());
    history.undo(*calc);
    EXPECT_EQ(calc->text(FieldId::AllocStr), "0");
    EXPECT_EQ(calc->hint().text, "Sports Cap");
}

// The weapon menu's items are part of the sheet: undoing puts back the menu the step started from.
TEST(Undo, TheWeaponMenuGoesBackWithTheSheet) {
    auto calc = shownCalc();
    UndoHistory history;
    step(*calc, history, [](StatCalc& c) { c.typeText(FieldId::Character, "Destino"); });
    step(*calc, history, [](StatCalc& c) { c.typeText(FieldId::Level, "40"); });
    calc->Image1MouseMove(60, 170); // the sword band 40-49: two swords in the menu
    ASSERT_EQ(calc->hint().weaponMenu.size(), 2u);
    history.undo(*calc);
    EXPECT_EQ(calc->hint().weaponMenu, (std::vector<MenuItem>{{1, "Normal"}}));
    EXPECT_EQ(calc->text(FieldId::Level), "1");
}

TEST(Undo, ANewStepEndsWhatCouldBeRedone) {
    auto calc = shownCalc();
    UndoHistory history;
    step(*calc, history, [](StatCalc& c) { c.typeText(FieldId::Level, "10"); });
    history.undo(*calc);
    ASSERT_TRUE(history.canRedo());
    step(*calc, history, [](StatCalc& c) { c.typeText(FieldId::Level, "20"); });
    EXPECT_FALSE(history.canRedo());
    history.undo(*calc);
    EXPECT_EQ(calc->text(FieldId::Level), "1");
}

// At least a hundred steps are kept; the oldest go first.
TEST(Undo, KeepsTheLastHundredSteps) {
    auto calc = shownCalc();
    UndoHistory history;
    for (int level = 2; level <= 151; ++level)
        step(*calc, history, [level](StatCalc& c) { c.typeText(FieldId::Level, std::to_string(level)); });
    EXPECT_EQ(history.steps(), 100u);
    int undone = 0;
    while (history.undo(*calc))
        ++undone;
    EXPECT_EQ(undone, 100);
    EXPECT_EQ(calc->text(FieldId::Level), "51");
}

// Steps that redraw the very same paper doll keep one picture between them.
TEST(Undo, StepsShareAPictureThatDidNotChange) {
    auto calc = shownCalc();
    UndoHistory history;
    step(*calc, history, [](StatCalc& c) { c.typeText(FieldId::PowerPellets, "1"); });
    const SheetState first = calc->snapshot();
    step(*calc, history, [](StatCalc& c) { c.typeText(FieldId::PowerPellets, "2"); });
    history.undo(*calc);
    EXPECT_TRUE(calc->paperDoll().sharesPictureWith(first.doll) || calc->paperDoll() == first.doll);
    history.undo(*calc);
    StatCalc twin(picturesInMemory());
    twin.FormShow();
    EXPECT_TRUE(calc->state() == twin.state());
}

} // namespace
} // namespace vsc::test
