// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/table_cases.h"

namespace vsc::test {
namespace {

// Checks the necklace and ring tables, the two rings whose MagicAttack is computed, and what a
// ring draws or leaves undrawn. Necklaces fit the shared band check, one slot with one option and
// one cell. Rings do not, since up to three are worn and all go through a single Ring record, so
// they have a loop of their own. The formula tests depend on the order of steps: a pass computes
// TotalSpr anew, while the ring reads the value that stands on the sheet when its routine runs.
constexpr uint32_t kAll = kAnyCharacter;
// The last level tried in the open top bands. The ring test types it into the Level field as it
// is, so it has to be a level the sheet accepts, and it must lie above 600.
constexpr int32_t kTop = 100000;

// Weight is 1 for all necklaces and therefore no parameter. The order is Defence, Str, Spr, Dex,
// Pow, five numbers of one type that can be swapped unnoticed: necklace(50, 0, 25, 25, 10) has Spr
// 25 and Pow 10. Necklaces up to Venus have Defence and no Str; the four chosen by option have it
// the other way round.
Figures necklace(int32_t defence, int32_t str, int32_t spr, int32_t dex, int32_t pow) {
    return {.Weight = 1, .Defence = defence, .Str = str, .Spr = spr, .Dex = dex, .Pow = pow};
}
// Rings have no Defence. From Silver to Zeus the figures are 1 to 18 times (45, 95, 45, 55), and
// Venus is 20 times that, which helps when checking an entry: RedStar is tenth with (450, 950,
// 450, 550). The two rings marked true have zeros here because their MagicAttack comes from a
// formula.
Figures ring(int32_t str, int32_t spr, int32_t dex, int32_t pow) {
    return {.Weight = 1, .Str = str, .Spr = spr, .Dex = dex, .Pow = pow};
}

// clang-format off
const Item kNecklaces[] = {
    {"Silver Necklace", "images\\necklace0025.bmp", necklace(50, 0, 25, 25, 10)},
    {"Gold Necklace", "images\\necklace0075.bmp", necklace(100, 0, 50, 50, 50)},
    {"Perl Necklace", "images\\necklace0100.bmp", necklace(100, 0, 100, 100, 50)},
    {"Diamond Necklace", "images\\necklace0150.bmp", necklace(150, 0, 100, 150, 100)},
    {"Mithril Necklace", "images\\necklace0250.bmp", necklace(200, 0, 125, 150, 100)},
    {"BlueStar Necklace", "images\\necklace0300.bmp", necklace(250, 0, 150, 200, 200)},
    {"Chaos Necklace", "images\\necklace0350.bmp", necklace(300, 0, 175, 200, 200)},
    {"RedStar Necklace", "images\\necklace0400.bmp", necklace(350, 0, 200, 200, 200)},
    {"Garnet Necklace", "images\\necklace0450.bmp", necklace(400, 0, 225, 200, 200)},
    {"Bloody Necklace", "images\\necklace0500.bmp", necklace(450, 0, 225, 250, 300)},
    {"Aegis Necklace", "images\\necklace0550.bmp", necklace(500, 0, 250, 250, 300)},
    {"Soul Necklace", "images\\necklace0600.bmp", necklace(550, 0, 300, 300, 300)},
    {"Moon Necklace", "images\\necklace0650.bmp", necklace(600, 0, 350, 300, 300)},
    {"Sun Necklace", "images\\necklace0700.bmp", necklace(650, 0, 400, 350, 400)},
    {"Jupiter Necklace", "images\\necklace0750.bmp", necklace(700, 0, 500, 350, 400)},
    {"Poseidon Necklace", "images\\necklace0800.bmp", necklace(750, 0, 600, 400, 400)},
    {"Apollo Necklace", "images\\necklace0850.bmp", necklace(800, 0, 700, 450, 500)},
    {"Zeus Necklace", "images\\necklace0900.bmp", necklace(850, 0, 800, 500, 500)},
    {"Venus Necklace", "images\\necklace1000.bmp", necklace(1000, 0, 1000, 700, 700)},
    {"Spirit Necklace", "images\\spiritnecklace.bmp", necklace(0, 400, 1500, 500, 500)},
    {"Eternity Necklace", "images\\eternitynecklace.bmp", necklace(0, 900, 1700, 800, 600)},
    {"Individuality Necklace", "images\\individualitynecklace.bmp", necklace(0, 1200, 1200, 2000, 1000)},
    {"Regen Necklace", "images\\regennecklace.bmp", necklace(0, 1400, 1400, 2000, 1200)},
};
// clang-format on

// clang-format off
const Band kNecklaceBands[] = {
    {kAll, -1000, 24, ""},
    {kAll, 25, 74, "Silver Necklace"},
    {kAll, 75, 99, "Gold Necklace"},
    {kAll, 100, 129, "Perl Necklace"},
    {kAll, 130, 159, "Diamond Necklace"},
    {kAll, 160, 189, "Mithril Necklace"},
    {kAll, 190, 219, "BlueStar Necklace"},
    {kAll, 220, 249, "Chaos Necklace"},
    {kAll, 250, 279, "RedStar Necklace"},
    {kAll, 280, 309, "Garnet Necklace"},
    {kAll, 310, 339, "Bloody Necklace"},
    {kAll, 340, 369, "Aegis Necklace"},
    {kAll, 370, 399, "Soul Necklace"},
    {kAll, 400, 429, "Moon Necklace"},
    {kAll, 430, 469, "Sun Necklace"},
    {kAll, 470, 499, "Jupiter Necklace"},
    {kAll, 500, 529, "Poseidon Necklace"},
    {kAll, 530, 559, "Apollo Necklace"},
    {kAll, 560, 589, "Zeus Necklace"},
    {kAll, 590, 599, "Venus Necklace"},
    {kAll, 600, kTop, "Venus Necklace", opt(0)},
    {kAll, 600, kTop, "Spirit Necklace", opt(1)},
    {kAll, 600, kTop, "Eternity Necklace", opt(2)},
    {kAll, 600, kTop, "Individuality Necklace", opt(3)},
    {kAll, 600, kTop, "Regen Necklace", opt(4)},
    {kAll, 600, kTop, "", opt(7)},
};
// clang-format on

// clang-format off
const Item kRings[] = {
    {"Silver Ring", "images\\ring0050.bmp", ring(45, 95, 45, 55)},
    {"Gold Ring", "images\\ring0100.bmp", ring(90, 190, 90, 110)},
    {"Pearl Ring", "images\\ring0150.bmp", ring(135, 285, 135, 165)},
    {"Diamond Ring", "images\\ring0200.bmp", ring(180, 380, 180, 220)},
    {"Mithril Ring", "images\\ring0250.bmp", ring(225, 475, 225, 275)},
    {"BlueStar Ring", "images\\ring0300.bmp", ring(270, 570, 270, 330)},
    {"Garnet Ring", "images\\ring0350.bmp", ring(315, 665, 315, 385)},
    {"Chaos Ring", "images\\ring0400.bmp", ring(360, 760, 360, 440)},
    {"Bloody Ring", "images\\ring0450.bmp", ring(405, 855, 405, 495)},
    {"RedStar Ring", "images\\ring0500.bmp", ring(450, 950, 450, 550)},
    {"Aegis Ring", "images\\ring0550.bmp", ring(495, 1045, 495, 605)},
    {"Soul Ring", "images\\ring0600.bmp", ring(540, 1140, 540, 660)},
    {"Moon Ring", "images\\ring0650.bmp", ring(585, 1235, 585, 715)},
    {"Sun Ring", "images\\ring0700.bmp", ring(630, 1330, 630, 770)},
    {"Jupiter Ring", "images\\ring0750.bmp", ring(675, 1425, 675, 825)},
    {"Posiedon Ring", "images\\ring0800.bmp", ring(720, 1520, 720, 880)},
    {"Apollo Ring", "images\\ring0850.bmp", ring(765, 1615, 765, 935)},
    {"Zeus Ring", "images\\ring0900.bmp", ring(810, 1710, 810, 990)},
    {"Venus Ring", "images\\ring1000.bmp", ring(900, 1900, 900, 1100)},
    {"Spirit Ring", "images\\spiritring.bmp", ring(400, 1500, 500, 500)},
    {"Eternity Ring", "images\\eternityring.bmp", ring(900, 1700, 800, 600)},
    {"Individuality Ring", "images\\individualityring.bmp", ring(0, 0, 0, 0), true},
    {"Regen Ring", "images\\regenring.bmp", ring(0, 0, 0, 0), true},
};
// clang-format on

// clang-format off
const Band kRingBands[] = {
    {kChars158, -1000, 29, ""},
    {kChars158, 30, 59, "Silver Ring"},
    {kChars158, 60, 89, "Gold Ring"},
    {kChars158, 90, 119, "Pearl Ring"},
    {kChars158, 120, 149, "Diamond Ring"},
    {kChars158, 150, 179, "Mithril Ring"},
    {kChars158, 180, 209, "BlueStar Ring"},
    {kChars158, 210, 239, "Garnet Ring"},
    {kChars158, 240, 269, "Chaos Ring"},
    {kChars158, 270, 299, "Bloody Ring"},
    {kChars158, 300, 329, "RedStar Ring"},
    {kChars158, 330, 359, "Aegis Ring"},
    {kChars158, 360, 389, "Soul Ring"},
    {kChars158, 390, 419, "Moon Ring"},
    {kChars158, 420, 449, "Sun Ring"},
    {kChars158, 450, 479, "Jupiter Ring"},
    {kChars158, 480, 509, "Posiedon Ring"},
    {kChars158, 510, 539, "Apollo Ring"},
    {kChars158, 540, 569, "Zeus Ring"},
    {kChars158, 570, 599, "Venus Ring"},
    {kChars158, 600, kTop, "Venus Ring", opt(0)},
    {kChars158, 600, kTop, "Spirit Ring", opt(1)},
    {kChars158, 600, kTop, "Eternity Ring", opt(2)},
    {kChars158, 600, kTop, "Individuality Ring", opt(3)},
    {kChars158, 600, kTop, "Regen Ring", opt(4)},
    {kChars158, 600, kTop, "", opt(7)},
};
// clang-format on

TEST(JewelleryTables, NecklaceBands) {
    // Each necklace band holds for every character, so there are no separate rows for groups as
    // there are with boots or belts.
    expectBands(kNecklaceBands, kNecklaces, SlotId::Necklace, OptionId::Necklace, Worn::Necklace);
}

TEST(JewelleryTables, NecklaceAtItsEdges) {
    // clang-format off
    const Spot spots[] = {
        {kPhilar, 24, 0, ""},
        {kPhilar, 25, 0, "Silver Necklace"},
        {kCanon, 599, 2, "Venus Necklace"},
        {kCanon, 600, 2, "Eternity Necklace"},
        {kCanon, 600, 7, ""},
    };
    // clang-format on
    expectSpots(spots, kNecklaces, SlotId::Necklace, OptionId::Necklace, Worn::Necklace);
}

// The ring table walked through the characters who wear rings, with all three rings on the same
// option: the one Ring record holds the last ring the pass ran, and each worn ring's icon stands in
// its own cell (drawn by the pass and once more by the totals).
TEST(JewelleryTables, RingBands) {
    auto calc = shownCalc();
    // Counts the combinations of level and option tried so far and so deals them out to the three
    // wearers in turn. Each combination is tried with one wearer only, which is enough because all
    // ring bands are written for the whole group.
    unsigned turn = 0;
    const int32_t wearers[] = {kVuduz, kKitara, kPhilar};
    for (const Band& band : kRingBands) {
        // Stays null for a band with an empty name. The checks below use that to tell "no ring
        // expected" from a ring with its icon.
        const Item* item = nullptr;
        const sItem want = expectedRecord(kRings, band.name, &item);
        // Only the two ends of a band are tried. As the bands follow each other without a gap,
        // that covers both sides of every threshold, such as 29 and 30.
        for (int32_t level : {band.first, band.last}) {
            for (int32_t o = 0; o < 8; ++o) {
                // The options of a band are a bit mask. Options 5 and 6 are not tried in the top
                // band, as no row there names them.
                if (!(band.options & opt(o)))
                    continue;
                const int32_t id = wearers[turn++ % 3];
                calc->writeText(FieldId::Character, characterName(id));
                calc->writeText(FieldId::Level, std::to_string(level));
                // All three have to be set before anything is read. Halfway through, the rings
                // stand on different options, and the shared record would hold whichever of them
                // ran last.
                for (OptionId r : {OptionId::Ring1, OptionId::Ring2, OptionId::Ring3})
                    calc->chooseOption(r, o);
                SCOPED_TRACE("character " + std::to_string(id) + ", level " + std::to_string(level) +
                             ", option " + std::to_string(o));
                // A copy, so that clearing MagicAttack below leaves the calculator's record alone.
                sItem got = calc->item(SlotId::Ring);
                // The computed MagicAttack depends on the character's TotalSpr and has no fixed
                // value in the table. It is taken out of the comparison here and checked in the
                // formula tests below.
                if (item && item->formula)
                    got.MagicAttack = 0;
                EXPECT_EQ(got, want);
                for (int32_t r = 1; r <= 3; ++r) {
                    const Cell cell = kCells[index(ringWorn(r))];
                    // The number of rings worn depends on the character. Cells beyond that number
                    // must be empty even when the band gives a ring, and with no ring expected all
                    // three must be.
                    if (item && r <= ringsWorn(id))
                        EXPECT_EQ(drawingsAt(*calc, item->icon, cell.x + 1, cell.y + 1), 2) << "ring " << r;
                    else
                        EXPECT_EQ(anyDrawingAt(*calc, cell), 0) << "ring " << r;
                }
            }
        }
    }
}

// The characters without rings: the Ring record is cleared and no ring is drawn, whatever the
// flags and the level.
TEST(JewelleryTables, OnlyVuduzKitaraAndPhilarWearRings) {
    auto calc = shownCalc();
    // At 650 a wearer has a ring on any of the options 0 to 4, so an empty record comes from the
    // character and not from too low a level.
    calc->writeText(FieldId::Level, "650");
    for (const char* name : {"Canon", "Destino", "Jarexx", "Lavita", "Lunarena", "Sadad", "Nobody"}) {
        calc->writeText(FieldId::Character, name);
        SCOPED_TRACE(name);
        // Until the first name is written the calculator has a character who wears rings, so for
        // Canon this shows that the old record is cleared and not just left unfilled.
        EXPECT_EQ(calc->item(SlotId::Ring), sItem{});
        for (Worn w : {Worn::Ring1, Worn::Ring2, Worn::Ring3})
            EXPECT_EQ(anyDrawingAt(*calc, kCells[index(w)]), 0);
    }
}

// The two formula rings: n = Level x TotalSpr / 60 in 32-bit arithmetic, Individuality 2n/5 and
// Regen n/2, both truncated toward zero. The ring reads TotalSpr as the sheet shows it.
TEST(JewelleryTables, FormulaRingsFollowLevelAndShownSpirit) {
    // Level and TotalSpr are texts because they are typed into the fields. Example: 650 x 7 =
    // 4550, and 4550 / 60 gives n = 75; Individuality is 150 / 5 = 30 and Regen 75 / 2 = 37.
    struct Case {
        const char* level;
        const char* totalSpr;
        int32_t individuality;
        int32_t regen;
    };
    // clang-format off
    const Case cases[] = {
        {"600", "2000", 8000, 10000},
        {"650", "7", 30, 37},
        {"650", "0", 0, 0},
        {"660", "-1", -4, -5},        // n = -11: toward zero, not down
        {"2147483647", "2", 0, 0},    // the product wraps to -2: n = 0
        {"1073741824", "3", -7158278, -8947848}, // wraps to -1073741824: n = -17895697
        {"600", "2147483647", -4, -5}, // wraps to -600: n = -10
        // n = 600 to 604, each remainder of n / 5: 2n / 5 is not n / 5 x 2 at remainders 3 and 4.
        {"600", "60", 240, 300},
        {"601", "60", 240, 300},      // 1202 / 5 = 240.4
        {"602", "60", 240, 301},      // 1204 / 5 = 240.8
        {"603", "60", 241, 301},      // 1206 / 5 = 241.2; 603 / 5 x 2 would be 240
        {"604", "60", 241, 302},      // 1208 / 5 = 241.6; 604 / 5 x 2 would be 240
        {"603", "-60", -241, -301},   // n = -603: toward zero
        {"604", "-60", -241, -302},   // n = -604
        {"608", "60", 243, 304},      // 1216 / 5 = 243.2; 608 / 5 x 2 would be 242
    };
    // clang-format on
    auto calc = shownCalc();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " x " + c.totalSpr);
        // Level has to be written before TotalSpr. Its pass computes TotalSpr anew and would
        // overwrite a total typed earlier.
        calc->writeText(FieldId::Level, c.level);
        calc->writeText(FieldId::TotalSpr, c.totalSpr);
        // The option is set directly in the state and not with chooseOption, which would run a
        // pass and replace the typed TotalSpr. Only ring 2 is changed, so the names below also
        // show that ringItem(2) reads the option of that ring.
        setState(*calc, [](SheetState& s) { s.options[index(OptionId::Ring2)] = 3; });
        EXPECT_EQ(calc->ringItem(2).Name, "Individuality Ring");
        EXPECT_EQ(calc->ringItem(2).MagicAttack, c.individuality);
        // The same level and total serve for the second formula; no pass lies between the two
        // checks.
        setState(*calc, [](SheetState& s) { s.options[index(OptionId::Ring2)] = 4; });
        EXPECT_EQ(calc->ringItem(2).Name, "Regen Ring");
        EXPECT_EQ(calc->ringItem(2).MagicAttack, c.regen);
    }
}

