// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/item_choice.h"

namespace vsc {

// The result points into the table's own rows, so it stays valid as long as they do.
const ItemRow* firstRow(const ItemTable& table, int32_t level, int32_t characterId, int32_t optionValue) {
    for (const ItemRow& row : table.rows)
        if (row.when.holds(level, characterId, optionValue))
            return &row;
    return nullptr;
}

// Name and all eight figures are overwritten, so the record needs no clearing first.
void fillItem(sItem& record, const ItemRow& row, const FormulaInputs& in) {
    record.Name.assign(row.name);
    record.figures() = row.figures;
    // Runs last, so that what the formula computes replaces the row's fixed figures.
    if (row.formula)
        row.formula->figures(in, record);
}

} // namespace vsc
