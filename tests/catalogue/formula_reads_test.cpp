// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "catalogue/item_choice.h"
#include "catalogue/tables.h"

namespace vsc::test {
namespace {

struct Input {
    FormulaRead bit;
    int32_t FormulaInputs::*field;
    const char* name;
};
constexpr std::array<Input, 4> kInputs{{{ReadsStr, &FormulaInputs::totalStr, "TotalStr"},
                                        {ReadsSpr, &FormulaInputs::totalSpr, "TotalSpr"},
                                        {ReadsDex, &FormulaInputs::totalDex, "TotalDex"},
                                        {ReadsDefence, &FormulaInputs::defence, "Defence"}}};

struct Output {
    uint8_t FormulaReads::*reads;
    int32_t Figures::*figure;
    const char* name;
};
constexpr std::array<Output, 3> kOutputs{{{&FormulaReads::attack, &Figures::Attack, "Attack"},
                                          {&FormulaReads::magicAttack, &Figures::MagicAttack, "MagicAttack"},
                                          {&FormulaReads::defence, &Figures::Defence, "Defence"}}};

sItem recordAt(const ItemRow& row, const FormulaInputs& in) {
    sItem record;
    fillItem(record, row, in);
    return record;
}

// Every formula item says what its figures read; the planner takes the sheet apart by that, so a
// row that says less than its formula reads (or more) would plan with the wrong figures. Each
// figure is computed with one input moved at a time: an input the row names moves the figure, one
// it does not name never does, and the figures a formula does not compute stay the row's own.
TEST(FormulaReads, EachFormulaItemReadsWhatItsRowSays) {
    const FormulaInputs base{
        .level = 600, .totalStr = 1000, .totalSpr = 1000, .totalDex = 1000, .defence = 1000};
    const int32_t moved[] = {0, 7, 5000, -3000, 123457, 2000000};
    int formulas = 0;
    for (const ItemTable* table : allTables())
        for (const ItemRow& row : table->rows) {
            if (!row.formula)
                continue;
            ++formulas;
            SCOPED_TRACE(std::string(row.name));
            const sItem atBase = recordAt(row, base);
            for (int32_t Figures::*fixed :
                 {&Figures::Weight, &Figures::Str, &Figures::Spr, &Figures::Dex, &Figures::Pow})
                EXPECT_EQ(atBase.*fixed, row.figures.*fixed) << figureInfo(fixed).name;
            for (const Input& input : kInputs)
                for (const Output& output : kOutputs) {
                    bool moves = false;
                    for (int32_t value : moved) {
                        FormulaInputs in = base;
                        in.*input.field = value;
                        moves = moves || recordAt(row, in).*output.figure != atBase.*output.figure;
                    }
                    const bool named = (row.formula->reads.*output.reads & input.bit) != 0;
                    EXPECT_EQ(moves, named) << output.name << " and " << input.name;
                }
        }
    EXPECT_GT(formulas, 0);
}

} // namespace
} // namespace vsc::test