// Inside a pass the formula ring sees the TotalSpr of the pass before; one pass more and it agrees
// with the sheet.
TEST(JewelleryTables, FormulaRingFollowsSpiritOnePassLate) {
    auto calc = shownCalc();
    calc->writeText(FieldId::Character, "Kitara");
    calc->writeText(FieldId::Level, "600");
    // The checks below read the shared Ring record, so they hold only while ring 1 is the last
    // ring run for Kitara.
    calc->chooseOption(OptionId::Ring1, 4);
    // The pass that puts the Regen Ring on still reads the total from before it. This extra pass
    // brings ring and sheet into agreement, so that the next lines start from a settled state.
    calc->Recalculate();
    const int32_t spr = num(*calc, FieldId::TotalSpr);
    // Computed in the formula's own order, with a truncating division at each step. Shortening it
    // to 5 * spr would hide that order, though at level 600 the numbers are the same.
    EXPECT_EQ(calc->item(SlotId::Ring).MagicAttack, 600 * spr / 60 / 2);
    calc->writeText(FieldId::AllocSpr, "2"); // Kitara gains 15 Spirit a point
    // Two points at 15 each make 30. The sheet already shows the new total although the ring,
    // checked next, was computed from the old one.
    EXPECT_EQ(num(*calc, FieldId::TotalSpr), spr + 30);
    EXPECT_EQ(calc->item(SlotId::Ring).MagicAttack, 600 * spr / 60 / 2);
    calc->Recalculate();
    // Now the ring has caught up: 600 x 30 / 60 / 2 makes its MagicAttack 150 higher than before.
    EXPECT_EQ(calc->item(SlotId::Ring).MagicAttack, 600 * (spr + 30) / 60 / 2);
}

