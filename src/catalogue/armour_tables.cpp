// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/tables.h"

namespace vsc {

namespace {

// A row of these tables names Defence and Weight only.
constexpr ItemRow wear(When when, std::string_view name, std::string_view icon, int32_t defence,
                       int32_t weight) {
    // Both numbers are int32_t, so a row with them swapped still compiles: the parameters run
    // Defence then Weight, while the initialiser names Weight first, since designated initialisers
    // must follow the order in which the members are declared. The row for "Steel Plate Mail",
    // ending in 1200, 30, thus gets Defence 1200 and Weight 30. A member of the figures that is
    // not named here takes its default initialiser, or is value-initialised if it has none, so a
    // row needs no zeros written out.
    return {.when = when, .name = name, .icon = icon, .figures = {.Weight = weight, .Defence = defence}};
}

// Body armour. Vuduz, Kitara and Philar stay in "Blouse" and in
// "Silver Samnite Armor" for longer, and keep "Mithril Haramaki" to 609 while the option is 0.
// clang-format off
constexpr ItemRow kArmorRows[] = {
    wear(below(10), "TShirt", "images\\armor001.bmp", 5, 1),
    wear(below(20), "Tank Top", "images\\armor002.bmp", 10, 1),
    wear(below(30), "Leather Vest", "images\\armor012.bmp", 15, 1),
    wear(below(40), "Leather Shirt", "images\\armor003.bmp", 20, 1),
    wear(below(50), "Silk Vest", "images\\armor013.bmp", 40, 1),
    wear(below(60), "Silk Shirt", "images\\armor004.bmp", 60, 1),
    wear(below(70), "Blouse", "images\\armor005.bmp", 80, 1),
    wear(below(370).only(kChars158), "Blouse", "images\\armor005.bmp", 80, 1),
    wear(below(80), "Poly Vest", "images\\armor014.bmp", 100, 2),
    wear(below(90), "Poly Shirt", "images\\armor006.bmp", 140, 2),
    wear(below(100), "Protection Vest", "images\\armor015.bmp", 170, 2),
    wear(below(120), "Army Shirt", "images\\armor007.bmp", 200, 2),
    wear(below(140), "Power Vest", "images\\armor016.bmp", 240, 2),
    wear(below(160), "Power Shirt", "images\\armor008.bmp", 280, 2),
    wear(below(180), "Dark Shirt", "images\\armor009.bmp", 320, 2),
    wear(below(200), "Jupiter Shirt", "images\\armor010.bmp", 360, 2),
    wear(below(250), "Doublet", "images\\armor011.bmp", 400, 3),
    wear(below(280), "Bronze Scale Armor", "images\\armor017.bmp", 500, 20),
    wear(below(310), "Steel Split Armor", "images\\armor018.bmp", 700, 20),
    wear(below(340), "Steel Plate Mail", "images\\armor019.bmp", 1200, 30),
    wear(below(370), "Steel Brigadine Armor", "images\\armor020.bmp", 2000, 30),
    wear(below(400), "Silver Samnite Armor", "images\\armor021.bmp", 4500, 40),
    wear(below(490).only(kChars158), "Silver Samnite Armor", "images\\armor021.bmp", 4500, 40),
    wear(below(430), "Silver Haramaki", "images\\armor022.bmp", 7000, 40),
    wear(below(460), "Gold Do-maru", "images\\armor023.bmp", 10000, 70),
    wear(below(490), "Gold Haramaki", "images\\armor024.bmp", 13000, 70),
    wear(below(520), "Mithril Hara-ate-gawa", "images\\armor025.bmp", 16000, 50),
    wear(below(550), "Mithril Haramaki", "images\\armor026.bmp", 20000, 50),
    wear(below(610).only(kChars158).option(0), "Mithril Haramaki", "images\\armor026.bmp", 20000, 50),
    wear(below(580), "Crystal Plate Mail", "images\\armor027.bmp", 25000, 60),
    wear(below(610).option(0), "Dragon O-Yoroi", "images\\armor028.bmp", 30000, 50),
    wear(below(640).option(0), "Moon Armor", "images\\armor029.bmp", 40000, 60),
    wear(anyLevel().option(0), "Sun Armor", "images\\armor030.bmp", 50000, 60),
    wear(anyLevel().option(1), "A-Vend Armor", "images\\avendarmor.bmp", 75000, 60),
    wear(anyLevel().option(2), "C-Vend Armor", "images\\cvendarmor.bmp", 65000, 60),
    wear(anyLevel().option(3), "E-Vend Armor", "images\\evendarmor.bmp", 60000, 60),
    wear(anyLevel().option(4), "Sigrium Armor", "images\\sigriumarmor.bmp", 68000, 60),
};
// clang-format on

// Trousers. Vuduz, Kitara and Philar wear "Silk Pants" from 15 on, from 600 too while the
// option is 0.
// clang-format off
constexpr ItemRow kPantsRows[] = {
    wear(below(15), "Leather Pants", "images\\pants001.bmp", 5, 1),
    wear(below(40), "Silk Pants", "images\\pants002.bmp", 15, 1),
    wear(below(600).only(kChars158), "Silk Pants", "images\\pants002.bmp", 15, 1),
    wear(below(100), "Poly Pants", "images\\pants003.bmp", 30, 2),
    wear(below(300), "Army Pants", "images\\pants004.bmp", 100, 2),
    wear(below(450), "Dark Pants", "images\\pants005.bmp", 400, 3),
    wear(below(600), "Jupiter Pants", "images\\pants006.bmp", 2500, 4),
    wear(anyLevel().only(kChars158).option(0), "Silk Pants", "images\\pants002.bmp", 15, 1),
    wear(anyLevel().option(0), "Speed Pants", "images\\pants007.bmp", 7500, 5),
    wear(anyLevel().option(1), "A-Vend Pants", "images\\avendpants.bmp", 18000, 5),
    wear(anyLevel().option(2), "C-Vend Pants", "images\\cvendpants.bmp", 13000, 5),
    wear(anyLevel().option(3), "E-Vend Pants", "images\\evendpants.bmp", 11000, 5),
    wear(anyLevel().option(4), "Sigrium Pants", "images\\sigriumpants.bmp", 15000, 5),
};
// clang-format on

// Helmets. Vuduz, Kitara and Philar keep "Silver Cap" to 159 and "Mithril Cap" to 449.
// clang-format off
constexpr ItemRow kHelmRows[] = {
    wear(below(30), "Sports Cap", "images\\cap001.bmp", 5, 1),
    wear(below(60), "Bronze Cap", "images\\cap002.bmp", 10, 1),
    wear(below(90), "Steel Cap", "images\\cap003.bmp", 15, 1),
    wear(below(120), "Silver Cap", "images\\cap004.bmp", 30, 2),
    wear(below(160).only(kChars158), "Silver Cap", "images\\cap004.bmp", 30, 2),
    wear(below(160), "Gold Cap", "images\\cap005.bmp", 50, 2),
    wear(below(205), "Mithril Cap", "images\\cap006.bmp", 100, 3),
    wear(below(450).only(kChars158), "Mithril Cap", "images\\cap006.bmp", 100, 3),
    wear(below(250), "Army Cap", "images\\cap007.bmp", 150, 3),
    wear(below(300), "Basinet", "images\\cap008.bmp", 250, 5),
    wear(below(350), "Armet", "images\\cap009.bmp", 750, 5),
    wear(below(400), "Crystal Cap", "images\\cap010.bmp", 1750, 5),
    wear(below(450), "Dragon Cap", "images\\cap011.bmp", 3500, 10),
    wear(below(500), "Moon Cap", "images\\cap012.bmp", 7000, 10),
    wear(anyLevel().option(0), "Sun Cap", "images\\cap013.bmp", 15000, 10),
    wear(anyLevel().option(1), "A-Vend Helmet", "images\\avendhelmet.bmp", 27000, 10),
    wear(anyLevel().option(2), "C-Vend Helmet", "images\\cvendhelmet.bmp", 19000, 10),
    wear(anyLevel().option(3), "E-Vend Helmet", "images\\evendhelmet.bmp", 18000, 10),
    wear(anyLevel().option(4), "Sigrium Helmet", "images\\sigriumhelmet.bmp", 22000, 10),
};
// clang-format on

} // namespace

// The row order carries meaning: the bounds overlap, and the rows agree with the note above them
// only if the first one that fits wins. At level 350 Kitara fits "Blouse" (below 370, Defence 80)
// before "Steel Brigadine Armor" (2000), which the other characters get. Put lower, that "Blouse"
// row would be hidden by the general one; put at the top, it would also replace "TShirt" at level
// 5. The option starts to matter at 580, or at 550 for kChars158: with option 1, Kitara at 560
// passes over "Mithril Haramaki" and gets "Crystal Plate Mail".
constexpr ItemTable kArmorTable{"ArmorTable",    SlotId::Armor, Worn::Armor, OptionSource::Position,
                                OptionId::Armor, kNoBound,      true,        kArmorRows};

// No row below 600 looks at the option, so a choice of 1 to 4 shows only from level 600 on. There
// the kChars158 row for option 0 has to stand before "Speed Pants": both fit at any level, and the
// later one would never be reached by those characters. Philar at 600 gets "Silk Pants" (Defence
// 15) with option 0 but "C-Vend Pants" (13000) with option 2, as the rows for 1 to 4 make no
// difference between characters.
constexpr ItemTable kPantsTable{"PantsTable",    SlotId::Pants, Worn::Pants, OptionSource::Position,
                                OptionId::Pants, kNoBound,      true,        kPantsRows};

// The two kChars158 rows each extend the general row just above them, so they must come before the
// next better cap. At level 300 Kitara stops at "Mithril Cap" (Defence 100), where others go on to
// "Armet" (750). From 450 no row names characters any more: all get "Moon Cap" up to 499, and from
// 500 the option alone decides. Rows exist for options 0 to 4 only, so at those levels any other
// value fits none of them.
constexpr ItemTable kHelmTable{"HelmTable",    SlotId::Helm, Worn::Helm, OptionSource::Position,
                               OptionId::Helm, kNoBound,     true,       kHelmRows};

} // namespace vsc
