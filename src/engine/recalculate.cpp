// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/stat_calc.h"
#include "rules/characters.h"
#include "rules/sheet_arithmetic.h"
#include "rules/wrap.h"

namespace vsc {

void StatCalc::Recalculate() {
    int32_t allocated = 0;
    // The sum goes through wrapAdd, as the subtraction below goes through wrapSub, so extreme
    // typed allocations do not hit signed overflow.
    for (Attr a : kAttrs)
        allocated = wrapAdd(allocated, number(allocField(a)));
    state_.allocatedTotal = allocated;

    const int32_t level = number(FieldId::Level);
    const int32_t pellets = number(FieldId::PowerPellets);
    writeNumber(FieldId::BonusPointsLeft, wrapSub(bonusPointsAt(level, pellets), allocated));
    // Reads back the field just written: 10 points given and 12 allocated leave -2, which sets the
    // red mark; exactly 0 does not.
    setBonusPointsRed(number(FieldId::BonusPointsLeft) < 0);

    EquipmentPass();
    ComputeBaseAttributes();
    ShowNecklaceAttributes();
    ComputeTotals();

    // Both pools are taken from the totals as the calls above leave them, so they come last.
    writeNumber(FieldId::HP, hpMpPool(number(FieldId::TotalPow)));
    writeNumber(FieldId::MP, hpMpPool(number(FieldId::TotalSpr)));
}

void StatCalc::FormShow() {
    state_.worn.fill(true);
    notify(Change::WornFlags);
    Recalculate();
}

// The id comes from the text in the Character field, so that text must be in place before the
// call.
void StatCalc::characterChange(bool keepWeaponType) {
    state_.characterId = characterIdFor(text(FieldId::Character));
    if (!keepWeaponType) {
        const CharacterInfo* c = character(state_.characterId);
        state_.weaponType = c ? c->firstWeapon : WeaponNone;
    }
    state_.worn.fill(true);
    notify(Change::Options);
    notify(Change::WornFlags);
    Recalculate();
}

} // namespace vsc
