// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Comparing the sheet with a reference: a frozen copy of another sheet's fields. The difference
// of each figure is the sheet's reading of its own field minus its reading of the reference's,
// without wrap-around (it can pass 32 bits).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/stat_calc.h"

namespace vsc {

// The eleven figures compared, in this order.
inline constexpr std::array<FieldId, 11> kComparedFields{
    FieldId::BonusPointsLeft, FieldId::TotalStr, FieldId::TotalSpr, FieldId::TotalDex, FieldId::TotalPow,
    FieldId::Attack,          FieldId::Defence,  FieldId::HP,       FieldId::MP,       FieldId::Weight,
    FieldId::MagicAttack};

using Differences = std::array<int64_t, kComparedFields.size()>;

struct Reference {
    std::array<std::string, kFieldCount> fields; // every field's text, as the sheet held it
    std::array<sItem, kWornCount> worn;          // the item in each position (see itemAt)
};

// The item a position shows: its record, or for a ring what the ring routine gives that ring;
// nothing for a position taken off or a ring the character does not wear.
sItem itemAt(const StatCalc& calc, Worn position);
Reference referenceOf(const StatCalc& calc);

// Each compared figure of `now` minus the same of `then`.
Differences differences(const std::array<std::string, kFieldCount>& now,
                        const std::array<std::string, kFieldCount>& then);

class Comparison {
public:
    const std::optional<Reference>& reference() const { return reference_; }
    // The sheet as it stands becomes the reference; later edits do not reach it.
    void pin(const StatCalc& calc) { reference_ = referenceOf(calc); }
    // The sheet that opening these inputs (or pasting this build) makes from the start-up sheet,
    // computed without reading or drawing a picture.
    void pinOpened(const SheetInputs& inputs);
    void pinPasted(const SheetBuild& build);
    void clear() { reference_.reset(); }
    // What the sheet has more (or less) than the reference; nothing without a reference.
    std::optional<Differences> against(const StatCalc& calc) const;

private:
    std::optional<Reference> reference_;
};

// A start-up sheet, shown, on the figures-only source: the ground that opened files and pasted
// builds are computed on.
std::unique_ptr<StatCalc> startUpSheet();

} // namespace vsc
