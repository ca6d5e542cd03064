// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/sheet_fields.h"

namespace vsc {

namespace {
using F = FieldId;
// Holds the one constant table that describes the sheet's text fields, and answers lookups in it
// by id or by text. Rows must stand in FieldId order, because fieldInfo uses the id as a row
// number, while findField searches row by row. An extra row does not compile, but a missing or
// swapped one does, and fieldInfo would then give another field's data. The opening texts fit the
// sheet's arithmetic: level 1 without pellets gives 1 x 2 + 1 / 100 + 0 = 2 bonus points.
constexpr std::array<FieldInfo, kFieldCount> kFields{{
    {F::Character, "Character", "ComboBox1", "Philar", false, "Character"},
    {F::Level, "Level", "Edit30", "1", false, "Level"},
    {F::PowerPellets, "PowerPellets", "Edit17", "0", false, "Power pellets"},
    {F::BonusPointsLeft, "BonusPointsLeft", "Edit31", "2", false, "Bonus points left"},
    {F::AllocStr, "AllocStr", "Edit1", "0", false, "Strength points"},
    {F::AllocSpr, "AllocSpr", "Edit2", "0", false, "Spirit points"},
    {F::AllocDex, "AllocDex", "Edit3", "0", false, "Dex points"},
    {F::AllocPow, "AllocPow", "Edit4", "0", false, "Power points"},
    {F::BaseStr, "BaseStr", "Edit5", "10", false, "Base Strength"},
    {F::BaseSpr, "BaseSpr", "Edit6", "10", false, "Base Spirit"},
    {F::BaseDex, "BaseDex", "Edit7", "10", false, "Base Dex"},
    {F::BasePow, "BasePow", "Edit8", "10", false, "Base Power"},
    {F::NecklaceStr, "NecklaceStr", "Edit9", "0", true, "Necklace Strength"},
    {F::NecklaceSpr, "NecklaceSpr", "Edit10", "0", true, "Necklace Spirit"},
    {F::NecklaceDex, "NecklaceDex", "Edit11", "0", true, "Necklace Dex"},
    {F::NecklacePow, "NecklacePow", "Edit12", "0", true, "Necklace Power"},
    {F::TotalStr, "TotalStr", "Edit25", "10", false, "Total Strength"},
    {F::TotalSpr, "TotalSpr", "Edit26", "10", false, "Total Spirit"},
    {F::TotalDex, "TotalDex", "Edit27", "10", false, "Total Dex"},
    {F::TotalPow, "TotalPow", "Edit28", "10", false, "Total Power"},
    {F::Attack, "Attack", "Edit32", "0", false, "Attack"},
    {F::Defence, "Defence", "Edit33", "0", false, "Defence"},
    {F::HP, "HP", "Edit13", "0", false, "HP"},
    {F::MP, "MP", "Edit14", "0", false, "MP"},
    {F::Weight, "Weight", "Edit15", "0", false, "Weight"},
    {F::MagicAttack, "MagicAttack", "Edit16", "0", false, "Magic Attack"},
}};
} // namespace

const std::array<FieldInfo, kFieldCount>& fieldTable() { return kFields; }

// The id must be one of the enumerators, since it indexes the table directly.
const FieldInfo& fieldInfo(FieldId id) { return kFields[index(id)]; }

std::optional<FieldId> findField(std::string_view nameOrControl) {
    // Letter case counts and the whole text must match: "Edit1" finds AllocStr, not NecklaceSpr's
    // "Edit10". The label is not searched.
    for (const FieldInfo& f : kFields)
        if (f.name == nameOrControl || f.control == nameOrControl)
            return f.id;
    return std::nullopt;
}

} // namespace vsc
