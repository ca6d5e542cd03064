// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/characters.h"
#include "support/calc_fixture.h"

namespace vsc::test {
namespace {

// Checks how a character's name, the points spent, the boosters and the worn items turn into
// attributes and totals. Each test takes its own sheet from shownCalc(), changes it by field
// writes and clicks, and reads the results back. The tables build a new sheet for each row, so one
// row's points never reach the next. Some figures are written out by hand and others are read just
// before a click, so the order of calls inside a test matters.
TEST(CharacterChange, MatchesNamesWhateverTheirCase) {
    struct Case {
        const char* text;
        int32_t id;
        int32_t weapon;
    };
    // clang-format off
    const Case cases[] = {
        {"Vuduz", 1, WeaponNone},   {"canon", 2, WeaponGun},      {"DESTINO", 3, WeaponSword},
        {"Jarexx", 4, WeaponSpear}, {"kitara", 5, WeaponSword},   {"Lavita", 6, WeaponBow},
        {"Lunarena", 7, WeaponSword}, {"philar", 8, WeaponNone},  {"Sadad", 9, WeaponSword},
        {"Phil", 0, WeaponNone},    {"Philar ", 0, WeaponNone},   {"", 0, WeaponNone},
    };
    // clang-format on
    for (const Case& c : cases) {
        auto calc = shownCalc();
        // Canon leaves id 2 and a gun on the sheet, so rows such as "Phil" also show that an
        // unmatched name clears both.
        calc->writeText(FieldId::Character, "Canon"); // something else first, so every case changes
        calc->writeText(FieldId::Character, c.text);
        EXPECT_EQ(calc->characterId(), c.id) << c.text;
        EXPECT_EQ(calc->weaponType(), c.weapon) << c.text;
    }
}

TEST(CharacterChange, KeepsPointsAndOptionsAndPutsEveryPositionOn) {
    auto calc = shownCalc();
    calc->writeText(FieldId::AllocStr, "2");
    calc->HelmClick(3);
    calc->WeaponsClick(2);
    calc->Image1MouseUp(MouseButton::Left, 120, 20); // helm off
    // Without this check the helm could have stayed on all along, and finding it worn after the
    // name change would prove nothing.
    ASSERT_FALSE(calc->worn(Worn::Helm));
    calc->writeText(FieldId::Character, "Sadad");
    EXPECT_TRUE(calc->worn(Worn::Helm));
    EXPECT_EQ(calc->text(FieldId::AllocStr), "2");
    // Level 1 gives 2 points and both are spent, so 0 here means that the change of name did not
    // hand them back.
    EXPECT_EQ(calc->text(FieldId::BonusPointsLeft), "0");
    EXPECT_EQ(calc->text(FieldId::BaseStr), "40"); // Sadad's Strength grows 15 a point
    EXPECT_EQ(calc->option(OptionId::Helm), 3);
    EXPECT_EQ(calc->weaponOption(), 2);
}

// A base is the character's starting figure plus growth times points: Sadad's Strength is 10 + 3 x
// 15 = 55. Negative points count downwards, so Philar's Strength is 10 - 8 = 2.
TEST(BaseAttributes, GrowByTheCharactersGrowth) {
    struct Case {
        const char* character;
        FieldId alloc;
        const char* points;
        FieldId base;
        int32_t expected;
    };
    // clang-format off
    const Case cases[] = {
        {"Philar", FieldId::AllocSpr, "5", FieldId::BaseSpr, 110},
        {"Sadad", FieldId::AllocStr, "3", FieldId::BaseStr, 55},
        {"Lavita", FieldId::AllocDex, "7", FieldId::BaseDex, 150},
        {"Philar", FieldId::AllocStr, "-1", FieldId::BaseStr, 2},
        {"Jarexx", FieldId::AllocPow, "4", FieldId::BasePow, 70},
        {"Vuduz", FieldId::AllocSpr, "2", FieldId::BaseSpr, 46},
    };
    // clang-format on
    for (const Case& c : cases) {
        auto calc = shownCalc();
        calc->writeText(FieldId::Character, c.character);
        calc->writeText(c.alloc, c.points);
        EXPECT_EQ(calc->number(c.base), c.expected) << c.character;
    }
}

TEST(BaseAttributes, NoCharacterLeavesTheBasesAsTheyAre) {
    auto calc = shownCalc();
    calc->writeText(FieldId::AllocStr, "1");
    ASSERT_EQ(calc->text(FieldId::BaseStr), "18");
    calc->writeText(FieldId::Character, "Nobody");
    calc->writeText(FieldId::AllocStr, "2");
    // For Philar a second point would make this 26; with no character there is no growth to apply,
    // so the old 18 stays.
    EXPECT_EQ(calc->text(FieldId::BaseStr), "18");
    EXPECT_EQ(calc->number(FieldId::TotalStr), 18); // totals still come from whatever the bases hold
}

TEST(Boosters, AddTheAllocatedPointsOnceMore) {
    auto calc = shownCalc();
    calc->Image1MouseUp(MouseButton::Left, 120, 120); // armour off: nothing else adds Strength
    calc->writeText(FieldId::Level, "10");
    calc->writeText(FieldId::AllocStr, "12");
    const int32_t totalStr = calc->number(FieldId::TotalStr);
    const int32_t attack = calc->number(FieldId::Attack);
    calc->clickBooster(1); // Mora
    EXPECT_TRUE(calc->booster(1));
    EXPECT_EQ(calc->number(FieldId::TotalStr), totalStr + 12);
    // Attack takes 10 for each point of Strength, so the 12 points counted again add 120.
    EXPECT_EQ(calc->number(FieldId::Attack), attack + 120);
    calc->clickBooster(1);
    EXPECT_EQ(calc->number(FieldId::TotalStr), totalStr);

    // Each box goes with its own attribute; none of them looks at Level.
    const FieldId totals[] = {FieldId::TotalStr, FieldId::TotalSpr, FieldId::TotalDex, FieldId::TotalPow};
    // With 12 already in Strength, the four attributes now hold 12, 1, 2 and 3 points. As no two
    // are equal, a box tied to the wrong attribute would show.
    calc->writeText(FieldId::AllocSpr, "1");
    calc->writeText(FieldId::AllocDex, "2");
    calc->writeText(FieldId::AllocPow, "3");
    for (int box = 1; box <= 4; ++box) {
        // Read afresh for each box, because the boxes clicked earlier in the loop stay on.
        const int32_t before = calc->number(totals[box - 1]);
        calc->clickBooster(box);
        const int32_t points = calc->number(allocField(kAttrs[size_t(box - 1)]));
        EXPECT_EQ(calc->number(totals[box - 1]), before + points) << box;
    }
}

TEST(Totals, NothingWornLeavesTheBarePlayer) {
    auto calc = shownCalc();
    calc->writeText(FieldId::Level, "700");
    calc->writeText(FieldId::Character, "Vuduz");
    // These clicks have to follow the change to Vuduz, which puts every position back on. A click
    // toggles its position, so each point is clicked once.
    for (const auto& r : std::initializer_list<std::pair<int, int>>{{120, 20},
                                                                    {120, 80},
                                                                    {120, 130},
                                                                    {120, 190},
                                                                    {120, 280},
                                                                    {200, 180},
                                                                    {30, 180},
                                                                    {160, 180},
                                                                    {70, 50},
                                                                    {50, 90},
                                                                    {30, 130}})
        calc->Image1MouseUp(MouseButton::Left, r.first, r.second);
    calc->writeText(FieldId::AllocStr, "3");
    EXPECT_EQ(calc->number(FieldId::TotalStr), calc->number(FieldId::BaseStr));
    EXPECT_EQ(calc->number(FieldId::Attack), calc->number(FieldId::TotalStr) * 10);
    EXPECT_EQ(calc->number(FieldId::MagicAttack), calc->number(FieldId::TotalSpr) * 10);
    EXPECT_EQ(calc->number(FieldId::Defence), calc->number(FieldId::TotalPow) * 10);
    EXPECT_EQ(calc->text(FieldId::Weight), "0");
}

} // namespace
} // namespace vsc::test
