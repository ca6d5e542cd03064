// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the planner is asked: an objective (the most or least of a figure, of a skill's one-hit
// damage or of the monsters it kills, or the lowest level) and constraints on the same terms. One
// parser reads the goal text for every view; its errors name the term that could not be read.
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rules/sheet_fields.h"

namespace vsc {

// The skills a goal can name, each with the chart button whose caption it is ("NULL": any).
struct PlanSkill {
    std::string_view name;
    int button; // 13..16
};
inline constexpr std::array<PlanSkill, 12> kPlanSkills{{
    {"SS", 13},
    {"PP", 14},
    {"Wraith", 15},
    {"PS", 13},
    {"Rain", 14},
    {"Hatred", 15},
    {"Storm", 16},
    {"GW", 13},
    {"MV", 14},
    {"Puri", 15},
    {"GoD", 16},
    {"NULL", 13},
}};

// What a term measures: a figure of the sheet or one of the candidate's own allocations, a skill's
// one-hit damage, or how many of the fifty monsters that damage kills.
struct PlanTerm {
    enum Kind { Figure, Damage, Kills };
    Kind kind = Figure;
    FieldId figure = FieldId::BonusPointsLeft; // for Figure: one of planTargets()
    int skill = 0;                             // index into kPlanSkills, for Damage and Kills

    bool operator==(const PlanTerm&) const = default;
};

// A bound on a term, a monster to one-hit, or "keep": the four allocations at least what the sheet
// has placed when the planner starts (see plannedConstraints).
struct PlanConstraint {
    enum Kind { AtLeast, AtMost, Kill, Keep };
    Kind kind = AtLeast;
    PlanTerm term;     // for Kill: the skill's damage
    int64_t bound = 0; // for Kill: the monster's hit points
    int monster = -1;  // for Kill: index into kMonsters

    bool operator==(const PlanConstraint&) const = default;
};

// The most or least of a term, or (first only) the lowest level.
struct PlanObjective {
    enum Kind { Max, Min, MinLevel };
    Kind kind = Max;
    PlanTerm target; // not for MinLevel

    bool operator==(const PlanObjective&) const = default;
};

// Objectives in order (each settles the ties of the one before), then constraints.
struct PlanGoal {
    std::vector<PlanObjective> objectives; // one to four
    std::vector<PlanConstraint> constraints;

    bool minLevel() const {
        return !objectives.empty() && objectives.front().kind == PlanObjective::MinLevel;
    }
    bool operator==(const PlanGoal&) const = default;
};

// A goal text that cannot be read; what() names the bad term and the forms accepted.
// Where what() starts with a quoted term, `term` is that term: a view into the text parsed, so
// that a view whose text held the goal otherwise can quote it as the user wrote it.
class GoalError : public std::runtime_error {
public:
    explicit GoalError(const std::string& message, std::string_view quotedTerm = {})
        : std::runtime_error(message), term(quotedTerm) {}
    std::string_view term;
};

// The longest goal text read, and the most constraints a goal may have: a search's time grows
// with its constraints, and a goal is typed by a person.
inline constexpr size_t kMostGoalCharacters = 4096;
inline constexpr size_t kMostGoalConstraints = 64; // "keep" counts as four
inline constexpr size_t kMostGoalObjectives = 4;

// The eleven figures a planned candidate is judged by, in the order the sheet lists them.
const std::array<FieldId, 11>& planFigures();
// The figures a goal can name: BonusPointsLeft, the four allocations, then the other ten figures.
const std::array<FieldId, 15>& planTargets();
// The allocation field's attribute, for AllocStr .. AllocPow; nothing for any other field. In the
// header: the search asks it for every constraint at every allocation it looks at.
constexpr std::optional<Attr> allocTarget(FieldId id) {
    const size_t i = index(id) - index(FieldId::AllocStr); // wraps below AllocStr
    return i < kAttrs.size() ? std::optional<Attr>(Attr(i)) : std::nullopt;
}

// Reads a goal: OBJECTIVE {" then " OBJECTIVE} {"," CONSTRAINT}. Keywords and names match ignoring
// letter case, names ignoring blanks; blanks around terms and operators are ignored; a comma
// between digits followed by exactly three digits groups thousands.
PlanGoal parseGoal(std::string_view text);
// The goal written out the way parseGoal reads it.
std::string goalText(const PlanGoal& goal);
std::string termText(const PlanTerm& term);
// One constraint written as a goal writes it ("HP>=30000", "kill Yeti with GW", "keep").
std::string constraintText(const PlanConstraint& c);
// One objective as a goal writes it ("max kills GW", "min Level").
std::string objectiveText(const PlanObjective& o);

// The constraints the planner applies, "keep" standing for AllocStr>=placed[0] .. AllocPow>=placed[3]
// (the sheet's allocations read as numbers), in the goal's order.
std::vector<PlanConstraint> plannedConstraints(const PlanGoal& goal, const std::array<int32_t, 4>& placed);

// The skill with that caption in kPlanSkills, or -1.
int planSkillIndex(std::string_view caption);
// The skills a goal names (indices into kPlanSkills), each once, in the order it names them.
std::vector<int> skillsNamed(const PlanGoal& goal);

} // namespace vsc
