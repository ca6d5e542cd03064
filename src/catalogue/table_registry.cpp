#include "catalogue/tables.h"

#include <array>

namespace vsc {

std::span<const ItemTable* const> allTables() {
    static const std::array<const ItemTable*, 15> kAll{
        &kArmorTable,  &kPantsTable,    &kHelmTable, &kBootsTable,  &kBeltTable,
        &kGlovesTable, &kNecklaceTable, &kRingTable, &kShieldTable, &kSwordTable,
        &kSpearTable,  &kBowTable,      &kGunTable,  &kWandTable,   &kLauncherTable};
    return kAll;
}

} // namespace vsc
