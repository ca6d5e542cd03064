#include "rules/sheet_fields.h"

namespace vsc {

namespace {
using F = FieldId;
constexpr std::array<FieldInfo, kFieldCount> kFields{{
    {F::Character, "Character", "ComboBox1", "Philar", false},
    {F::Level, "Level", "Edit30", "1", false},
    {F::PowerPellets, "PowerPellets", "Edit17", "0", false},
    {F::BonusPointsLeft, "BonusPointsLeft", "Edit31", "2", false},
    {F::AllocStr, "AllocStr", "Edit1", "0", false},
    {F::AllocSpr, "AllocSpr", "Edit2", "0", false},
    {F::AllocDex, "AllocDex", "Edit3", "0", false},
    {F::AllocPow, "AllocPow", "Edit4", "0", false},
    {F::BaseStr, "BaseStr", "Edit5", "10", false},
    {F::BaseSpr, "BaseSpr", "Edit6", "10", false},
    {F::BaseDex, "BaseDex", "Edit7", "10", false},
    {F::BasePow, "BasePow", "Edit8", "10", false},
    {F::NecklaceStr, "NecklaceStr", "Edit9", "0", true},
    {F::NecklaceSpr, "NecklaceSpr", "Edit10", "0", true},
    {F::NecklaceDex, "NecklaceDex", "Edit11", "0", true},
    {F::NecklacePow, "NecklacePow", "Edit12", "0", true},
    {F::TotalStr, "TotalStr", "Edit25", "10", false},
    {F::TotalSpr, "TotalSpr", "Edit26", "10", false},
    {F::TotalDex, "TotalDex", "Edit27", "10", false},
    {F::TotalPow, "TotalPow", "Edit28", "10", false},
    {F::Attack, "Attack", "Edit32", "0", false},
    {F::Defence, "Defence", "Edit33", "0", false},
    {F::HP, "HP", "Edit13", "0", false},
    {F::MP, "MP", "Edit14", "0", false},
    {F::Weight, "Weight", "Edit15", "0", false},
    {F::MagicAttack, "MagicAttack", "Edit16", "0", false},
}};
} // namespace

const std::array<FieldInfo, kFieldCount>& fieldTable() { return kFields; }

const FieldInfo& fieldInfo(FieldId id) { return kFields[index(id)]; }

std::optional<FieldId> findField(std::string_view nameOrControl) {
    for (const FieldInfo& f : kFields)
        if (f.name == nameOrControl || f.control == nameOrControl)
            return f.id;
    return std::nullopt;
}

} // namespace vsc
