// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The planner's answer as every view shows it: the goal as read, what was found (the allocations,
// the free rings' choices, for min Level the level), every figure now and planned with its change,
// the kills of the skills the goal names with the monsters newly one-hit, each constraint's value,
// and with no answer how far each constraint gets alone. Names are the game's own; texts are the
// sheet's 8-bit strings. The window and the page lay it out and add nothing of their own.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/planner.h"

namespace vsc {

// A line of the answer's table: "AllocSpr", "Ring 1", "kills GW", "Level", ...
struct PlanReportRow {
    std::string name;
    std::string now;
    std::string planned;
    std::optional<int64_t> change; // planned less now; none for a ring's choice

    bool operator==(const PlanReportRow&) const = default;
};

// One skill the goal names (or, naming none, the one the chart has checked).
struct PlanSkillKills {
    std::string skill;                    // "GW"
    int64_t now = 0;                      // monsters one-hit now
    int64_t planned = 0;                  // and with the answer
    std::vector<std::string> newlyOneHit; // in chart order: one-hit with the answer, not now

    bool operator==(const PlanSkillKills&) const = default;
};

// A constraint's value on the sheet now and with the answer.
struct PlanConstraintValue {
    std::string term; // "HP>=30000", "kill Yeti with GW"
    int64_t now = 0;  // the term's value (for a kill, the skill's damage)
    std::optional<int64_t> planned;
    // How far the answer's value is inside the bound: value - N for >=, N - value for <=, the
    // damage less the monster's hit points for a kill; 0 holds with nothing to spare.
    std::optional<int64_t> margin;

    bool operator==(const PlanConstraintValue&) const = default;
};

// With no answer: the best a constraint's term reaches when the planner asks for it alone.
struct PlanConstraintAlone {
    std::string constraint; // "HP>=100000000"
    std::string term;       // "HP"
    int64_t best = 0;

    bool operator==(const PlanConstraintAlone&) const = default;
};

struct PlanReport {
    PlanAnswer::Status status = PlanAnswer::NoneMeets;
    std::string goal; // as the parser writes it
    bool minLevel = false;
    PlanCandidate candidate;                // for Found
    std::array<std::string, 3> ringChoices; // for Found: "Str".."Pow", empty for a ring kept
    int32_t pointsLeft = 0;                 // for Found
    std::vector<PlanReportRow> rows;        // for Found
    std::vector<PlanSkillKills> kills;      // for Found
    std::vector<PlanConstraintValue> constraints;
    std::vector<PlanConstraintAlone> alone; // for NoneMeets, but not for min Level

    bool operator==(const PlanReport&) const = default;
};

// The report of the planner's answer for the goal on this sheet. With no answer, each constraint
// is planned alone, which is a search each: `wanted` is asked before each and during it, and once it
// says no the rest are left out or the search ends with PlanStopped (the caller is about to drop the
// report).
PlanReport planReport(const SheetState& sheet, const PlanGoal& goal, const PlanAnswer& answer,
                      const std::function<bool()>& wanted = {});

// The ring choice's name: "Str", "Spr", "Dex", "Pow"; empty for any other number.
std::string_view ringChoiceName(int32_t choice);

// The sentence that says what came of the search: "Best for GOAL: Str 0, Spr 16, ...; 0 bonus
// points left.", or the planner's message when there is no answer.
std::string planSummary(const PlanReport& report);

// How far one constraint gets alone: "HP>=100000000: HP 329 at best."
std::string aloneLine(const PlanConstraintAlone& alone);

// What stands beside the table: a line per skill of the monsters newly one-hit; with no answer,
// how far each constraint gets alone. Empty for nothing to say.
std::string planAside(const PlanReport& report);

} // namespace vsc
