// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Choosing a table's item: the first row whose condition holds, and the record that row gives.
#include <cstdint>

#include "catalogue/item_table.h"

namespace vsc {

// The first row of the table that holds for this level, character and option; nullptr when
// none does.
[[nodiscard]] const ItemRow* firstRow(const ItemTable& table, int32_t level, int32_t characterId,
                                      int32_t optionValue);

// Whether the table gives anything at this level (the lowest level of the armour and jewellery).
constexpr bool reaches(const ItemTable& table, int32_t level) {
    return table.lowestLevel == kNoBound || level >= table.lowestLevel;
}

// The row a table's walk fills its record from: the first row that holds, when the table
// reaches the level and the row names an item; nullptr where the record stays empty.
inline const ItemRow* takenRow(const ItemTable& table, int32_t level, int32_t characterId,
                               int32_t optionValue) {
    if (!reaches(table, level))
        return nullptr;
    const ItemRow* row = firstRow(table, level, characterId, optionValue);
    return row && !row->name.empty() ? row : nullptr;
}

// The record a named row gives: its name and fixed figures, then what its formula computes from
// the sheet's previous figures.
void fillItem(sItem& record, const ItemRow& row, const FormulaInputs& in);

} // namespace vsc
