// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a sheet's inputs (a character file) or a whole build (a build code), and reading them back.
#include "engine/stat_calc.h"

namespace vsc {

SheetInputs StatCalc::inputs() const {
    SheetInputs in;
    for (size_t i = 0; i < kInputFields.size(); ++i)
        in.texts[i] = text(kInputFields[i]);
    in.ringStats = state_.ringStats;
    in.weaponType = state_.weaponType;
    in.options = state_.options;
    return in;
}

void StatCalc::applyInputs(const SheetInputs& in) {
    // The box shows the name now, as a loaded text does without running its change; which
    // character it is follows from the character change below.
    if (text(FieldId::Character) != in.texts[0]) {
        state_.fields[index(FieldId::Character)] = in.texts[0];
        if (observer_)
            observer_->fieldChanged(FieldId::Character);
    }
    for (size_t i = 1; i < kInputFields.size(); ++i)
        writeText(kInputFields[i], in.texts[i]);
    // Checking a ring button that was not checked runs its handler, as a click would; the panel
    // being disabled does not stop a loaded choice. Other values leave the ring as it was.
    for (int ring = 1; ring <= 3; ++ring) {
        const int32_t stat = in.ringStats[static_cast<size_t>(ring - 1)];
        if (stat < 1 || stat > 4 || ringStat(ring) == stat)
            continue;
        setRingStat(ring, stat);
        RadioButton1Click();
    }
    state_.weaponType = in.weaponType;
    state_.options = in.options;
    notify(Change::Options);
    characterChange(true);
    Recalculate();
}

SheetBuild StatCalc::build() const { return {inputs(), state_.weaponOption, state_.boosters, state_.worn}; }

void StatCalc::applyBuild(const SheetBuild& build) {
    applyInputs(build.inputs);
    state_.worn = build.worn;
    state_.boosters = build.boosters;
    state_.weaponOption = build.weaponOption;
    notify(Change::WornFlags);
    notify(Change::Boosters);
    notify(Change::Options);
    Recalculate();
    Recalculate();
}

} // namespace vsc
