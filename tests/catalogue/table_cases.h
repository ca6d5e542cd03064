// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Band checks shared by the item table tests: each band of a position is visited at its first and
// last level, for the options it answers to, by a character of the group it belongs to. The item
// each visit expects is looked up by name in the family's list of items.
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/item_table.h"
#include "rules/characters.h"
#include "support/calc_fixture.h"

namespace vsc {
inline void PrintTo(const sItem& i, std::ostream* os) {
    *os << "{\"" << i.Name << "\" Weight " << i.Weight << " Defence " << i.Defence << " Str " << i.Str
        << " Spr " << i.Spr << " Dex " << i.Dex << " Pow " << i.Pow << " Attack " << i.Attack
        << " MagicAttack " << i.MagicAttack << "}";
}
inline void PrintTo(const DollDrawing& d, std::ostream* os) {
    *os << d.file << " at (" << d.x << ", " << d.y << ")";
}
} // namespace vsc

namespace vsc::test {

// One item of a family as its list gives it.
struct Item {
    std::string_view name;
    std::string_view icon;
    Figures figures;
    bool formula = false; // MagicAttack follows the sheet; checked apart
};

// Options as a bit set: bit n for option n.
constexpr uint32_t opt(int32_t n) { return 1u << static_cast<uint32_t>(n); }
inline constexpr uint32_t kVends = 0x1Eu; // 1 to 4
// 0 to 4, and 7, which only a loaded file brings.
inline constexpr uint32_t kEveryOption = opt(0) | kVends | opt(7);

// A band: the position holds `name` ("" for nothing) from `first` to `last` for the characters
// of the mask, whichever of the options in `options` is chosen.
struct Band {
    uint32_t characters;
    int32_t first;
    int32_t last;
    std::string_view name;
    uint32_t options = kEveryOption;
};

inline const char* characterName(int32_t id) {
    const CharacterInfo* c = character(id);
    return c ? c->name.data() : "";
}

// The record a name stands for: cleared for "", else the item's name and figures.
inline sItem expectedRecord(std::span<const Item> items, std::string_view name, const Item** found) {
    *found = nullptr;
    sItem r;
    if (name.empty())
        return r;
    for (const Item& i : items) {
        if (i.name != name)
            continue;
        *found = &i;
        r.Name = std::string(i.name);
        r.figures() = i.figures;
        return r;
    }
    ADD_FAILURE() << "no item named " << name << " in the family's list";
    return r;
}

// How many times the paper doll drew `icon` with its top-left corner at (x, y) in this pass.
inline int drawingsAt(const StatCalc& calc, std::string_view icon, int x, int y) {
    int n = 0;
    for (const DollDrawing& d : calc.paperDoll().drawings())
        n += d.file == icon && d.x == x && d.y == y;
    return n;
}

// Anything drawn with its top-left corner where a 32 x 32 icon of the cell lands.
inline int anyDrawingAt(const StatCalc& calc, Cell cell) {
    int n = 0;
    for (const DollDrawing& d : calc.paperDoll().drawings())
        n += d.x == cell.x + 1 && d.y == cell.y + 1;
    return n;
}

// Puts the calculator on a character, a level and an option through the sheet's own handlers.
inline void setUp(StatCalc& calc, int32_t characterId, int32_t level, OptionId option, int32_t optionValue) {
    calc.writeText(FieldId::Character, characterName(characterId));
    calc.writeText(FieldId::Level, std::to_string(level));
    calc.chooseOption(option, optionValue);
}

// The position holds the item named (or nothing, for "") and shows its icon one pixel inside its
// cell, or nothing there.
inline void expectItem(const StatCalc& calc, std::span<const Item> items, std::string_view name, SlotId slot,
                       Worn position) {
    const Cell cell = kCells[index(position)];
    const Item* item = nullptr;
    const sItem want = expectedRecord(items, name, &item);
    sItem got = calc.item(slot);
    if (item && item->formula)
        got.MagicAttack = want.MagicAttack;
    EXPECT_EQ(got, want);
    if (item) {
        EXPECT_EQ(drawingsAt(calc, item->icon, cell.x + 1, cell.y + 1), 1);
    } else {
        EXPECT_EQ(anyDrawingAt(calc, cell), 0);
    }
}

// Walks the bands of one position. The characters of each band's group take turns, so that every
// character of a group meets some of its bands.
inline void expectBands(std::span<const Band> bands, std::span<const Item> items, SlotId slot,
                        OptionId option, Worn position) {
    auto calc = shownCalc();
    unsigned turn = 0;
    for (const Band& band : bands) {
        std::vector<int32_t> ids;
        for (int32_t id = 0; id <= 9; ++id)
            if (band.characters & characterBit(id))
                ids.push_back(id);
        ASSERT_FALSE(ids.empty());
        for (int32_t level : {band.first, band.last}) {
            for (int32_t o = 0; o < 8; ++o) {
                if (!(band.options & opt(o)))
                    continue;
                const int32_t id = ids[turn++ % ids.size()];
                setUp(*calc, id, level, option, o);
                SCOPED_TRACE("character " + std::to_string(id) + ", level " + std::to_string(level) +
                             ", option " + std::to_string(o));
                expectItem(*calc, items, band.name, slot, position);
            }
        }
    }
}

// One named character at one level and option.
struct Spot {
    int32_t character;
    int32_t level;
    int32_t option;
    std::string_view name;
};

inline void expectSpots(std::span<const Spot> spots, std::span<const Item> items, SlotId slot,
                        OptionId option, Worn position) {
    auto calc = shownCalc();
    for (const Spot& s : spots) {
        setUp(*calc, s.character, s.level, option, s.option);
        SCOPED_TRACE(std::string(characterName(s.character)) + ", level " + std::to_string(s.level) +
                     ", option " + std::to_string(s.option));
        expectItem(*calc, items, s.name, slot, position);
    }
}

} // namespace vsc::test
