// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "rules/field_text.h"
#include "support/calc_fixture.h"

namespace vsc::test {
namespace {

// Covers the way between a field's text and its number, and what a write to a field sets off.
// readNumber and formatNumber are tested alone; the field tests use a whole sheet, where a write
// that alters the text notifies the observer and brings the figures that depend on it up to date.
TEST(ReadNumber, ConvertsLikeAtolWithWrapAround) {
    struct Case {
        const char* text;
        int32_t value;
    };
    // Digits past 32 bits wrap modulo 4294967296, so 4294967297 gives 1 and 2147483648 turns into
    // INT32_MIN. Reading stops at the first character that doesn't fit, and no digits at all gives
    // 0.
    const Case cases[] = {
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"+", 0},
        {"12", 12},
        {" -12abc", -12},
        {"\t\n\v\f\r 7", 7},
        {"+9x", 9},
        {"  +9x", 9},
        {"--5", 0},
        {"- 5", 0},
        {"12 34", 12},
        {"007", 7},
        {"2147483647", 2147483647},
        {"2147483648", INT32_MIN},
        {"-2147483648", INT32_MIN},
        {"4294967296", 0},
        {"4294967297", 1},
        {"99999999999999999999", 1661992959},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(FormatNumber, PlainDecimal) {
    EXPECT_EQ(formatNumber(0), "0");
    EXPECT_EQ(formatNumber(-42), "-42");
    // The lowest value has no positive counterpart in 32 bits, so a formatter that negates first
    // would overflow here.
    EXPECT_EQ(formatNumber(INT32_MIN), "-2147483648");
}

// Counts change notifications per field.
class ChangeCounter : public CoreObserver {
public:
    void fieldChanged(FieldId id) override { ++counts[index(id)]; }
    std::array<int, kFieldCount> counts{};
};

TEST(FieldWrites, RaiseTheirChangeOnlyWhenTheTextDiffers) {
    auto calc = shownCalc();
    ChangeCounter counter;
    calc->setObserver(&counter);

    calc->writeText(FieldId::Level, "1"); // same text: nothing
    EXPECT_EQ(counter.counts[index(FieldId::Level)], 0);
    EXPECT_EQ(counter.counts[index(FieldId::BonusPointsLeft)], 0);

    calc->writeText(FieldId::Level, "01"); // same number, other text: a change and a pass
    EXPECT_EQ(counter.counts[index(FieldId::Level)], 1);
    EXPECT_EQ(calc->text(FieldId::Level), "01");
    EXPECT_EQ(calc->text(FieldId::BonusPointsLeft), "2");
    EXPECT_EQ(counter.counts[index(FieldId::BonusPointsLeft)], 0); // "2" written again: no change

    calc->writeText(FieldId::Level, "5");
    // Two points a level: 5 x 2 = 10, with none spent.
    EXPECT_EQ(calc->text(FieldId::BonusPointsLeft), "10");
    EXPECT_EQ(counter.counts[index(FieldId::BonusPointsLeft)], 1);
    // The counter is destroyed before the sheet, being declared after it, so the sheet must let go
    // of its pointer first.
    calc->setObserver(nullptr);
}

TEST(FieldWrites, NecklaceFieldsTakeNoTyping) {
    auto calc = shownCalc();
    calc->typeText(FieldId::NecklaceStr, "55");
    EXPECT_EQ(calc->text(FieldId::NecklaceStr), "0");
    calc->typeText(FieldId::Attack, "55"); // an output the user may overwrite until the next pass
    EXPECT_EQ(calc->text(FieldId::Attack), "55");
}

TEST(FieldTable, FindsFieldsByNameAndControl) {
    EXPECT_EQ(findField("AllocDex"), FieldId::AllocDex);
    // A control's name leads to the same field as the field's own name.
    EXPECT_EQ(findField("Edit3"), FieldId::AllocDex);
    EXPECT_EQ(findField("ComboBox1"), FieldId::Character);
    EXPECT_EQ(findField("Edit99"), std::nullopt);
}

} // namespace
} // namespace vsc::test
