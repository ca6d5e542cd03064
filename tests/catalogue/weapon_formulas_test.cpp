// SPDX-License-Identifier: GPL-3.0-or-later
#include <limits>

#include "catalogue/weapon_formulas.h"
#include "catalogue/weapon_sheet.h"

namespace vsc::test {
namespace {

// Tests the ten formula weapons, first as bare functions on given inputs and then inside a
// calculator. In the sheet a formula reads the totals on show, which the pass before has written,
// and the same pass then writes new ones. The later tests therefore depend on the exact number and
// order of passes: a raised total reaches the weapon one pass late, and a blade whose Defence
// feeds the Defence it reads needs several passes to settle.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

struct FormulaCase {
    const char* item;
    Formula formula;
    FormulaInputs in;
    int32_t attack;
    int32_t defence;
    int32_t magicAttack;
};

// The expected figures can be worked by hand. Chrysaor gives 600 × 500 / 50 = 6000 and 10000 / 5 =
// 2000; Spadona divides 300000 by 55 and drops the fraction, 5454. Prismatic Bow's 2942 fits
// 600000 / 60 − 600000 / 85 with each quotient cut first, 10000 − 7058. For the wrapping rows, 600
// × 4000000 = 2400000000 becomes −1894967296, and a fiftieth of that is −37899345.
TEST(WeaponFormulas, FiguresFromTheTotalsShown) {
    // clang-format off
    const FormulaCase cases[] = {
        // The game's own figures.
        {"Chrysaor", chrysaorFigures, {.level = 600, .totalStr = 500, .defence = 10000}, 6000, 2000, 0},
        {"Spadona", spadonaFigures, {.level = 600, .totalStr = 500, .defence = 10000}, 5454, 2000, 0},
        {"Impaler", impalerFigures, {.level = 600, .totalStr = 500, .defence = 10000}, 5454, 2000, 0},
        {"Ransieur", ransieurFigures, {.level = 600, .totalStr = 500, .defence = 10000}, 6000, 2000, 0},
        {"Prismatic Bow", prismaticBowFigures, {.level = 600, .totalDex = 1000}, 2942, 0, 0},
        {"Typhinic Bow", typhinicBowFigures, {.level = 600, .totalDex = 1000}, 4942, 0, 0},
        {"Azoth", azothFigures, {.level = 600, .totalStr = 500}, 5454, 0, 0},
        {"Calabolg", calabolgFigures, {.level = 600, .totalStr = 500}, 6000, 0, 0},
        {"Wand of Sacrifice", wandOfSacrificeFigures, {.level = 600, .totalSpr = 1000}, 0, 0, 9600},
        {"Randiour", randiourFigures, {.level = 600, .totalSpr = 1000}, 0, 0, 8727},
        // Negative totals truncate toward zero.
        {"Spadona", spadonaFigures, {.level = 600, .totalStr = -500, .defence = -10004}, -5454, -2000, 0},
        {"Prismatic Bow", prismaticBowFigures, {.level = 600, .totalDex = -1000}, -2942, 0, 0},
        {"Wand of Sacrifice", wandOfSacrificeFigures, {.level = 600, .totalSpr = -1000}, 0, 0, -9600},
        {"Randiour", randiourFigures, {.level = 600, .totalSpr = -1000}, 0, 0, -8727},
        // Level × total wraps around in 32 bits before the division.
        {"Chrysaor", chrysaorFigures,
         {.level = kMax, .totalStr = 3, .defence = kMin}, 42949672, -429496729, 0},
        {"Chrysaor", chrysaorFigures,
         {.level = 600, .totalStr = 4000000, .defence = kMax}, -37899345, 429496729, 0},
        {"Impaler", impalerFigures, {.level = 600, .totalStr = 4000000}, -34453950, 0, 0},
        {"Azoth", azothFigures, {.level = kMax, .totalStr = kMax}, 0, 0, 0},
        {"Prismatic Bow", prismaticBowFigures, {.level = kMin, .totalDex = -1}, -10526881, 0, 0},
        {"Typhinic Bow", typhinicBowFigures, {.level = kMin, .totalDex = -1}, -17685159, 0, 0},
        {"Wand of Sacrifice", wandOfSacrificeFigures, {.level = kMin, .totalSpr = 1}, 0, 0, -34359737},
        {"Randiour", randiourFigures, {.level = kMin, .totalSpr = 1}, 0, 0, -31236125},
    };
    // clang-format on
    for (const FormulaCase& c : cases) {
        // A fresh record for each case, so a figure the formula leaves alone is compared as 0 and
        // not as the last case's value.
        sItem item;
        c.formula(c.in, item);
        SCOPED_TRACE(c.item);
        EXPECT_EQ(item.Attack, c.attack);
        EXPECT_EQ(item.Defence, c.defence);
        EXPECT_EQ(item.MagicAttack, c.magicAttack);
    }
}

TEST(WeaponFormulas, NoInputFaults) {
    // Every corner of the 32-bit range. Nothing to compare: the test build's sanitizer stops the
    // run on any signed overflow or out-of-range conversion.
    const int32_t corners[] = {kMin, kMin + 1, -1, 0, 1, 599, 600, kMax - 1, kMax};
    // Listed by hand: a new formula is not covered until it is added here.
    const Formula formulas[] = {chrysaorFigures,        spadonaFigures,     impalerFigures, ransieurFigures,
                                prismaticBowFigures,    typhinicBowFigures, azothFigures,   calabolgFigures,
                                wandOfSacrificeFigures, randiourFigures};
    for (Formula f : formulas)
        for (int32_t level : corners)
            for (int32_t total : corners) {
                sItem item;
                // One value fills all four totals, so level and total vary against each other but
                // the totals do not. Level kMin with total -1 is the sharpest pair, as its product
                // is one past kMax.
                f({level, total, total, total, total}, item);
            }
}

// The formula weapons in hand, with the totals typed into the sheet before the pass: each reads
// its own field, and the rest of its record stays 0.
TEST(WeaponFormulas, ReadTheirFieldWhenTheTableRuns) {
    // The fields a weapon should not read are filled with 77 as decoys. If Azoth took its total
    // from one of them it would show 600 × 77 / 55 = 840 instead of 5454.
    struct Case {
        int32_t weaponType;
        int32_t option;
        const char* str;
        const char* spr;
        const char* dex;
        const char* defence;
        const char* name;
        Figures figures;
    };
    // clang-format off
    const Case cases[] = {
        {WeaponSword, 10, "500", "77", "77", "10000", "Chrysaor", {.Defence = 2000, .Attack = 6000}},
        {WeaponSword, 11, "500", "77", "77", "10000", "Spadona", {.Defence = 2000, .Attack = 5454}},
        {WeaponSpear, 10, "500", "77", "77", "10000", "Impaler", {.Defence = 2000, .Attack = 5454}},
        {WeaponSpear, 11, "500", "77", "77", "10000", "Ransieur", {.Defence = 2000, .Attack = 6000}},
        {WeaponBow, 10, "77", "77", "1000", "77", "Prismatic Bow", {.Attack = 2942}},
        {WeaponBow, 11, "77", "77", "1000", "77", "Typhinic Bow", {.Attack = 4942}},
        {WeaponGun, 10, "500", "77", "77", "77", "Azoth", {.Attack = 5454}},
        {WeaponGun, 11, "500", "77", "77", "77", "Calabolg", {.Attack = 6000}},
        {WeaponWand, 10, "77", "1000", "77", "77", "Wand of Sacrifice", {.MagicAttack = 9600}},
        {WeaponWand, 11, "77", "1000", "77", "77", "Randiour", {.MagicAttack = 8727}},
        {WeaponSword, 10, "4000000", "77", "77", "-2147483648", "Chrysaor",
         {.Defence = -429496729, .Attack = -37899345}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WeaponSheet sheet(c.weaponType);
        // Has to come before the totals are typed, because the passes it causes write their own
        // totals into those fields.
        sheet.at(600, c.option);
        StatCalc& calc = sheet.calc();
        calc.writeText(FieldId::TotalStr, c.str);
        calc.writeText(FieldId::TotalSpr, c.spr);
        calc.writeText(FieldId::TotalDex, c.dex);
        calc.writeText(FieldId::Defence, c.defence);
        // This pass reads the typed totals before replacing them, so the weapon's record is the
        // only place where they can still be seen afterwards.
        calc.Recalculate();
        EXPECT_EQ(describe(sheet.weapon()), describe(itemOf(c.name, c.figures)));
    }
}

// Destino at level 600 with every other position taken off: only the base attributes and the
// weapon add up.
std::unique_ptr<StatCalc> bareDestino() {
    auto calc = shownCalc();
    calc->writeText(FieldId::Character, "Destino");
    calc->writeText(FieldId::Level, "600");
    // One click for each position to take off. The weapon's cell is left out, so whatever weapon
    // type a test sets afterwards is still worn.
    const struct {
        int x, y;
    } cells[] = {{104, 11}, {104, 65}, {104, 114}, {104, 178}, {104, 262}, {189, 167}, {14, 165}, {149, 169}};
    for (const auto& cell : cells)
        calc->Image1MouseUp(MouseButton::Left, cell.x, cell.y);
    return calc;
}

// Each pass shows 10000 plus a fifth of the Defence shown before: 12000, then 10000 + 2400, 10000
// + 2480, 10000 + 2496, and 10000 + 2499 from 12496. A fifth of 12499 is again 2499 once cut, so
// it rests there and never reaches the exact solution, 12500.
TEST(WeaponFormulas, DefenceOfAFormulaBladeSettlesOverSuccessivePasses) {
    struct Case {
        int32_t weaponType;
        int32_t option;
    };
    for (const Case& c :
         {Case{WeaponSword, 10}, Case{WeaponSword, 11}, Case{WeaponSpear, 10}, Case{WeaponSpear, 11}}) {
        SCOPED_TRACE("type " + std::to_string(c.weaponType) + ", option " + std::to_string(c.option));
        auto calc = bareDestino();
        calc->writeText(FieldId::AllocPow, "99"); // TotalPow 1000: everything else gives Defence 10000
        setState(*calc, [&](SheetState& s) { s.weaponType = c.weaponType; });
        // Option 12 empties the weapon, so the Defence on show is the plain 10000 from which the
        // whole sequence below is counted.
        calc->WeaponsClick(12); // no formula weapon in hand yet
        ASSERT_EQ(calc->item(SlotId::Weapon).Name, "");
        ASSERT_EQ(calc->number(FieldId::Defence), 10000);

        calc->WeaponsClick(c.option);
        EXPECT_EQ(calc->number(FieldId::Defence), 12000);
        EXPECT_EQ(calc->item(SlotId::Weapon).Defence, 2000);
        for (int32_t shown : {12400, 12480, 12496, 12499, 12499, 12499}) {
            calc->Recalculate();
            EXPECT_EQ(calc->number(FieldId::Defence), shown);
        }
        EXPECT_EQ(calc->item(SlotId::Weapon).Defence, 2499);
    }
}

TEST(WeaponFormulas, FollowARaisedTotalOnePassLate) {
    // Destino grows 14 Str, 10 Spr, 14 Dex a point: one point takes a total from 10 to 24, 20 or 24.
    struct Case {
        int32_t weaponType;
        int32_t option;
        FieldId allocation;
        // Points to the one figure that the raised total drives, so the same steps serve Attack
        // and MagicAttack.
        int32_t sItem::*figure;
        int32_t before;
        int32_t after;
    };
    // clang-format off
    const Case cases[] = {
        {WeaponSword, 10, FieldId::AllocStr, &sItem::Attack, 120, 288},      // 600 × 10 / 50, 600 × 24 / 50
        {WeaponGun, 10, FieldId::AllocStr, &sItem::Attack, 109, 261},        // / 55
        {WeaponBow, 10, FieldId::AllocDex, &sItem::Attack, 30, 71},          // 100 − 70, 240 − 169
        {WeaponWand, 10, FieldId::AllocSpr, &sItem::MagicAttack, 96, 192},   // 120 × 0.8, 240 × 0.8
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.weaponType));
        auto calc = bareDestino();
        setState(*calc, [&](SheetState& s) { s.weaponType = c.weaponType; });
        // This pass still reads totals from before the change of weapon, so its figure is not
        // checked.
        calc->WeaponsClick(c.option);
        calc->Recalculate(); // the totals no longer hold the weapon of the level before
        ASSERT_EQ(calc->item(SlotId::Weapon).*c.figure, c.before);
        calc->writeText(c.allocation, "1"); // one pass, reading the totals shown before it
        // The total on show has already risen here, but the weapon was worked out before it was
        // written.
        EXPECT_EQ(calc->item(SlotId::Weapon).*c.figure, c.before);
        calc->Recalculate();
        EXPECT_EQ(calc->item(SlotId::Weapon).*c.figure, c.after);
        // Attack and MagicAttack do not feed the totals these formulas read, so unlike the blades'
        // Defence the figure is final after one more pass.
        calc->Recalculate();
        EXPECT_EQ(calc->item(SlotId::Weapon).*c.figure, c.after);
    }
}

} // namespace
} // namespace vsc::test
