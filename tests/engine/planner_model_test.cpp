// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "catalogue/tables.h"
#include "engine/planner_model.h"

namespace vsc::test {
namespace {

// The planner splits a candidate's figures into one part per allocation; a formula that reads
// two totals into one figure cannot be split so, and the planner would refuse the sheet.
TEST(PlannerModel, SplitsTheFormulasThatReadOneTotalAFigure) {
    struct Case {
        const char* what;
        FormulaReads reads;
        bool weapon;
        bool ring;
    };
    // clang-format off
    const Case cases[] = {
        {"reads nothing", {}, true, true},
        {"Attack from Strength, Defence from Defence", {.attack = ReadsStr, .defence = ReadsDefence}, true, false},
        {"Attack from Dex", {.attack = ReadsDex}, true, false},
        {"Magic Attack from Spirit", {.magicAttack = ReadsSpr}, true, true},
        {"Attack from Strength and Dex", {.attack = ReadsStr | ReadsDex}, false, false},
        {"Attack from Spirit", {.attack = ReadsSpr}, false, false},
        {"Attack from Defence", {.attack = ReadsDefence}, false, false},
        {"Magic Attack from Strength", {.magicAttack = ReadsStr}, false, false},
        {"Defence from Strength", {.defence = ReadsStr}, false, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(weaponFormulaSplits(c.reads), c.weapon);
        EXPECT_EQ(ringFormulaSplits(c.reads), c.ring);
    }
}

// Whatever formula item the catalogue gains, the planner can plan with it.
TEST(PlannerModel, SplitsEveryFormulaItemOfTheCatalogue) {
    for (const ItemTable* table : allTables()) {
        bool weapons = false;
        for (int32_t type = WeaponSword; type <= WeaponLauncher; ++type)
            weapons = weapons || weaponTable(type) == table;
        for (const ItemRow& row : table->rows) {
            if (!row.formula)
                continue;
            SCOPED_TRACE(std::string(row.name));
            if (weapons)
                EXPECT_TRUE(weaponFormulaSplits(row.formula->reads));
            else if (table == &kRingTable)
                EXPECT_TRUE(ringFormulaSplits(row.formula->reads));
            else
                ADD_FAILURE() << "a formula item in " << table->routine
                              << ", which the planner takes as fixed";
        }
    }
}

} // namespace
} // namespace vsc::test
