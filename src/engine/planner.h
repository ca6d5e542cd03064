// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The planner: the allocation of the bonus points (and the attribute of each free ring; for
// min Level also the level) that best meets a goal, found exactly, and applied to the sheet as one
// event. Candidates are judged on figures-only copies of the sheet, the way the sheet itself
// computes them, so applying the answer shows the figures it was chosen by.
#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/planner_goal.h"
#include "engine/planner_model.h"
#include "engine/stat_calc.h"
#include "rules/limits.h"

namespace vsc {

inline constexpr std::string_view kNoAllocation = "No allocation meets the goal";
inline constexpr std::string_view kTooManyPoints = "Too many bonus points to plan";
// The levels min Level tries.
inline constexpr int32_t kLowestPlannedLevel = 1;
inline constexpr int32_t kHighestPlannedLevel = 600;

struct PlanAnswer {
    enum Status { Found, NoneMeets, TooManyPoints };
    Status status = NoneMeets;
    PlanCandidate candidate;         // for Found
    PlanFigures figures{};           // the answer's settled figures, from its full evaluation
    int64_t objective = 0;           // the first objective's value (the level for min Level)
    std::vector<int64_t> objectives; // every objective's value, in the goal's order
    uint64_t figurePasses = 0;       // figures-only passes the search spent
};

// Asked now and then while a search runs, well under a millisecond apart: once it answers false,
// the search ends with PlanStopped. A search nobody may stop (the command line's) asks nothing.
using PlanWanted = std::function<bool()>;
class PlanStopped : public std::runtime_error {
public:
    PlanStopped() : std::runtime_error("the search was stopped") {}
};

// The best candidate for the goal on this sheet (the sheet is not changed).
PlanAnswer planFor(const SheetState& sheet, const PlanGoal& goal, const PlanWanted& wanted = {});
// The best candidate at one level alone, the level typed first when typeLevel (as min Level types
// it); "keep" is read from the sheet. TooManyPoints when the level's bonus points are above what
// is planned; NoneMeets when no candidate of the level is eligible. For min Level goals the search
// asks only whether the level has an eligible candidate.
PlanAnswer planAtLevel(const SheetState& sheet, const PlanGoal& goal, int32_t level, bool typeLevel,
                       const PlanWanted& wanted = {});

// One candidate evaluated as the sheet itself would take it, on a figures-only copy: the level
// typed (when typeLevel), the four allocations typed, the free rings' choices set, then passes
// until one changes nothing. Counts its passes into *passes when given.
CandidateOutcome evaluateCandidate(const SheetState& sheet, const PlanCandidate& c, bool typeLevel,
                                   uint64_t* passes = nullptr);

// The same steps on the sheet itself (pictures read and drawn): the answer applied. Whether the
// last pass changed nothing.
bool applyCandidate(StatCalc& calc, const PlanCandidate& c, bool typeLevel);

// The sheet's four allocations read as numbers: what "keep" keeps.
std::array<int32_t, 4> placedAllocations(const SheetState& sheet);

// The figures a plan compares, as the sheet shows them now.
PlanFigures planFiguresOf(const SheetState& sheet);

// What a candidate is judged by: its settled figures and its own four allocations.
struct PlanValues {
    PlanFigures figures{};
    std::array<int32_t, 4> alloc{};
};

// A term's value for a candidate, and whether a constraint holds for it (never asked of "keep",
// which the planner reads as the four constraints plannedConstraints gives).
int64_t termValue(const PlanTerm& term, const PlanValues& values);
bool constraintHolds(const PlanConstraint& c, const PlanValues& values);

} // namespace vsc
