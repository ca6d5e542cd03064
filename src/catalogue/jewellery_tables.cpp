// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>

#include "catalogue/tables.h"
#include "rules/wrap.h"

namespace vsc {

namespace {

// Every necklace and ring weighs 1.
constexpr ItemRow necklace(When when, std::string_view name, std::string_view icon, int32_t defence,
                           int32_t str, int32_t spr, int32_t dex, int32_t pow) {
    // Weight is fixed here and not passed in, so the five numbers of a row are defence, str, spr,
    // dex and pow. Str and Spr stand side by side and are easy to swap: "Silver Necklace" with 50,
    // 0, 25, 25, 10 has Str 0 and Spr 25.
    return {.when = when,
            .name = name,
            .icon = icon,
            .figures = {.Weight = 1, .Defence = defence, .Str = str, .Spr = spr, .Dex = dex, .Pow = pow}};
}

// A ring takes no defence, so its numbers start with str, one place earlier than in a necklace
// row. The formula is left out for rings whose figures are fixed.
constexpr ItemRow ring(When when, std::string_view name, std::string_view icon, int32_t str, int32_t spr,
                       int32_t dex, int32_t pow, const ItemFormula* formula = nullptr) {
    // Defence, Attack and MagicAttack start at 0. For the two formula rings the four attributes
    // are 0 as well, so apart from the weight they give nothing but the computed MagicAttack.
    return {.when = when,
            .name = name,
            .icon = icon,
            .figures = {.Weight = 1, .Str = str, .Spr = spr, .Dex = dex, .Pow = pow},
            .formula = formula};
}

// The two formula rings grow with the level and the Spirit the sheet shows:
// n = Level x TotalSpr / 60 in 32-bit arithmetic. Individuality gives n x 0.4 and Regen n x 0.5,
// truncated toward zero, that is 2n / 5 and n / 2; 2n is taken in 64 bits so that it never wraps.
constexpr int32_t ringSpirit(const FormulaInputs& in) { return wrapDiv(wrapMul(in.level, in.totalSpr), 60); }

// At level 600 with a TotalSpr of 3000, n is 1800000 / 60 = 30000 and the ring gives 12000. The
// Spirit is read from the sheet as it stands when the table runs, so a change in Spirit made by
// this pass shows up in the ring at the next one.
void individualityRingMagic(const FormulaInputs& in, sItem& item) {
    // Multiplying before dividing keeps the precision: for n = 9 this gives 18 / 5 = 3, while 9 /
    // 5 * 2 would give 2. The result is never larger in size than n, so the cast back to 32 bits
    // loses nothing.
    item.MagicAttack = static_cast<int32_t>(int64_t{ringSpirit(in)} * 2 / 5);
}

// With the same level 600 and TotalSpr 3000 this gives 15000. Division rounds toward zero, so n =
// -7 gives -3; a right shift would give -4 and must not replace it.
void regenRingMagic(const FormulaInputs& in, sItem& item) { item.MagicAttack = ringSpirit(in) / 2; }

// The reads have to match what the function uses, because code that takes the sheet's arithmetic
// apart relies on them and not on the function. TotalSpr is declared for MagicAttack; the level is
// used too, but FormulaRead has no bit for it. Attack and Defence keep ReadsNothing, as the
// function does not write them.
constexpr ItemFormula kIndividualityRingFormula{individualityRingMagic, {.magicAttack = ReadsSpr}};
// Declares the same read as the Individuality ring, since both go through ringSpirit; a change to
// what ringSpirit reads must be carried into both entries.
constexpr ItemFormula kRegenRingFormula{regenRingMagic, {.magicAttack = ReadsSpr}};

// From 600 the necklace option chooses among the five top necklaces.
// clang-format off
constexpr ItemRow kNecklaceRows[] = {
    necklace(below(75), "Silver Necklace", "images\\necklace0025.bmp", 50, 0, 25, 25, 10),
    necklace(below(100), "Gold Necklace", "images\\necklace0075.bmp", 100, 0, 50, 50, 50),
    necklace(below(130), "Perl Necklace", "images\\necklace0100.bmp", 100, 0, 100, 100, 50),
    necklace(below(160), "Diamond Necklace", "images\\necklace0150.bmp", 150, 0, 100, 150, 100),
    necklace(below(190), "Mithril Necklace", "images\\necklace0250.bmp", 200, 0, 125, 150, 100),
    necklace(below(220), "BlueStar Necklace", "images\\necklace0300.bmp", 250, 0, 150, 200, 200),
    necklace(below(250), "Chaos Necklace", "images\\necklace0350.bmp", 300, 0, 175, 200, 200),
    necklace(below(280), "RedStar Necklace", "images\\necklace0400.bmp", 350, 0, 200, 200, 200),
    necklace(below(310), "Garnet Necklace", "images\\necklace0450.bmp", 400, 0, 225, 200, 200),
    necklace(below(340), "Bloody Necklace", "images\\necklace0500.bmp", 450, 0, 225, 250, 300),
    necklace(below(370), "Aegis Necklace", "images\\necklace0550.bmp", 500, 0, 250, 250, 300),
    necklace(below(400), "Soul Necklace", "images\\necklace0600.bmp", 550, 0, 300, 300, 300),
    necklace(below(430), "Moon Necklace", "images\\necklace0650.bmp", 600, 0, 350, 300, 300),
    necklace(below(470), "Sun Necklace", "images\\necklace0700.bmp", 650, 0, 400, 350, 400),
    necklace(below(500), "Jupiter Necklace", "images\\necklace0750.bmp", 700, 0, 500, 350, 400),
    necklace(below(530), "Poseidon Necklace", "images\\necklace0800.bmp", 750, 0, 600, 400, 400),
    necklace(below(560), "Apollo Necklace", "images\\necklace0850.bmp", 800, 0, 700, 450, 500),
    necklace(below(590), "Zeus Necklace", "images\\necklace0900.bmp", 850, 0, 800, 500, 500),
    necklace(below(600), "Venus Necklace", "images\\necklace1000.bmp", 1000, 0, 1000, 700, 700),
    necklace(anyLevel().option(0), "Venus Necklace", "images\\necklace1000.bmp", 1000, 0, 1000, 700, 700),
    necklace(anyLevel().option(1), "Spirit Necklace", "images\\spiritnecklace.bmp", 0, 400, 1500, 500, 500),
    necklace(anyLevel().option(2), "Eternity Necklace", "images\\eternitynecklace.bmp", 0, 900, 1700, 800,
             600),
    necklace(anyLevel().option(3), "Individuality Necklace", "images\\individualitynecklace.bmp", 0, 1200,
             1200, 2000, 1000),
    necklace(anyLevel().option(4), "Regen Necklace", "images\\regennecklace.bmp", 0, 1400, 1400, 2000, 1200),
};
// clang-format on

// The k-th standard ring has Str = Dex = 45k, Spr = 95k and Pow = 55k; "Venus Ring" has k = 20.
// From 600 the ring's own option chooses among the five top rings.
// clang-format off
constexpr ItemRow kRingRows[] = {
    ring(below(60), "Silver Ring", "images\\ring0050.bmp", 45, 95, 45, 55),
    ring(below(90), "Gold Ring", "images\\ring0100.bmp", 90, 190, 90, 110),
    ring(below(120), "Pearl Ring", "images\\ring0150.bmp", 135, 285, 135, 165),
    ring(below(150), "Diamond Ring", "images\\ring0200.bmp", 180, 380, 180, 220),
    ring(below(180), "Mithril Ring", "images\\ring0250.bmp", 225, 475, 225, 275),
    ring(below(210), "BlueStar Ring", "images\\ring0300.bmp", 270, 570, 270, 330),
    ring(below(240), "Garnet Ring", "images\\ring0350.bmp", 315, 665, 315, 385),
    ring(below(270), "Chaos Ring", "images\\ring0400.bmp", 360, 760, 360, 440),
    ring(below(300), "Bloody Ring", "images\\ring0450.bmp", 405, 855, 405, 495),
    ring(below(330), "RedStar Ring", "images\\ring0500.bmp", 450, 950, 450, 550),
    ring(below(360), "Aegis Ring", "images\\ring0550.bmp", 495, 1045, 495, 605),
    ring(below(390), "Soul Ring", "images\\ring0600.bmp", 540, 1140, 540, 660),
    ring(below(420), "Moon Ring", "images\\ring0650.bmp", 585, 1235, 585, 715),
    ring(below(450), "Sun Ring", "images\\ring0700.bmp", 630, 1330, 630, 770),
    ring(below(480), "Jupiter Ring", "images\\ring0750.bmp", 675, 1425, 675, 825),
    ring(below(510), "Posiedon Ring", "images\\ring0800.bmp", 720, 1520, 720, 880),
    ring(below(540), "Apollo Ring", "images\\ring0850.bmp", 765, 1615, 765, 935),
    ring(below(570), "Zeus Ring", "images\\ring0900.bmp", 810, 1710, 810, 990),
    ring(below(600), "Venus Ring", "images\\ring1000.bmp", 900, 1900, 900, 1100),
    ring(anyLevel().option(0), "Venus Ring", "images\\ring1000.bmp", 900, 1900, 900, 1100),
    ring(anyLevel().option(1), "Spirit Ring", "images\\spiritring.bmp", 400, 1500, 500, 500),
    ring(anyLevel().option(2), "Eternity Ring", "images\\eternityring.bmp", 900, 1700, 800, 600),
    ring(anyLevel().option(3), "Individuality Ring", "images\\individualityring.bmp", 0, 0, 0, 0,
         &kIndividualityRingFormula),
    ring(anyLevel().option(4), "Regen Ring", "images\\regenring.bmp", 0, 0, 0, 0, &kRegenRingFormula),
};
// clang-format on

} // namespace

// Below level 25 the record is cleared and stays empty. "Venus Necklace" is listed twice on
// purpose: the below(600) row ignores the option, so at level 595 with option 3 the walk stops
// there and does not reach "Individuality Necklace". At 600 that row no longer holds, and option 0
// finds the second entry with the same figures. An option outside 0 to 4 then matches nothing and
// leaves no necklace.
constexpr ItemTable kNecklaceTable{
    "NecklaceTable", SlotId::Necklace, Worn::Necklace, OptionSource::Position, OptionId::Necklace, 25, true,
    kNecklaceRows};

// Ring1 in the flag and option fields stands for all three rings: RingTable passes in the option,
// worn flag and cell of the ring it is walking. clearsRecord matters because the rings share one
// record; without it a ring that matches no row would keep the item of the ring before it. The
// bounds are exclusive, so level 300 is past "Bloody Ring" and takes "RedStar Ring", the tenth
// row, with Str and Dex 45 x 10 = 450, Spr 950 and Pow 550. Below level 30 the record stays empty.
constexpr ItemTable kRingTable{"RingTable",     SlotId::Ring, Worn::Ring1, OptionSource::Ring,
                               OptionId::Ring1, 30,           true,        kRingRows};

} // namespace vsc
