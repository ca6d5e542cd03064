// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text fields of the character page: each field's name, the control that holds it and
// the text it shows when the window opens.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace vsc {

enum class FieldId {
    Character,
    Level,
    PowerPellets,
    BonusPointsLeft,
    AllocStr,
    AllocSpr,
    AllocDex,
    AllocPow,
    BaseStr,
    BaseSpr,
    BaseDex,
    BasePow,
    NecklaceStr,
    NecklaceSpr,
    NecklaceDex,
    NecklacePow,
    TotalStr,
    TotalSpr,
    TotalDex,
    TotalPow,
    Attack,
    Defence,
    HP,
    MP,
    Weight,
    MagicAttack,
};

inline constexpr size_t kFieldCount = static_cast<size_t>(FieldId::MagicAttack) + 1;

struct FieldInfo {
    FieldId id;
    std::string_view name;    // the sheet's name, e.g. "AllocStr"
    std::string_view control; // the control that holds it, e.g. "Edit1"
    std::string_view initial; // text when the window opens
    bool displayOnly;         // shown disabled (the necklace fields)
    std::string_view label;   // what it is called in words, e.g. "Strength points"
};

const std::array<FieldInfo, kFieldCount>& fieldTable();
const FieldInfo& fieldInfo(FieldId id);
// Finds a field by its sheet name or its control name.
std::optional<FieldId> findField(std::string_view nameOrControl);

constexpr size_t index(FieldId id) { return static_cast<size_t>(id); }

// The four attributes in the sheet's column order.
enum class Attr { Str, Spr, Dex, Pow };
inline constexpr std::array<Attr, 4> kAttrs{Attr::Str, Attr::Spr, Attr::Dex, Attr::Pow};
constexpr FieldId allocField(Attr a) { return FieldId(index(FieldId::AllocStr) + size_t(a)); }
constexpr FieldId baseField(Attr a) { return FieldId(index(FieldId::BaseStr) + size_t(a)); }
constexpr FieldId necklaceField(Attr a) { return FieldId(index(FieldId::NecklaceStr) + size_t(a)); }
constexpr FieldId totalField(Attr a) { return FieldId(index(FieldId::TotalStr) + size_t(a)); }

} // namespace vsc
