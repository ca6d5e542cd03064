// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/calc_fixture.h"

namespace vsc::test {
namespace {

// Pins the sheet as shownCalc() hands it over, before any event. Other tests count from these
// figures, such as the 2 free points and the base of 10.
TEST(Startup, ShownSheetHasTheLevelOneFigures) {
    auto calc = shownCalc();
    EXPECT_EQ(calc->text(FieldId::BonusPointsLeft), "2");
    for (Attr a : kAttrs) {
        EXPECT_EQ(calc->text(baseField(a)), "10");
        EXPECT_EQ(calc->text(totalField(a)), "10");
    }
    EXPECT_EQ(calc->text(FieldId::HP), "50");
    EXPECT_EQ(calc->text(FieldId::MP), "50");
    EXPECT_FALSE(calc->bonusPointsRed());
    EXPECT_EQ(calc->characterId(), 8);
}

} // namespace
} // namespace vsc::test
