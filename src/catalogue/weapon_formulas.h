// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The formula weapons of the top bands: their figures come from the totals the sheet showed
// when the table ran, not from fixed numbers.
#include "catalogue/item_table.h"

namespace vsc {

// Swords and spears: Attack = Level × TotalStr / 50 or / 55, Defence = Defence / 5.
void chrysaorFigures(const FormulaInputs& in, sItem& item);
void spadonaFigures(const FormulaInputs& in, sItem& item);
void impalerFigures(const FormulaInputs& in, sItem& item);
void ransieurFigures(const FormulaInputs& in, sItem& item);

// Bows: Attack = Level × TotalDex / 60 (or / 50) − Level × TotalDex / 85.
void prismaticBowFigures(const FormulaInputs& in, sItem& item);
void typhinicBowFigures(const FormulaInputs& in, sItem& item);

// Guns: Attack = Level × TotalStr / 55 or / 50.
void azothFigures(const FormulaInputs& in, sItem& item);
void calabolgFigures(const FormulaInputs& in, sItem& item);

// Wands: MagicAttack = four fifths of Level × TotalSpr / 50 (or / 55), truncated.
void wandOfSacrificeFigures(const FormulaInputs& in, sItem& item);
void randiourFigures(const FormulaInputs& in, sItem& item);

// The rows' descriptors: each formula with what its figures read.
inline constexpr FormulaReads kBladeReads{.attack = ReadsStr, .defence = ReadsDefence};
inline constexpr ItemFormula kChrysaorFormula{chrysaorFigures, kBladeReads};
inline constexpr ItemFormula kSpadonaFormula{spadonaFigures, kBladeReads};
inline constexpr ItemFormula kImpalerFormula{impalerFigures, kBladeReads};
inline constexpr ItemFormula kRansieurFormula{ransieurFigures, kBladeReads};
inline constexpr ItemFormula kPrismaticBowFormula{prismaticBowFigures, {.attack = ReadsDex}};
inline constexpr ItemFormula kTyphinicBowFormula{typhinicBowFigures, {.attack = ReadsDex}};
inline constexpr ItemFormula kAzothFormula{azothFigures, {.attack = ReadsStr}};
inline constexpr ItemFormula kCalabolgFormula{calabolgFigures, {.attack = ReadsStr}};
inline constexpr ItemFormula kWandOfSacrificeFormula{wandOfSacrificeFigures, {.magicAttack = ReadsSpr}};
inline constexpr ItemFormula kRandiourFormula{randiourFigures, {.magicAttack = ReadsSpr}};

} // namespace vsc
