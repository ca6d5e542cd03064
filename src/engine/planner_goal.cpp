// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/planner_goal.h"

#include <algorithm>
#include <charconv>

#include "chart/monsters.h"
#include "engine/comparison.h"
#include "rules/joined.h"

namespace vsc {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trimmed(std::string_view s) {
    const size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// A keyword followed by at least one blank: the rest, trimmed; nothing when it does not start so.
std::optional<std::string_view> after(std::string_view s, std::string_view keyword) {
    if (!s.starts_with(keyword) || s.size() == keyword.size() ||
        kBlanks.find(s[keyword.size()]) == std::string_view::npos)
        return std::nullopt;
    return trimmed(s.substr(keyword.size()));
}

[[noreturn]] void bad(const std::string& message) { throw GoalError(message); }

// A message about one term of the goal, which it quotes first.
[[noreturn]] void badTerm(std::string_view term, const std::string& rest) {
    throw GoalError("'" + std::string(term) + "'" + rest, term);
}

int skillIndex(std::string_view name) {
    for (size_t i = 0; i < kPlanSkills.size(); ++i)
        if (kPlanSkills[i].name == name)
            return static_cast<int>(i);
    badTerm(name, " is not a skill (expected one of " +
                      joined(kPlanSkills, [](const PlanSkill& s) { return s.name; }) + ")");
}

std::string figureList() {
    return joined(planFigures(), [](FieldId id) { return fieldInfo(id).name; });
}

PlanTerm term(std::string_view text) {
    if (const auto skill = after(text, "damage"))
        return {PlanTerm::Damage, FieldId::BonusPointsLeft, skillIndex(*skill)};
    if (const auto skill = after(text, "kills"))
        return {PlanTerm::Kills, FieldId::BonusPointsLeft, skillIndex(*skill)};
    for (FieldId id : planFigures())
        if (fieldInfo(id).name == text)
            return {PlanTerm::Figure, id, 0};
    badTerm(text, " is not a figure, damage SKILL or kills SKILL (figures: " + figureList() + ")");
}

int64_t wholeNumber(std::string_view text) {
    const std::string_view digits = text.starts_with('+') ? text.substr(1) : text;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || digits.starts_with('-') != text.starts_with('-') || error != std::errc() ||
        end != digits.data() + digits.size())
        badTerm(text, " is not a whole number (64-bit)");
    return value;
}

PlanConstraint constraint(std::string_view text) {
    if (const auto rest = after(text, "kill")) {
        // The monster's name may hold blanks, never the word "with" standing alone.
        const size_t with = rest->rfind("with");
        const bool found = with != std::string_view::npos && with > 0 &&
                           kBlanks.find((*rest)[with - 1]) != std::string_view::npos;
        const auto skill = found ? after(rest->substr(with), "with") : std::nullopt;
        if (!skill)
            badTerm(text, " is not a constraint (expected kill MONSTER with SKILL)");
        const std::string_view monster = trimmed(rest->substr(0, with));
        for (size_t m = 0; m < kMonsters.size(); ++m)
            if (kMonsters[m].name == monster)
                return {PlanConstraint::Kill,
                        {PlanTerm::Damage, FieldId::BonusPointsLeft, skillIndex(*skill)},
                        kMonsters[m].hitPoints,
                        static_cast<int>(m)};
        badTerm(monster, " is not a monster of the chart (names as the chart writes them, such as Yeti or "
                         "Spy (2))");
    }
    for (const auto& [op, kind] : {std::pair{std::string_view(">="), PlanConstraint::AtLeast},
                                   std::pair{std::string_view("<="), PlanConstraint::AtMost}}) {
        const size_t at = text.find(op);
        if (at != std::string_view::npos)
            return {kind, term(trimmed(text.substr(0, at))), wholeNumber(trimmed(text.substr(at + 2))), -1};
    }
    badTerm(text, " is not a constraint (expected TARGET>=N, TARGET<=N or kill MONSTER with SKILL)");
}

} // namespace

const std::array<FieldId, 11>& planFigures() { return kComparedFields; }

PlanGoal parseGoal(std::string_view text) {
    if (text.size() > kMostGoalCharacters)
        bad("a goal of more than 4,096 characters");
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        parts.push_back(
            trimmed(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start)));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    if (parts.size() - 1 > kMostGoalConstraints)
        bad("a goal with more than 64 constraints");
    PlanGoal goal;
    const std::string_view objective = parts.front();
    if (objective.empty())
        bad("no objective (expected max TARGET, min TARGET or min Level first)");
    if (const auto target = after(objective, "max")) {
        goal.objective = PlanGoal::Max;
        goal.target = term(*target);
    } else if (const auto lower = after(objective, "min")) {
        if (*lower == "Level") {
            goal.objective = PlanGoal::MinLevel;
        } else {
            goal.objective = PlanGoal::Min;
            goal.target = term(*lower);
        }
    } else {
        badTerm(objective, " is not an objective (expected max TARGET, min TARGET or min Level)");
    }
    for (size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].empty())
            bad("an empty constraint after a comma");
        goal.constraints.push_back(constraint(parts[i]));
    }
    return goal;
}

std::string termText(const PlanTerm& t) {
    switch (t.kind) {
    case PlanTerm::Figure: return std::string(fieldInfo(t.figure).name);
    case PlanTerm::Damage: return "damage " + std::string(kPlanSkills[size_t(t.skill)].name);
    case PlanTerm::Kills: return "kills " + std::string(kPlanSkills[size_t(t.skill)].name);
    }
    return {};
}

std::string goalText(const PlanGoal& goal) {
    std::string out = goal.objective == PlanGoal::MinLevel ? "min Level"
                      : goal.objective == PlanGoal::Max    ? "max " + termText(goal.target)
                                                           : "min " + termText(goal.target);
    for (const PlanConstraint& c : goal.constraints) {
        out += ", ";
        if (c.kind == PlanConstraint::Kill)
            out += "kill " + std::string(kMonsters[size_t(c.monster)].name) + " with " +
                   std::string(kPlanSkills[size_t(c.term.skill)].name);
        else
            out += termText(c.term) + (c.kind == PlanConstraint::AtLeast ? ">=" : "<=") +
                   std::to_string(c.bound);
    }
    return out;
}

std::string constraintText(const PlanConstraint& c) {
    PlanGoal alone;
    alone.objective = PlanGoal::MinLevel;
    alone.constraints = {c};
    const std::string written = goalText(alone);
    return written.substr(written.find(',') + 2);
}

int planSkillIndex(std::string_view caption) {
    for (size_t i = 0; i < kPlanSkills.size(); ++i)
        if (kPlanSkills[i].name == caption)
            return int(i);
    return -1;
}

std::vector<int> skillsNamed(const PlanGoal& goal) {
    std::vector<int> skills;
    const auto note = [&skills](const PlanTerm& t) {
        if (t.kind != PlanTerm::Figure && std::find(skills.begin(), skills.end(), t.skill) == skills.end())
            skills.push_back(t.skill);
    };
    if (goal.objective != PlanGoal::MinLevel)
        note(goal.target);
    for (const PlanConstraint& c : goal.constraints)
        note(c.term);
    return skills;
}

} // namespace vsc