// A ring number other than 1 to 3 reads option 0.
TEST(JewelleryTables, RingNumberFourTakesOptionZero) {
    auto calc = shownCalc();
    calc->writeText(FieldId::Level, "650");
    // All three rings are set to option 2, so a ring number that fell back on one of them would
    // give the Eternity Ring and not the Venus Ring of option 0. The level must be 600 or more,
    // since below that the options make no difference.
    for (OptionId r : {OptionId::Ring1, OptionId::Ring2, OptionId::Ring3})
        calc->chooseOption(r, 2);
    EXPECT_EQ(calc->ringItem(2).Name, "Eternity Ring");
    EXPECT_EQ(calc->ringItem(4).Name, "Venus Ring");
}

// With a ring's flag off its routine still fills the record but draws nothing in its cell.
TEST(JewelleryTables, RingFlagOffFillsTheRecordButDrawsNothing) {
    auto calc = shownCalc();
    // 30 is the first level with a ring, the Silver Ring, whose icon is looked for below.
    calc->writeText(FieldId::Level, "30");
    const Cell ring2 = kCells[index(Worn::Ring2)];
    calc->Image1MouseUp(MouseButton::Left, ring2.x + 17, ring2.y + 17);
    ASSERT_FALSE(calc->worn(Worn::Ring2));
    EXPECT_EQ(anyDrawingAt(*calc, ring2), 0);
    // The other two rings are still drawn twice each, so switching off ring 2 affects its own cell
    // alone.
    EXPECT_EQ(drawingsAt(*calc, "images\\ring0050.bmp", 56, 36), 2);
    EXPECT_EQ(drawingsAt(*calc, "images\\ring0050.bmp", 14, 116), 2);
    // The worn flag decides about drawing, not about the item: the routine for ring 2 still names
    // the ring that its level and option give.
    EXPECT_EQ(calc->ringItem(2).Name, "Silver Ring");
}

