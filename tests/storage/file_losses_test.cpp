// SPDX-License-Identifier: GPL-3.0-or-later
// What a save to a character file leaves out: each part of the build the file does not keep, on
// its own and together, and a sheet the file keeps whole, with the words the views show.
#include <gtest/gtest.h>

#include <functional>

#include "storage/file_losses.h"
#include "support/calc_fixture.h"

namespace vsc::test {
namespace {

TEST(FileLosses, EachPartTheFileDoesNotKeepIsNamed) {
    struct Case {
        const char* name;
        std::function<void(StatCalc&)> change;
        std::vector<FileLoss> lost;
        std::string notice;
    };
    const Case cases[] = {
        {"the inputs only: kept whole",
         [](StatCalc& c) {
             c.Button1Click();
             c.HelmClick(4);
             c.clickRingButton(3);
         },
         {},
         ""},
        {"a weapon variant",
         [](StatCalc& c) { c.WeaponsClick(10); },
         {FileLoss::WeaponVariant},
         "Saved, but the file does not keep the weapon variant: Copy Build Code keeps the whole build."},
        {"a booster",
         [](StatCalc& c) { c.clickBooster(2); },
         {FileLoss::Boosters},
         "Saved, but the file does not keep the boosters: Copy Build Code keeps the whole build."},
        {"the helm taken off",
         [](StatCalc& c) { c.Image1MouseUp(MouseButton::Left, 120, 20); },
         {FileLoss::PositionsTakenOff},
         "Saved, but the file does not keep the positions taken off: Copy Build Code keeps the whole "
         "build."},
        {"a booster on and off again",
         [](StatCalc& c) {
             c.clickBooster(1);
             c.clickBooster(1);
         },
         {},
         ""},
        {"all three",
         [](StatCalc& c) {
             c.Image1MouseUp(MouseButton::Left, 120, 80); // the necklace
             c.clickBooster(4);
             c.WeaponsClick(10);
         },
         {FileLoss::WeaponVariant, FileLoss::Boosters, FileLoss::PositionsTakenOff},
         "Saved, but the file does not keep the weapon variant, the boosters or the positions taken off: "
         "Copy Build Code keeps the whole build."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto calc = shownCalc();
        calc->typeText(FieldId::Character, "Kitara");
        calc->typeText(FieldId::Level, "600");
        c.change(*calc);
        const std::vector<FileLoss> lost = whatTheFileLoses(*calc);
        EXPECT_EQ(lost, c.lost);
        EXPECT_EQ(fileLossNotice(lost), c.notice);
    }
}

// The question is asked of a copy: the sheet itself keeps every part of its build.
TEST(FileLosses, AskingLeavesTheSheetAlone) {
    auto calc = shownCalc();
    calc->typeText(FieldId::Character, "Kitara");
    calc->typeText(FieldId::Level, "600");
    calc->WeaponsClick(10);
    calc->clickBooster(3);
    const SheetState before = calc->snapshot();
    ASSERT_EQ(whatTheFileLoses(*calc).size(), size_t{2});
    EXPECT_TRUE(calc->snapshot() == before);
}

} // namespace
} // namespace vsc::test
