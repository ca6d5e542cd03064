// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plan_report.h"

#include <algorithm>

#include "chart/hit_chart.h"
#include "chart/monsters.h"
#include "engine/comparison.h"
#include "rules/field_text.h"
#include "rules/joined.h"

namespace vsc {

namespace {

// The order must match the candidate's alloc array and kAttributeNames, since all three are read
// with the same index.
constexpr std::array<FieldId, 4> kAllocations{FieldId::AllocStr, FieldId::AllocSpr, FieldId::AllocDex,
                                              FieldId::AllocPow};
// The attributes as the summary names the allocations and the ring choices (1 to 4) in turn.
constexpr std::array<std::string_view, 4> kAttributeNames{"Str", "Spr", "Dex", "Pow"};

// A negative result means the value misses the bound: 90 against at least 100 gives -10, and 90
// against at most 100 gives 10.
int64_t marginOf(const PlanConstraint& c, int64_t value) {
    return c.kind == PlanConstraint::AtMost ? c.bound - value : value - c.bound;
}

// Kills: of the skills the goal names, or else of the one the chart has checked.
std::vector<int> killedSkills(const SheetState& sheet, const PlanGoal& goal) {
    // The checked skill is used only when the goal names none. If its caption is no planner skill
    // the index is negative, and the list stays empty, so the report has no kills.
    std::vector<int> skills = skillsNamed(goal);
    if (skills.empty())
        if (const int s = planSkillIndex(checkedCaption(sheet.chart)); s >= 0)
            skills.push_back(s);
    return skills;
}

// Call this only for a found answer, since it reads the candidate and its figures unconditionally.
// The order of the row calls is the order of the table: level, allocations, rings, figures, kills.
void addFound(PlanReport& report, const SheetState& sheet, const PlanGoal& goal, const PlanAnswer& answer) {
    const PlanCandidate& c = answer.candidate;
    const PlanFigures now = planFiguresOf(sheet);
    const PlanFigures& planned = answer.figures;
    report.candidate = c;
    report.pointsLeft = planned[FigBonusPointsLeft];
    // A kept ring has choice 0, for which ringChoiceName gives an empty text. planSummary relies
    // on that to leave the ring out.
    for (size_t r = 0; r < c.rings.size(); ++r)
        report.ringChoices[r] = std::string(ringChoiceName(c.rings[r]));

    const auto row = [&report](std::string name, std::string before, std::string after,
                               std::optional<int64_t> change) {
        report.rows.push_back({std::move(name), std::move(before), std::move(after), change});
    };
    if (report.minLevel) {
        const int32_t level = readNumber(sheet.fields[index(FieldId::Level)]);
        // Widening to 64 bits before subtracting keeps the change from overflowing when the level
        // on the sheet is extreme. The allocation and figure rows below do the same.
        row("Level", std::to_string(level), std::to_string(c.level), int64_t(c.level) - level);
    }
    for (size_t a = 0; a < kAllocations.size(); ++a) {
        // The row shows the field's text just as the sheet has it, while the change is taken from
        // the number read out of that text.
        const std::string& was = sheet.fields[index(kAllocations[a])];
        row(std::string(fieldInfo(kAllocations[a]).name), was, std::to_string(c.alloc[a]),
            int64_t(c.alloc[a]) - readNumber(was));
    }
    // Only rings the answer chose get a row. The sheet's stat is clamped to 0..4 first, so -1
    // shows as an empty name and 9 as Pow. A choice is not a quantity, so the row has no change.
    for (size_t r = 0; r < c.rings.size(); ++r)
        if (c.rings[r] != 0)
            row("Ring " + std::to_string(r + 1),
                std::string(ringChoiceName(std::clamp(sheet.ringStats[r], 0, 4))), report.ringChoices[r],
                std::nullopt);
    for (size_t i = 0; i < kComparedFields.size(); ++i)
        row(std::string(fieldInfo(kComparedFields[i]).name), std::to_string(now[i]),
            std::to_string(planned[i]), int64_t(planned[i]) - now[i]);

    for (int s : killedSkills(sheet, goal)) {
        const PlanTerm kills{PlanTerm::Kills, FieldId::BonusPointsLeft, s};
        const PlanTerm damage{PlanTerm::Damage, FieldId::BonusPointsLeft, s};
        PlanSkillKills k;
        k.skill = std::string(kPlanSkills[size_t(s)].name);
        k.now = termValue(kills, {now, {}});
        k.planned = termValue(kills, {planned, {}});
        row("kills " + k.skill, std::to_string(k.now), std::to_string(k.planned), k.planned - k.now);
        // The kill counts alone would not say which monsters were gained, so damage before and
        // after is compared with each monster's hit points. Going from 700 to 900 lists a monster
        // of 900 but not one of 700, which was one-hit already.
        const int64_t hitBefore = termValue(damage, {now, {}}), hitAfter = termValue(damage, {planned, {}});
        for (const Monster& m : kMonsters)
            if (hitAfter >= m.hitPoints && hitBefore < m.hitPoints)
                k.newlyOneHit.emplace_back(m.name);
        report.kills.push_back(std::move(k));
    }
}

} // namespace

// Choices run from 1 while the names run from 0, so 3 gives Dex. The view refers to constant text
// and stays valid after the call.
std::string_view ringChoiceName(int32_t choice) {
    return choice >= 1 && choice <= 4 ? kAttributeNames[size_t(choice - 1)] : std::string_view();
}

// The constraints' present values are filled in whatever the status. Planned values and margins
// need a found answer, and the alone list needs NoneMeets.
PlanReport planReport(const SheetState& sheet, const PlanGoal& goal, const PlanAnswer& answer,
                      const std::function<bool()>& wanted) {
    PlanReport report;
    report.status = answer.status;
    report.goal = goalText(goal);
    report.minLevel = goal.minLevel();
    if (answer.status == PlanAnswer::Found)
        addFound(report, sheet, goal, answer);

    const PlanValues now{planFiguresOf(sheet), placedAllocations(sheet)};
    const std::vector<PlanConstraint> constraints = plannedConstraints(goal, now.alloc);
    for (const PlanConstraint& c : constraints) {
        PlanConstraintValue value{constraintText(c), termValue(c.term, now), std::nullopt, std::nullopt};
        if (answer.status == PlanAnswer::Found) {
            value.planned = termValue(c.term, {answer.figures, answer.candidate.alloc});
            value.margin = marginOf(c, *value.planned);
        }
        report.constraints.push_back(std::move(value));
    }

    // With no answer: how far each constraint alone gets, so the player sees which one is out of
    // reach. (For the lowest level, that would be a search of every level again.)
    if (answer.status == PlanAnswer::NoneMeets && !report.minLevel)
        for (const PlanConstraint& c : constraints) {
            // An empty `wanted` means the search is never called off. Stopping here returns the
            // report with the constraints handled so far, whereas PlanStopped thrown inside
            // planFor leaves this function without a report.
            if (wanted && !wanted())
                break;
            PlanGoal alone;
            // The goal has no constraints, so its answer is the term's own limit: the least value
            // for an at-most bound, the greatest for the others. If even that misses the bound,
            // the constraint cannot be met by itself.
            alone.objectives = {
                {c.kind == PlanConstraint::AtMost ? PlanObjective::Min : PlanObjective::Max, c.term}};
            const PlanAnswer best = planFor(sheet, alone, wanted);
            if (best.status == PlanAnswer::Found)
                report.alone.push_back({constraintText(c), termText(c.term), best.objective});
        }
    return report;
}

// Only a found answer goes past the switch; the other statuses return fixed messages, as their
// reports hold no candidate to describe.
std::string planSummary(const PlanReport& report) {
    switch (report.status) {
    case PlanAnswer::TooManyPoints: return std::string(kTooManyPoints);
    case PlanAnswer::NoneMeets: return std::string(kNoAllocation);
    case PlanAnswer::Found: break;
    }
    const PlanCandidate& c = report.candidate;
    std::vector<std::string> parts;
    if (report.minLevel)
        parts.push_back("Level " + std::to_string(c.level));
    for (size_t a = 0; a < kAttributeNames.size(); ++a)
        parts.push_back(std::string(kAttributeNames[a]) + " " + std::to_string(c.alloc[a]));
    for (size_t r = 0; r < report.ringChoices.size(); ++r)
        if (!report.ringChoices[r].empty())
            parts.push_back("Ring " + std::to_string(r + 1) + " " + report.ringChoices[r]);
    // Only exactly 1 takes the singular: 0 gives "0 bonus points left." and 1 gives "1 bonus point
    // left."
    return "Best for " + report.goal + ": " + joined(parts) + "; " + std::to_string(report.pointsLeft) +
           " bonus point" + (report.pointsLeft == 1 ? "" : "s") + " left.";
}

std::string aloneLine(const PlanConstraintAlone& a) {
    return a.constraint + ": " + a.term + " " + std::to_string(a.best) + " at best.";
}

std::string planAside(const PlanReport& report) {
    std::vector<std::string> lines;
    if (report.status == PlanAnswer::Found) {
        for (const PlanSkillKills& k : report.kills)
            lines.push_back(k.newlyOneHit.empty()
                                ? k.skill + " one-hits no monster it did not before."
                                : "Newly one-hit with " + k.skill + ": " + joined(k.newlyOneHit) + ".");
        return joined(lines, std::identity{}, "\n");
    }
    // Returning here avoids a heading with nothing under it, as happens for a min Level goal or
    // when there were too many points to plan.
    if (report.alone.empty())
        return {};
    lines.push_back("Each constraint alone:");
    for (const PlanConstraintAlone& a : report.alone)
        lines.push_back(aloneLine(a));
    return joined(lines, std::identity{}, "\n");
}

} // namespace vsc
