// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/tables.h"

namespace vsc {

namespace {

// Shields give Defence, Weight and from "Mithril Shield" on some Power.
constexpr ItemRow shield(When when, std::string_view name, std::string_view icon, int32_t defence,
                         int32_t pow, int32_t weight) {
    return {.when = when,
            .name = name,
            .icon = icon,
            .figures = {.Weight = weight, .Defence = defence, .Pow = pow}};
}

// A band in which the position holds nothing.
constexpr ItemRow noShield(When when) { return {.when = when, .name = "", .icon = ""}; }

// Vuduz and Philar carry no shield before 195, then "Silver Shield" to 364 and "Mithril Shield" to
// 599. Every other character has a shield from 20. The option shields take over from 560 for the
// others and from 600 for Vuduz and Philar; from 640 option 0 gives "Sun Shield".
// clang-format off
constexpr ItemRow kShieldRows[] = {
    noShield(levels(20, 194).only(kChars18)),
    shield(levels(20, 44).only(kNotChars18), "Leather Buckler", "images\\shield001.bmp", 20, 0, 5),
    shield(levels(45, 64).only(kNotChars18), "Small Leather Buckler", "images\\shield001.bmp", 40, 0, 5),
    shield(levels(65, 84).only(kNotChars18), "Bronze Shield", "images\\shield002.bmp", 80, 0, 10),
    shield(levels(85, 104).only(kNotChars18), "Bronze Shield of Argus", "images\\shield002.bmp", 150, 0, 10),
    shield(levels(105, 134).only(kNotChars18), "Steel Shield", "images\\shield003.bmp", 200, 0, 15),
    shield(levels(135, 164).only(kNotChars18), "Steel Shield of Hymar", "images\\shield003.bmp", 500, 0, 15),
    shield(levels(165, 194).only(kNotChars18), "Silver War Shield", "images\\shield009.bmp", 1000, 0, 15),
    shield(levels(195, 234), "Silver Shield", "images\\shield004.bmp", 1500, 0, 15),
    shield(levels(235, 364).only(kChars18), "Silver Shield", "images\\shield004.bmp", 1500, 0, 15),
    shield(levels(235, 274).only(kNotChars18), "War Shield", "images\\shield004.bmp", 2000, 0, 15),
    shield(levels(275, 314).only(kNotChars18), "Gold Shield", "images\\shield005.bmp", 2500, 0, 15),
    shield(levels(315, 364).only(kNotChars18), "Large Gold Shield", "images\\shield006.bmp", 3000, 0, 20),
    shield(levels(365, 399), "Mithril Shield", "images\\shield007.bmp", 3000, 300, 20),
    shield(levels(400, 599).only(kChars18), "Mithril Shield", "images\\shield007.bmp", 3000, 300, 20),
    shield(levels(400, 439).only(kNotChars18), "Great Shield", "images\\shield008.bmp", 4000, 400, 20),
    shield(levels(440, 479).only(kNotChars18), "Gladiator Shield", "images\\shield010.bmp", 6000, 400, 25),
    shield(levels(480, 519).only(kNotChars18), "Artemis Shield", "images\\shield011.bmp", 7000, 450, 25),
    shield(levels(520, 559).only(kNotChars18), "Crystal Shield", "images\\shield012.bmp", 8000, 400, 25),
    // The option bands: option 0 keeps the band's own shield, 1 to 4 name the option shield,
    // any other value names none.
    shield(levels(560, 599).only(kNotChars18).option(0), "Dragon Shield", "images\\shield013.bmp", 10000, 500,
           25),
    shield(levels(600, 639).option(0), "Moon Shield", "images\\shield014.bmp", 15000, 500, 30),
    shield(from(640).option(0), "Sun Shield", "images\\shield015.bmp", 20000, 500, 30),
    shield(from(560).option(1), "A-Vend Shield", "images\\avendshield.bmp", 50000, 0, 30),
    shield(from(560).option(2), "C-Vend Shield", "images\\cvendshield.bmp", 40000, 0, 30),
    shield(from(560).option(3), "E-Vend Shield", "images\\evendshield.bmp", 30000, 0, 30),
    shield(from(560).option(4), "Sigrium Shield", "images\\sigriumshield.bmp", 35000, 0, 30),
};
// clang-format on

} // namespace

constexpr ItemTable kShieldTable{
    "ShieldTable", SlotId::Shield, Worn::Shield, OptionSource::Position, OptionId::Shield, 20,
    true,          kShieldRows};

} // namespace vsc
