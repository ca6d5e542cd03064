// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The levelling route: from where the player stands (the pinned reference, or nothing placed at
// the first level with points) to the sheet's build, level by level, each level's new points
// placed where the objectives gain most and never a point taken back. Each level's allocation is
// the planner's answer in a box: at least the level before's, at most the sheet's, by the
// objectives in order and then the most points placed.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/comparison.h"
#include "engine/planner.h"
#include "engine/progression.h"

namespace vsc {

struct RouteLevel {
    LevelFigures row;               // the level as the progression shows it
    std::array<int32_t, 4> alloc{}; // AllocStr .. AllocPow
    std::array<int32_t, 3> rings{}; // Ring1Stat .. Ring3Stat
    std::vector<int64_t> values;    // each objective's value, in order
};

struct Route {
    enum Status {
        Found,
        OtherCharacter,
        BelowZero,
        StartAbove,
        ReferenceAbove,
        MorePointsThanLevel,
        TooManyPoints,
    };
    Status status = Found;
    int32_t fromLevel = 0;
    std::array<int32_t, 4> fromAlloc{};
    std::vector<RouteLevel> levels; // from fromLevel to the sheet's level
};

// The levels after the first folded into runs that gain points in the same attributes.
struct RouteStep {
    int32_t from = 0;
    int32_t to = 0;
    std::array<int32_t, 4> gain{}; // points gained over the run, per attribute
    bool operator==(const RouteStep&) const = default;
};

// The route to `sheet` from `reference` (or from nothing placed), by `objectives` (none of them
// min Level). The sheet is not changed.
Route routeFor(const SheetState& sheet, const std::optional<Reference>& reference,
               const std::vector<PlanObjective>& objectives, const PlanWanted& wanted = {});

// Why a goal cannot give a route its objectives ("a route has objectives only, no constraints"), in
// the words of a sentence's middle; empty when it can.
std::string_view routeObjectivesFault(const PlanGoal& goal);

// The message of a route that cannot be made; empty for Found.
std::string_view routeError(Route::Status status);

std::vector<RouteStep> routeSteps(const Route& route);

} // namespace vsc