// The sheet shows what the necklace adds; the option necklaces give Str and no Defence.
TEST(JewelleryTables, NecklaceFiguresAreShownOnTheSheet) {
    auto calc = shownCalc();
    // Option 2 is chosen while the level is still below 600, where it has no effect. The step from
    // 599 to 600 then changes the necklace without another choice.
    calc->chooseOption(OptionId::Necklace, 2);
    calc->writeText(FieldId::Level, "599");
    EXPECT_EQ(calc->item(SlotId::Necklace).Name, "Venus Necklace");
    EXPECT_EQ(calc->text(FieldId::NecklaceStr), "0");
    EXPECT_EQ(calc->text(FieldId::NecklaceSpr), "1000");
    // One level more and the earlier choice takes hold: Str goes from 0 to 900 and Spr from 1000
    // to 1700, so fields left over from the Venus Necklace would be noticed.
    calc->writeText(FieldId::Level, "600");
    EXPECT_EQ(calc->item(SlotId::Necklace).Name, "Eternity Necklace");
    EXPECT_EQ(calc->text(FieldId::NecklaceStr), "900");
    EXPECT_EQ(calc->text(FieldId::NecklaceSpr), "1700");
    EXPECT_EQ(calc->text(FieldId::NecklaceDex), "800");
    EXPECT_EQ(calc->text(FieldId::NecklacePow), "600");
}

} // namespace
} // namespace vsc::test
