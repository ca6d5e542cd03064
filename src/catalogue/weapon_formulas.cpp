// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/weapon_formulas.h"

#include "rules/wrap.h"

namespace vsc {

namespace {
// Level × X with the product wrapping around in 32 bits, then divided and truncated.
int32_t scaled(int32_t level, int32_t x, int32_t divisor) { return wrapDiv(wrapMul(level, x), divisor); }

// A fifth of the Defence shown, truncated toward zero (the same as D × 0.2 truncated).
int32_t fifth(int32_t defence) { return defence / 5; }

// q × 0.8 truncated toward zero, exactly: 4q / 5 in 64 bits always fits back into 32.
int32_t fourFifths(int32_t q) { return static_cast<int32_t>(int64_t{q} * 4 / 5); }
} // namespace

void chrysaorFigures(const FormulaInputs& in, sItem& item) {
    item.Attack = scaled(in.level, in.totalStr, 50);
    item.Defence = fifth(in.defence);
}

void spadonaFigures(const FormulaInputs& in, sItem& item) {
    item.Attack = scaled(in.level, in.totalStr, 55);
    item.Defence = fifth(in.defence);
}

void impalerFigures(const FormulaInputs& in, sItem& item) {
    item.Attack = scaled(in.level, in.totalStr, 55);
    item.Defence = fifth(in.defence);
}

void ransieurFigures(const FormulaInputs& in, sItem& item) {
    item.Attack = scaled(in.level, in.totalStr, 50);
    item.Defence = fifth(in.defence);
}

void prismaticBowFigures(const FormulaInputs& in, sItem& item) {
    item.Attack = wrapSub(scaled(in.level, in.totalDex, 60), scaled(in.level, in.totalDex, 85));
}

void typhinicBowFigures(const FormulaInputs& in, sItem& item) {
    item.Attack = wrapSub(scaled(in.level, in.totalDex, 50), scaled(in.level, in.totalDex, 85));
}

void azothFigures(const FormulaInputs& in, sItem& item) { item.Attack = scaled(in.level, in.totalStr, 55); }

void calabolgFigures(const FormulaInputs& in, sItem& item) {
    item.Attack = scaled(in.level, in.totalStr, 50);
}

void wandOfSacrificeFigures(const FormulaInputs& in, sItem& item) {
    item.MagicAttack = fourFifths(scaled(in.level, in.totalSpr, 50));
}

void randiourFigures(const FormulaInputs& in, sItem& item) {
    item.MagicAttack = fourFifths(scaled(in.level, in.totalSpr, 55));
}

} // namespace vsc
