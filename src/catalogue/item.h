// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item chosen for one position, the ten records, the twelve worn flags and the option fields.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "rules/sheet_fields.h"

namespace vsc {

// The eight figures of an item, as a table row names them and as the record holds them.
struct Figures {
    int32_t Weight = 0;
    int32_t Defence = 0;
    int32_t Str = 0;
    int32_t Spr = 0;
    int32_t Dex = 0;
    int32_t Pow = 0;
    int32_t Attack = 0;
    int32_t MagicAttack = 0;

    bool operator==(const Figures&) const = default;
};

// One attribute of an item: its Str, Spr, Dex or Pow.
constexpr int32_t attrOf(const Figures& f, Attr a) {
    switch (a) {
    case Attr::Str: return f.Str;
    case Attr::Spr: return f.Spr;
    case Attr::Dex: return f.Dex;
    case Attr::Pow: return f.Pow;
    }
    return 0;
}

// The figures by name, in the record's order: for every text or document that lists them.
struct FigureInfo {
    std::string_view name;      // "MagicAttack"
    std::string_view label;     // "Magic Attack", for reading
    std::string_view shortName; // "Att", as the paper doll's status panels write it
    int32_t Figures::*member;
};
inline constexpr std::array<FigureInfo, 8> kFigures{{
    {"Weight", "Weight", "", &Figures::Weight},
    {"Defence", "Defence", "Def", &Figures::Defence},
    {"Str", "Str", "Str", &Figures::Str},
    {"Spr", "Spr", "Spr", &Figures::Spr},
    {"Dex", "Dex", "Dex", &Figures::Dex},
    {"Pow", "Pow", "Pow", &Figures::Pow},
    {"Attack", "Attack", "Att", &Figures::Attack},
    {"MagicAttack", "Magic Attack", "Att", &Figures::MagicAttack},
}};
constexpr const FigureInfo& figureInfo(int32_t Figures::*member) {
    for (const FigureInfo& f : kFigures)
        if (f.member == member)
            return f;
    return kFigures[0];
}

// The item chosen for one position: a name and its figures.
struct sItem : Figures {
    std::string Name;

    Figures& figures() { return *this; }
    const Figures& figures() const { return *this; }
    void clear() { *this = sItem{}; }
    bool operator==(const sItem&) const = default;
};

// The ten records, in their fixed order. Ring is one work record shared by the three rings.
enum class SlotId { Armor, Pants, Boots, Helm, Necklace, Belt, Gloves, Ring, Shield, Weapon };
inline constexpr size_t kSlotCount = 10;
inline constexpr std::array<std::string_view, kSlotCount> kSlotNames{
    "Armor", "Pants", "Boots", "Helm", "Necklace", "Belt", "Gloves", "Ring", "Shield", "Weapon"};

// The twelve on/off positions.
enum class Worn { Armor, Pants, Boots, Helm, Necklace, Belt, Gloves, Ring1, Shield, Ring2, Ring3, Weapon };
inline constexpr size_t kWornCount = 12;
inline constexpr std::array<std::string_view, kWornCount> kWornNames{"Armor",    "Pants", "Boots",  "Helm",
                                                                     "Necklace", "Belt",  "Gloves", "Ring1",
                                                                     "Shield",   "Ring2", "Ring3",  "Weapon"};

// The positions whose option menu stores a Tag (WeaponOption is kept apart).
enum class OptionId { Armor, Pants, Boots, Helm, Necklace, Belt, Gloves, Ring1, Ring2, Ring3, Shield };
inline constexpr size_t kOptionCount = 11;
inline constexpr std::array<std::string_view, kOptionCount> kOptionNames{
    "Armor", "Pants", "Boots", "Helm", "Necklace", "Belt", "Gloves", "Ring1", "Ring2", "Ring3", "Shield"};

constexpr size_t index(SlotId s) { return static_cast<size_t>(s); }
constexpr size_t index(Worn w) { return static_cast<size_t>(w); }
constexpr size_t index(OptionId o) { return static_cast<size_t>(o); }

// Ring number 1..3 to its worn flag and option field.
constexpr Worn ringWorn(int32_t ring) {
    return ring == 1 ? Worn::Ring1 : ring == 2 ? Worn::Ring2 : Worn::Ring3;
}
constexpr OptionId ringOption(int32_t ring) {
    return ring == 1 ? OptionId::Ring1 : ring == 2 ? OptionId::Ring2 : OptionId::Ring3;
}

// Top-left corner of a position's 34 x 34 cell on the paper doll.
struct Cell {
    int x;
    int y;
};
inline constexpr int kCellSize = 34;
// Indexed by Worn.
inline constexpr std::array<Cell, kWornCount> kCells{{
    {103, 113}, // Armor
    {103, 177}, // Pants
    {103, 261}, // Boots
    {103, 10},  // Helm
    {103, 64},  // Necklace
    {13, 164},  // Belt
    {188, 166}, // Gloves
    {55, 35},   // Ring1
    {148, 168}, // Shield
    {33, 75},   // Ring2
    {13, 115},  // Ring3
    {53, 164},  // Weapon
}};

} // namespace vsc
