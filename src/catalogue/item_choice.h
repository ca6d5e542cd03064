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

// The record a named row gives: its name and fixed figures, then what its formula computes from
// the sheet's previous figures.
void fillItem(sItem& record, const ItemRow& row, const FormulaInputs& in);

} // namespace vsc
