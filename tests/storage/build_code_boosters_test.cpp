// SPDX-License-Identifier: GPL-3.0-or-later
// The boosters' bits in a build code, against codes written out by hand from the format: the
// start-up sheet's 34 file bytes, then 01 00 00 00 (WeaponOption 1), the booster byte, ff 0f (all
// twelve positions worn) and the CRC-32 of those 41 bytes, least significant byte first. A round
// trip through our own writer and reader cannot show bits that both put in the same wrong place.
#include <gtest/gtest.h>

#include "storage/build_code.h"
#include "support/calc_fixture.h"

namespace vsc::test {
namespace {

TEST(BuildCodeBoosters, EachBoosterAloneHasItsOwnBit) {
    struct Case {
        int box; // CheckBox1..4: Mora, Coura, Dex, Adren
        std::string_view code;
    };
    const Case cases[] = {
        {1, "VTH1:UGhpbGFyCjEKMAowCjAKMAowCgEEBAAAAAAAAAAAAAAAAAEAAAAB_w90gHLE"}, // bit 0
        {2, "VTH1:UGhpbGFyCjEKMAowCjAKMAowCgEEBAAAAAAAAAAAAAAAAAEAAAAC_w8tPjTG"}, // bit 1
        {3, "VTH1:UGhpbGFyCjEKMAowCjAKMAowCgEEBAAAAAAAAAAAAAAAAAEAAAAE_w-fQrnC"}, // bit 2
        {4, "VTH1:UGhpbGFyCjEKMAowCjAKMAowCgEEBAAAAAAAAAAAAAAAAAEAAAAI_w_7u6PL"}, // bit 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        auto calc = shownCalc();
        calc->clickBooster(c.box);
        EXPECT_EQ(encodeBuildCode(calc->build()), std::string(c.code));

        const std::optional<SheetBuild> read = decodeBuildCode(c.code);
        ASSERT_TRUE(read);
        std::array<bool, 4> expected{};
        expected[size_t(c.box - 1)] = true;
        EXPECT_EQ(read->boosters, expected);
    }
}

} // namespace
} // namespace vsc::test
