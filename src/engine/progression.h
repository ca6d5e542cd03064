// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a sheet develops over levels, everything else kept as it is: for each level, a copy of the
// sheet that reads and draws no picture has the level typed in and recalculates until a pass
// changes neither the compared figures nor the items worn (at most sixteen more passes). The
// sheet itself is left alone.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/comparison.h"
#include "engine/stat_calc.h"

namespace vsc {

// The positions in the order a progression lists them.
inline constexpr std::array<Worn, 12> kProgressionPositions{
    Worn::Armor,  Worn::Pants, Worn::Boots, Worn::Helm,  Worn::Necklace, Worn::Belt,
    Worn::Gloves, Worn::Ring1, Worn::Ring2, Worn::Ring3, Worn::Shield,   Worn::Weapon};
inline constexpr std::array<std::string_view, 12> kProgressionPositionNames{
    "Armor",  "Pants", "Boots", "Helm",  "Necklace", "Belt",
    "Gloves", "Ring1", "Ring2", "Ring3", "Shield",   "Weapon"};
// The most passes after the typed level before a level counts as not settled.
inline constexpr int kSettlePasses = 16;

struct LevelFigures {
    int32_t level = 0;
    std::array<int32_t, kComparedFields.size()> figures{}; // in the order of kComparedFields
    bool settled = false;
    std::array<std::string, kProgressionPositions.size()> items; // names, "" for none
};

struct GearRun {
    int32_t from = 0;
    int32_t to = 0;
    std::string item;
    bool operator==(const GearRun&) const = default;
};

// A copy of a sheet brought to a level and settled there: Level typed as the level (one change,
// raised only if the text differs), then settle(). The copy reads and draws no picture; the
// sheet itself is left alone. The progression's levels, the gear timeline's items and the
// planner's candidates all come from this one rule.
struct SettledCopy {
    std::unique_ptr<StatCalc> calc; // figures only
    bool settled = false;           // the last pass changed nothing
};
SettledCopy settledCopyAtLevel(const SheetState& sheet, int32_t level);
// Runs Recalculate on a copy until a pass leaves the compared figures and the twelve item names
// as the pass before left them, at most kSettlePasses more passes: whether the last pass changed
// nothing. Formula items follow the sheet one pass late, so a change needs a few passes to hold.
// Counts the passes it runs into *passes when given.
bool settle(StatCalc& copy, uint64_t* passes = nullptr);

// The sheet at each level from `from` to `to`, both included (from <= to).
std::vector<LevelFigures> progression(const StatCalc& calc, int32_t from, int32_t to);
// One level of it: the settled copy's figures and items.
LevelFigures levelOf(const SheetState& sheet, int32_t level);
// A sheet's figures and items as they stand, for the level it was brought to.
LevelFigures levelFiguresOf(const StatCalc& calc, int32_t level, bool settled);
// Each position's items folded into runs of consecutive levels with the same item.
std::array<std::vector<GearRun>, kProgressionPositions.size()>
gearRuns(const std::vector<LevelFigures>& levels);

} // namespace vsc
