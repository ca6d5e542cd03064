// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The planner's answer with its reasons, applied to nothing: the sheet now and the answer, each
// objective's and constraint's value (with how much the answer has to spare), the monsters newly
// one-hit per skill the goal names, the skills this character's chart has no button for, what 1,
// 10 and 100 more points in one attribute would give the first objective, and with no answer why:
// how far each constraint gets alone, which constraint stands in the way of the others, from what
// level the goal can be met and with how many more power pellets. Every figure is exact, as the
// answer is. Texts are the sheet's 8-bit strings; every view shows this one explanation.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/planner.h"

namespace vsc {

// An objective's value on the sheet now and with the answer ("kills GW", "Level").
struct PlanObjectiveValue {
    std::string term;
    std::string words; // "monsters one-hit with GW"
    int64_t now = 0;
    std::optional<int64_t> planned;
    bool operator==(const PlanObjectiveValue&) const = default;
};

// A constraint as the planner applies it ("keep" as its four), now and with the answer.
struct PlanConstraintReach {
    std::string term;      // "HP>=30000", "kill Yeti with GW", "AllocSpr>=12"
    std::string words;     // "HP at least 30,000", "one-hit Yeti with GW"
    std::string termWords; // what its value measures: "HP", "GW damage"
    int64_t now = 0;       // the term's value (for a kill, the skill's damage)
    std::optional<int64_t> planned;
    // value - N for >=, N - value for <=, the damage less the monster's hit points for a kill.
    std::optional<int64_t> margin;
    bool operator==(const PlanConstraintReach&) const = default;
};

// A skill the goal names: the monsters one-hit now and with the answer.
struct PlanKills {
    std::string skill;
    int64_t now = 0;
    std::optional<int64_t> planned;
    std::vector<std::string> newly; // in chart order: one-hit with the answer, not now
    bool operator==(const PlanKills&) const = default;
};

// The first objective's value with 1, 10 and 100 more points in one attribute, per attribute
// (Str, Spr, Dex, Pow), the rest of the sheet as it is.
struct PlanNextPoints {
    std::string term;
    std::string words;
    int64_t now = 0;
    std::array<std::array<int64_t, 3>, 4> more{};
    bool operator==(const PlanNextPoints&) const = default;
};
inline constexpr std::array<int32_t, 3> kNextPointSteps{1, 10, 100};

// One constraint alone: the best its term reaches over every candidate that settles (none: no
// candidate settles), and the bound it needs.
struct PlanAlone {
    std::string term;
    std::string words;     // the constraint's
    std::string termWords; // what it bounds: "GW damage"
    std::optional<int64_t> best;
    int64_t needs = 0;
    bool operator==(const PlanAlone&) const = default;
};

// Why no candidate meets the goal.
struct PlanUnmet {
    std::vector<PlanAlone> alone;
    std::vector<std::string> without;   // the constraints whose removal alone lets it be met
    std::optional<int32_t> fromLevel;   // the lowest level 1..600 at which it can be met
    std::optional<int64_t> morePellets; // the fewest more power pellets that let it be met
    bool operator==(const PlanUnmet&) const = default;
};

struct PlanExplanation {
    PlanAnswer::Status status = PlanAnswer::NoneMeets;
    std::string goal; // as the parser writes it
    bool minLevel = false;
    PlanCandidate candidate;           // for Found
    std::array<int32_t, 3> rings{};    // for Found: Ring1Stat .. Ring3Stat after applying it
    std::array<int32_t, 3> ringsNow{}; // the sheet's
    std::array<bool, 3> freeRings{};
    PlanFigures now{};
    std::optional<PlanFigures> planned;
    std::vector<PlanObjectiveValue> objectives;
    std::vector<PlanConstraintReach> constraints;
    std::vector<PlanKills> kills;
    std::vector<std::string> notOnChart;
    std::optional<PlanNextPoints> nextPoints; // none for min Level
    std::optional<PlanUnmet> unmet;           // for NoneMeets
    bool operator==(const PlanExplanation&) const = default;
};

// The answer for the goal on this sheet with its reasons. With too many bonus points to plan only
// the status is set. `wanted` is asked as planFor asks it (a search no longer wanted ends with
// PlanStopped).
PlanExplanation explainPlan(const SheetState& sheet, const PlanGoal& goal, const PlanWanted& wanted = {});
// The same for an answer planFor gave for this goal and sheet, so that a view that also reports
// the answer searches once.
PlanExplanation explainAnswer(const SheetState& sheet, const PlanGoal& goal, const PlanAnswer& answer,
                              const PlanWanted& wanted = {});

} // namespace vsc
