// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/weapon_sheet.h"
#include "pictures/pictures.h"

namespace vsc::test {
namespace {

void clickWeaponCell(StatCalc& calc) { calc.Image1MouseUp(MouseButton::Left, 60, 180); }

// Kitara's weapon cell steps sword, gun, wand, off and back to the sword; each step shows the
// weapon of the new type at the current level, and the option chosen stays in force.
TEST(WeaponCycle, KitaraShowsEachTypesWeaponAtTheLevel) {
    struct Step {
        const char* name;
        int32_t count;
    };
    struct Case {
        int32_t level;
        int32_t option;
        Step steps[5]; // sword, gun, wand, off, sword again
    };
    // clang-format off
    const Case cases[] = {
        {24, 1, {{"Dirk", 1}, {"Bereta 92fs", 1}, {"", 1}, {"", 1}, {"Dirk", 1}}},
        {100, 2, {{"Cutlas", 1}, {"Colt", 1}, {"Gold Wand", 1}, {"", 1}, {"Cutlas", 1}}},
        {600, 1, {{"Half Moon Blade", 3}, {"Plasma Gun", 4}, {"Sun Wand", 4}, {"", 1},
         {"Half Moon Blade", 3}}},
        {600, 3, {{"New Moon Blade", 3}, {"", 4}, {"Wand of Sirius", 4}, {"", 1}, {"New Moon Blade", 3}}},
        {650, 10, {{"Chrysaor", 2}, {"Azoth", 4}, {"Wand of Sacrifice", 2}, {"", 1}, {"Chrysaor", 2}}},
    };
    // clang-format on
    const int32_t types[] = {WeaponSword, WeaponGun, WeaponWand, WeaponWand, WeaponSword};
    const bool worn[] = {true, true, true, false, true};
    for (const Case& c : cases) {
        auto calc = shownCalc();
        calc->writeText(FieldId::Character, "Kitara");
        calc->writeNumber(FieldId::Level, c.level);
        calc->WeaponsClick(c.option);
        for (size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE("level " + std::to_string(c.level) + ", option " + std::to_string(c.option) +
                         ", step " + std::to_string(i));
            if (i > 0)
                clickWeaponCell(*calc);
            EXPECT_EQ(calc->weaponType(), types[i]);
            EXPECT_EQ(calc->worn(Worn::Weapon), worn[i]);
            EXPECT_EQ(calc->item(SlotId::Weapon).Name, c.steps[i].name);
            EXPECT_EQ(calc->weaponVariantCount(), c.steps[i].count);
            EXPECT_EQ(weaponIconsDrawn(*calc).size(), c.steps[i].name[0] == '\0' ? 0u : 1u);
        }
    }
}

TEST(WeaponCycle, WeaponFlagOffEmptiesEveryKindWithCountOne) {
    auto calc = shownCalc();
    calc->writeText(FieldId::Character, "Kitara");
    calc->writeText(FieldId::Level, "600");
    for (int i = 0; i < 3; ++i)
        clickWeaponCell(*calc); // sword, gun, wand, then off
    ASSERT_FALSE(calc->worn(Worn::Weapon));
    for (int32_t type : {WeaponSword, WeaponBow, WeaponGun, WeaponSpear, WeaponWand, WeaponLauncher}) {
        for (int32_t option : {1, 4, 10, 12}) {
            SCOPED_TRACE("type " + std::to_string(type) + ", option " + std::to_string(option));
            setState(*calc, [&](SheetState& s) { s.weaponType = type; });
            calc->WeaponsClick(option);
            EXPECT_EQ(describe(calc->item(SlotId::Weapon)), describe(sItem{}));
            EXPECT_EQ(calc->weaponVariantCount(), 1);
            EXPECT_TRUE(weaponIconsDrawn(*calc).empty());
        }
    }
}

// A formula weapon whose icon is missing: the pass stops after the name and the count, before
// the figures.
TEST(WeaponCycle, MissingIconLeavesTheNameTheCountAndNoFigures) {
    PictureCopy pictures;
    pictures.remove("images/Chrysaor.bmp");
    auto calc = shownCalc(pictures.path());
    setState(*calc, [&](SheetState& s) { s.weaponType = WeaponSword; });
    calc->writeText(FieldId::Level, "600");
    ASSERT_EQ(calc->item(SlotId::Weapon).Name, "Half Moon Blade");
    calc->writeText(FieldId::TotalStr, "500");
    calc->writeText(FieldId::Defence, "10000");
    EXPECT_THROW(calc->WeaponsClick(10), PictureError);
    EXPECT_EQ(describe(calc->item(SlotId::Weapon)), describe(itemOf("Chrysaor", {})));
    EXPECT_EQ(calc->weaponVariantCount(), 2);
}

} // namespace
} // namespace vsc::test
