// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plan_reasons.h"

#include <algorithm>

#include "chart/monsters.h"
#include "chart/skills.h"
#include "engine/comparison.h"
#include "engine/plan_unmet.h"
#include "engine/plan_words.h"
#include "engine/progression.h"
#include "pictures/pictures.h"
#include "rules/field_text.h"
#include "rules/wrap.h"

namespace vsc {

namespace {

int32_t shownLevel(const SheetState& sheet) { return readNumber(sheet.fields[index(FieldId::Level)]); }

// The sheet as it stands, after the same settling as a candidate's.
PlanFigures settledFigures(const SheetState& sheet) {
    // The figures are worked out on a copy: it is restored from the sheet, settled, and only then
    // read, so the caller's sheet is never changed. Reading before settle would give figures not
    // comparable with a candidate's.
    StatCalc copy(figuresOnly());
    copy.restore(sheet);
    settle(copy);
    PlanFigures figures{};
    for (size_t i = 0; i < kComparedFields.size(); ++i)
        figures[i] = copy.number(kComparedFields[i]);
    return figures;
}

// Zero or more means the bound holds. With a bound of 30000 and a value of 30250, an at-least
// constraint has a margin of 250 and an at-most one -250.
int64_t marginOf(const PlanConstraint& c, int64_t value) {
    return c.kind == PlanConstraint::AtMost ? c.bound - value : value - c.bound;
}

std::string objectiveTerm(const PlanObjective& o) {
    return o.kind == PlanObjective::MinLevel ? "Level" : termText(o.target);
}
std::string objectiveWords(const PlanObjective& o) {
    return o.kind == PlanObjective::MinLevel ? "Level" : termWords(o.target);
}

int64_t objectiveValue(const PlanObjective& o, int32_t level, const PlanValues& values) {
    return o.kind == PlanObjective::MinLevel ? level : termValue(o.target, values);
}

// The skills the goal names that the character's chart shows no button for (never the plain hit).
std::vector<std::string> missingFromChart(const SheetState& sheet, const PlanGoal& goal) {
    std::vector<std::string> missing;
    const SkillCaptions& chart = skillCaptionsFor(sheet.characterId);
    for (int s : skillsNamed(goal)) {
        const std::string_view name = kPlanSkills[size_t(s)].name;
        // Starting out true for kNullSkill keeps the plain hit off the list whatever the chart's
        // captions are. For other skills a matching caption counts only where its button is
        // visible.
        bool shown = name == kNullSkill;
        for (size_t b = 0; b < chart.captions.size(); ++b)
            shown = shown || (chart.visible[b] && chart.captions[b] == name);
        if (!shown)
            missing.emplace_back(name);
    }
    return missing;
}

PlanNextPoints nextPointsFor(const SheetState& sheet, const PlanTerm& target, const PlanValues& now) {
    PlanNextPoints next;
    next.term = termText(target);
    next.words = termWords(target);
    next.now = termValue(target, now);
    for (Attr a : kAttrs)
        for (size_t k = 0; k < kNextPointSteps.size(); ++k) {
            // The empty ring choices are zeros, which keep each ring as it is, so only the
            // allocation differs from the sheet.
            PlanCandidate c{shownLevel(sheet), now.alloc, {}};
            // Each step adds to the present allocation, not to the step before: from 12 points the
            // three tries are 13, 22 and 112.
            c.alloc[size_t(a)] = wrapAdd(now.alloc[size_t(a)], kNextPointSteps[k]);
            const CandidateOutcome out = evaluateCandidate(sheet, c, false);
            next.more[size_t(a)][k] = termValue(target, {out.figures, c.alloc});
        }
    return next;
}

} // namespace

PlanExplanation explainPlan(const SheetState& sheet, const PlanGoal& goal, const PlanWanted& wanted) {
    return explainAnswer(sheet, goal, planFor(sheet, goal, wanted), wanted);
}

// The answer must belong to this same sheet and goal, as nothing here checks it. Values are
// measured by termValue twice, on `now` and on `planned`; without a found answer the planned
// values and margins stay empty.
PlanExplanation explainAnswer(const SheetState& sheet, const PlanGoal& goal, const PlanAnswer& answer,
                              const PlanWanted& wanted) {
    PlanExplanation out;
    out.status = answer.status;
    if (answer.status == PlanAnswer::TooManyPoints)
        return out;
    out.goal = goalText(goal);
    out.minLevel = goal.minLevel();
    const bool found = answer.status == PlanAnswer::Found;

    const PlanValues now{settledFigures(sheet), placedAllocations(sheet)};
    out.now = now.figures;
    out.ringsNow = sheet.ringStats;
    PlanValues planned;
    if (found) {
        out.candidate = answer.candidate;
        out.planned = answer.figures;
        planned = {answer.figures, answer.candidate.alloc};
        StatCalc copy(figuresOnly());
        copy.restore(sheet);
        // The ring stats are read back after the candidate is applied to a copy, because a choice
        // of 0 in the candidate says only that a ring is kept, not what it holds.
        applyCandidate(copy, answer.candidate, out.minLevel);
        out.rings = copy.state().ringStats;
        for (size_t r = 0; r < out.freeRings.size(); ++r)
            out.freeRings[r] = answer.candidate.rings[r] != 0;
    } else {
        // Without a candidate the free rings come from the model, which numbers them from 1: ring
        // 3 sets element 2.
        const PlanModel model(sheet, shownLevel(sheet), false);
        for (int32_t r : model.freeRings())
            out.freeRings[size_t(r - 1)] = true;
    }

    for (const PlanObjective& o : goal.objectives) {
        PlanObjectiveValue v{objectiveTerm(o), objectiveWords(o), objectiveValue(o, shownLevel(sheet), now),
                             std::nullopt};
        if (found)
            v.planned = objectiveValue(o, answer.candidate.level, planned);
        out.objectives.push_back(std::move(v));
    }

    // This expanded list is used for the values below and again for the unmet reasons, so both
    // speak of the same constraints.
    const std::vector<PlanConstraint> constraints = plannedConstraints(goal, now.alloc);
    for (const PlanConstraint& c : constraints) {
        PlanConstraintReach v{constraintText(c),      constraintWords(c), termWords(c.term),
                              termValue(c.term, now), std::nullopt,       std::nullopt};
        if (found) {
            v.planned = termValue(c.term, planned);
            v.margin = marginOf(c, *v.planned);
        }
        out.constraints.push_back(std::move(v));
    }

    for (int s : skillsNamed(goal)) {
        const PlanTerm kills{PlanTerm::Kills, FieldId::BonusPointsLeft, s};
        const PlanTerm damage{PlanTerm::Damage, FieldId::BonusPointsLeft, s};
        PlanKills k{std::string(kPlanSkills[size_t(s)].name), termValue(kills, now), std::nullopt, {}};
        if (found) {
            k.planned = termValue(kills, planned);
            // A monster is newly one-hit when its hit points lie above the old damage and at or
            // below the new. With damage going from 4800 to 5000, one of 5000 hit points is listed
            // and one of 4800 is not.
            const int64_t before = termValue(damage, now), after = termValue(damage, planned);
            for (const Monster& m : kMonsters)
                if (after >= m.hitPoints && before < m.hitPoints)
                    k.newly.emplace_back(m.name);
        }
        out.kills.push_back(std::move(k));
    }
    out.notOnChart = missingFromChart(sheet, goal);

    // A min Level objective has no target term to evaluate. Any other goal must have at least one
    // objective, since front() on an empty vector is undefined.
    if (!out.minLevel)
        out.nextPoints = nextPointsFor(sheet, goal.objectives.front().target, now);
    if (!found) {
        // TooManyPoints has already returned, so this is the case where no candidate meets the
        // goal. The copy carries the expanded constraints, which lets unmetReasons try leaving out
        // each one separately.
        PlanGoal applied = goal;
        applied.constraints = constraints;
        out.unmet = unmetReasons(sheet, applied, wanted);
    }
    return out;
}

} // namespace vsc
