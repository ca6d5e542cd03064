// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole state of one sheet as a value: the fields, the state beside them, the item records,
// the paper doll with its drawings, the hint and the chart. Copying it is cheap (the paper doll's
// picture is shared between copies until one of them draws), so a copy can be evaluated on its
// own, kept to be put back later, or compared.
#include <array>
#include <cstdint>
#include <string>

#include "catalogue/item.h"
#include "chart/hit_chart.h"
#include "engine/hints.h"
#include "pictures/paper_doll.h"
#include "rules/sheet_fields.h"

namespace vsc {

struct SheetState {
    SheetState(); // every field with the text the window opens with

    std::array<std::string, kFieldCount> fields;
    int32_t characterId = 8;
    int32_t weaponType = 0;
    int32_t allocatedTotal = 0;
    int32_t weaponOption = 1;
    int32_t weaponVariantCount = 1;
    std::array<int32_t, kOptionCount> options{};
    std::array<bool, kWornCount> worn{};
    std::array<sItem, kSlotCount> items{};
    std::array<int32_t, 3> ringStats{1, 4, 4}; // 1 Str, 2 Spr, 3 Dex, 4 Pow for ring 1..3
    std::array<bool, 4> boosters{};            // Mora, Coura, Dex, Adren
    bool bonusPointsRed = false;
    std::array<bool, 3> ringPanels{true, true, true};
    PaperDoll doll;
    HintState hint;
    HitChartState chart;

    bool operator==(const SheetState&) const = default;
};

// What a character file keeps of a sheet: the inputs the player chose, never what a pass derives.
inline constexpr std::array<FieldId, 7> kInputFields{
    FieldId::Character, FieldId::Level,    FieldId::PowerPellets, FieldId::AllocStr,
    FieldId::AllocSpr,  FieldId::AllocDex, FieldId::AllocPow};

struct SheetInputs {
    std::array<std::string, 7> texts;   // of kInputFields, as the controls hold them
    std::array<int32_t, 3> ringStats{}; // 1 Str, 2 Spr, 3 Dex, 4 Pow
    int32_t weaponType = 0;
    std::array<int32_t, kOptionCount> options{}; // by OptionId

    bool operator==(const SheetInputs&) const = default;
};

// What a build code keeps: the inputs, and what a file leaves out but a build needs.
struct SheetBuild {
    SheetInputs inputs;
    int32_t weaponOption = 1;
    std::array<bool, 4> boosters{};      // Mora, Coura, Dex, Adren
    std::array<bool, kWornCount> worn{}; // by Worn

    bool operator==(const SheetBuild&) const = default;
};

} // namespace vsc
