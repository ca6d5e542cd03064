// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/comparison.h"

#include "rules/characters.h"
#include "rules/field_text.h"

namespace vsc {

// Builds references from sheets and subtracts one set of field texts from another. A reference
// comes from a live sheet, or from a temporary start-up sheet that takes the inputs or the build,
// is copied by pin and is then destroyed. The subtraction reads the field texts alone, so the worn
// items a reference carries play no part in it.
Differences differences(const std::array<std::string, kFieldCount>& now,
                        const std::array<std::string, kFieldCount>& then) {
    Differences d{};
    for (size_t i = 0; i < kComparedFields.size(); ++i) {
        const size_t f = index(kComparedFields[i]);
        // Both readings are widened first: 2000000000 minus -2000000000 gives 4000000000, which an
        // int32_t cannot hold.
        d[i] = int64_t(readNumber(now[f])) - int64_t(readNumber(then[f]));
    }
    return d;
}

sItem itemAt(const StatCalc& calc, Worn position) {
    if (!calc.worn(position))
        return {};
    switch (position) {
    case Worn::Ring1:
    case Worn::Ring2:
    case Worn::Ring3: {
        const int ring = position == Worn::Ring1 ? 1 : position == Worn::Ring2 ? 2 : 3;
        // The rings share one record on the sheet, so each is computed afresh by ringItem instead
        // of being read with item(). With ringsWorn at 1, ring 2 gives an empty item even while
        // its worn flag is on.
        return ring <= ringsWorn(calc.characterId()) ? calc.ringItem(ring) : sItem{};
    }
    case Worn::Armor: return calc.item(SlotId::Armor);
    case Worn::Pants: return calc.item(SlotId::Pants);
    case Worn::Boots: return calc.item(SlotId::Boots);
    case Worn::Helm: return calc.item(SlotId::Helm);
    case Worn::Necklace: return calc.item(SlotId::Necklace);
    case Worn::Belt: return calc.item(SlotId::Belt);
    case Worn::Gloves: return calc.item(SlotId::Gloves);
    case Worn::Shield: return calc.item(SlotId::Shield);
    case Worn::Weapon: return calc.item(SlotId::Weapon);
    }
    return {};
}

Reference referenceOf(const StatCalc& calc) {
    Reference r{calc.state().fields, {}};
    for (size_t w = 0; w < kWornCount; ++w)
        r.worn[w] = itemAt(calc, Worn(w));
    return r;
}

std::unique_ptr<StatCalc> startUpSheet() {
    auto calc = std::make_unique<StatCalc>(figuresOnly());
    calc->FormShow();
    return calc;
}

void Comparison::pinOpened(const SheetInputs& inputs) {
    const auto opened = startUpSheet();
    opened->applyInputs(inputs);
    pin(*opened);
}

void Comparison::pinPasted(const SheetBuild& build) {
    const auto pasted = startUpSheet();
    pasted->applyBuild(build);
    pin(*pasted);
}

std::optional<Differences> Comparison::against(const StatCalc& calc) const {
    if (!reference_)
        return std::nullopt;
    return differences(calc.state().fields, reference_->fields);
}

} // namespace vsc
