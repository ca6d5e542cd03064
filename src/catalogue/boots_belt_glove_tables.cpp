// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/tables.h"

namespace vsc {

namespace {

// Boots give Dexterity besides Defence and Weight.
constexpr ItemRow boots(When when, std::string_view name, std::string_view icon, int32_t defence, int32_t dex,
                        int32_t weight) {
    // The arguments come as defence, dex, weight, while the record lists Weight first, so the
    // fields are set by name. Designated initializers have to follow the order of declaration in
    // ItemRow and Figures, and a new field here must keep to it. What is not named keeps its
    // default: variants stays 0, so taking such a row leaves the weapon variant count alone, and
    // formula stays null.
    return {.when = when,
            .name = name,
            .icon = icon,
            .figures = {.Weight = weight, .Defence = defence, .Dex = dex}};
}

// Belts give Power besides Defence and Weight.
constexpr ItemRow belt(When when, std::string_view name, std::string_view icon, int32_t defence, int32_t pow,
                       int32_t weight) {
    // The second number goes to Pow here, where the boots helper puts it in Dex. All three are
    // plain int32_t, so a row written with the wrong helper still compiles and just moves the
    // figure: 5, 50, 1 for "Leather Belt" means Defence 5, Pow 50 and Weight 1.
    return {.when = when,
            .name = name,
            .icon = icon,
            .figures = {.Weight = weight, .Defence = defence, .Pow = pow}};
}

// Gloves give Attack besides Defence and Weight.
constexpr ItemRow gloves(When when, std::string_view name, std::string_view icon, int32_t defence,
                         int32_t attack, int32_t weight) {
    // The middle number is a flat Attack bonus, and it may be 0: "Leather gloves" with 5, 0, 1
    // give Defence 5, no Attack and Weight 1. MagicAttack and the four attributes stay 0 for all
    // gloves.
    return {.when = when,
            .name = name,
            .icon = icon,
            .figures = {.Weight = weight, .Defence = defence, .Attack = attack}};
}

// Vuduz, Kitara and Philar keep "Bronze Boots", "Silver Boots", "Mithril Boots" and "Moon Boots"
// for longer, "Moon Boots" from 600 on too while the option is 0.
// clang-format off
constexpr ItemRow kBootsRows[] = {
    boots(below(35), "Leather boots", "images\\boots001.bmp", 5, 10, 1),
    boots(below(65), "Bronze Boots", "images\\boots002.bmp", 25, 40, 1),
    boots(below(115).only(kChars158), "Bronze Boots", "images\\boots002.bmp", 25, 40, 1),
    boots(below(115), "Steel boots", "images\\boots003.bmp", 50, 80, 2),
    boots(below(155), "Silver Boots", "images\\boots004.bmp", 100, 120, 2),
    boots(below(205).only(kChars158), "Silver Boots", "images\\boots004.bmp", 100, 120, 2),
    boots(below(205), "Gold boots", "images\\boots005.bmp", 175, 160, 2),
    boots(below(250), "Mithril Boots", "images\\boots006.bmp", 250, 190, 3),
    boots(below(380).only(kChars158), "Mithril Boots", "images\\boots006.bmp", 250, 190, 3),
    boots(below(310), "Crystal boots", "images\\boots007.bmp", 300, 220, 3),
    boots(below(380), "Dragon boots", "images\\boots008.bmp", 750, 260, 5),
    boots(below(450), "Moon Boots", "images\\boots009.bmp", 1500, 300, 5),
    boots(below(600).only(kChars158), "Moon Boots", "images\\boots009.bmp", 1500, 300, 5),
    boots(below(520), "Speed Boots", "images\\boots010.bmp", 3000, 350, 7),
    boots(below(600), "Power Boots", "images\\boots011.bmp", 6000, 400, 7),
    boots(anyLevel().only(kChars158).option(0), "Moon Boots", "images\\boots009.bmp", 1500, 300, 5),
    boots(anyLevel().option(0), "Defense Boots", "images\\boots012.bmp", 12000, 500, 10),
    boots(anyLevel().option(1), "A-Vend Boots", "images\\avendboots.bmp", 9000, 0, 10),
    boots(anyLevel().option(2), "C-Vend Boots", "images\\cvendboots.bmp", 7000, 0, 10),
    boots(anyLevel().option(3), "E-Vend Boots", "images\\evendboots.bmp", 6000, 0, 10),
    boots(anyLevel().option(4), "Sigrium Boots", "images\\sigriumboots.bmp", 8000, 0, 10),
};
// clang-format on

// Vuduz, Kitara and Philar go from "Bronze Belt" straight to "Silver Belt" and keep
// "Silver Belt" and "Mithril Belt" for longer.
// clang-format off
constexpr ItemRow kBeltRows[] = {
    belt(below(50), "Leather Belt", "images\\belt001.bmp", 5, 50, 1),
    belt(below(95), "Bronze Belt", "images\\belt002.bmp", 15, 100, 1),
    belt(below(175).only(kNotChars158), "Steel Belt", "images\\belt003.bmp", 75, 150, 2),
    belt(below(285), "Silver Belt", "images\\belt004.bmp", 200, 180, 3),
    belt(below(350).only(kChars158), "Silver Belt", "images\\belt004.bmp", 200, 180, 3),
    belt(below(350), "Gold Belt", "images\\belt005.bmp", 400, 210, 3),
    belt(below(400), "Mithril Belt", "images\\belt006.bmp", 850, 240, 5),
    belt(below(500).only(kChars158), "Mithril Belt", "images\\belt006.bmp", 850, 240, 5),
    belt(below(450), "Crystal Belt", "images\\belt007.bmp", 2250, 270, 7),
    belt(below(500), "Dragon Belt", "images\\belt008.bmp", 4500, 300, 7),
    belt(below(550), "Moon Belt", "images\\belt009.bmp", 7000, 300, 7),
    belt(anyLevel().option(0), "Sun Belt", "images\\belt010.bmp", 12500, 300, 10),
    belt(anyLevel().option(1), "A-Vend Belt", "images\\avendbelt.bmp", 10000, 0, 10),
    belt(anyLevel().option(2), "C-Vend Belt", "images\\cvendbelt.bmp", 7000, 0, 10),
    belt(anyLevel().option(3), "E-Vend Belt", "images\\evendbelt.bmp", 6000, 0, 10),
    belt(anyLevel().option(4), "Sigrium Belt", "images\\sigriumbelt.bmp", 8000, 0, 10),
};
// clang-format on

// Vuduz, Kitara and Philar keep "Bronze gloves", "Silver Gloves" and "Mithril Gloves" for longer.
// clang-format off
constexpr ItemRow kGlovesRows[] = {
    gloves(below(15), "Leather gloves", "images\\gloves001.bmp", 5, 0, 1),
    gloves(below(25), "Bronze gloves", "images\\gloves002.bmp", 10, 5, 1),
    gloves(below(75).only(kChars158), "Bronze gloves", "images\\gloves002.bmp", 10, 5, 1),
    gloves(below(75), "Steel Gloves", "images\\gloves003.bmp", 25, 10, 2),
    gloves(below(135), "Silver Gloves", "images\\gloves004.bmp", 25, 20, 2),
    gloves(below(185).only(kChars158), "Silver Gloves", "images\\gloves004.bmp", 25, 20, 2),
    gloves(below(185), "Gold Gloves", "images\\gloves005.bmp", 50, 40, 2),
    gloves(below(260), "Mithril Gloves", "images\\gloves006.bmp", 125, 75, 2),
    gloves(below(445).only(kChars158), "Mithril Gloves", "images\\gloves006.bmp", 125, 75, 2),
    gloves(below(375), "Crystal Gloves", "images\\gloves007.bmp", 300, 150, 3),
    gloves(below(445), "Dragon Gloves", "images\\gloves008.bmp", 500, 300, 5),
    gloves(below(545), "Moon Gloves", "images\\gloves009.bmp", 1000, 500, 5),
    gloves(anyLevel().option(0), "Sun Gloves", "images\\gloves010.bmp", 2000, 750, 5),
    gloves(anyLevel().option(1), "A-Vend Gloves", "images\\avendgloves.bmp", 12000, 0, 5),
    gloves(anyLevel().option(2), "C-Vend Gloves", "images\\cvendgloves.bmp", 10000, 0, 5),
    gloves(anyLevel().option(3), "E-Vend Gloves", "images\\evendgloves.bmp", 8000, 0, 5),
    gloves(anyLevel().option(4), "Sigrium Gloves", "images\\sigriumgloves.bmp", 11000, 0, 5),
};
// clang-format on

} // namespace

// Rows are tried from the top and the first that holds wins, so a kChars158 row must stand above
// the general row it overrides. At level 100 character 1 takes "Bronze Boots" from the below(115)
// row, while character 0 fails its mask and takes "Steel boots" one row further down. Below level
// 3 the record is cleared and stays empty. Rows with a level bound ignore the option; from 600 on
// it decides, and a value outside 0 to 4 matches no row, which leaves the position empty.
constexpr ItemTable kBootsTable{
    "BootsTable", SlotId::Boots, Worn::Boots, OptionSource::Position, OptionId::Boots, 3, true, kBootsRows};

// The table starts at level 25, so at 24 the record is cleared and no row is tried. At level 100
// the mask on "Steel Belt" turns characters 1, 5 and 8 away, and they fall through to "Silver
// Belt". At 420 the masked below(500) row gives them "Mithril Belt" before "Crystal Belt" is
// reached; the others get the crystal one. Both groups meet again at 500 with "Moon Belt", and the
// option counts from 550.
constexpr ItemTable kBeltTable{"BeltTable",    SlotId::Belt, Worn::Belt, OptionSource::Position,
                               OptionId::Belt, 25,           true,       kBeltRows};

// The bounds do not rise steadily down the list: the masked below(445) row stands before the
// general below(375) one. At level 300 character 5 therefore keeps "Mithril Gloves" and character
// 0 gets "Crystal Gloves"; sorting the rows by bound would give both the crystal ones. The option
// takes over at 545, earlier than for belts (550) and boots (600), so the three tables cannot
// share one top level.
constexpr ItemTable kGlovesTable{
    "GlovesTable", SlotId::Gloves, Worn::Gloves, OptionSource::Position, OptionId::Gloves, 5,
    true,          kGlovesRows};

} // namespace vsc
