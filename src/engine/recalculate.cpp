// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/stat_calc.h"
#include "rules/characters.h"
#include "rules/wrap.h"

namespace vsc {

namespace {
// HP from TotalPow and MP from TotalSpr: each quotient truncated on its own.
int32_t poolFrom(int32_t total) {
    const int32_t t = wrapSub(total, 10);
    return wrapAdd(wrapAdd(wrapMul(t, t) / 150, t / 15), 50);
}
} // namespace

void StatCalc::Recalculate() {
    int32_t allocated = 0;
    for (Attr a : kAttrs)
        allocated = wrapAdd(allocated, number(allocField(a)));
    state_.allocatedTotal = allocated;

    const int32_t level = number(FieldId::Level);
    const int32_t pellets = number(FieldId::PowerPellets);
    writeNumber(FieldId::BonusPointsLeft,
                wrapSub(wrapAdd(wrapAdd(wrapMul(level, 2), level / 100), wrapMul(pellets, 2)), allocated));
    setBonusPointsRed(number(FieldId::BonusPointsLeft) < 0);

    EquipmentPass();
    ComputeBaseAttributes();
    ShowNecklaceAttributes();
    ComputeTotals();

    writeNumber(FieldId::HP, poolFrom(number(FieldId::TotalPow)));
    writeNumber(FieldId::MP, poolFrom(number(FieldId::TotalSpr)));
}

void StatCalc::FormShow() {
    state_.worn.fill(true);
    notify(Change::WornFlags);
    Recalculate();
}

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
