// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/tables.h"

#include <array>

namespace vsc {

std::span<const ItemTable* const> allTables() {
    // Static, so the returned span stays valid after the call. The size must match the list: a
    // larger number would leave null pointers at the end, which iconOf would dereference.
    static const std::array<const ItemTable*, 15> kAll{
        &kArmorTable,  &kPantsTable,    &kHelmTable, &kBootsTable,  &kBeltTable,
        &kGlovesTable, &kNecklaceTable, &kRingTable, &kShieldTable, &kSwordTable,
        &kSpearTable,  &kBowTable,      &kGunTable,  &kWandTable,   &kLauncherTable};
    return kAll;
}

std::string_view iconOf(std::string_view itemName) {
    // Rows for an empty position, such as those of noShield, have an empty name too, so the search
    // is skipped for one.
    if (itemName.empty())
        return {};
    // The order of kAll, then of the rows, settles repeated names: "Silver Shield" has two rows
    // and the one for levels 195 to 234 answers.
    for (const ItemTable* table : allTables())
        for (const ItemRow& row : table->rows)
            if (row.name == itemName)
                return row.icon;
    return {};
}

} // namespace vsc
