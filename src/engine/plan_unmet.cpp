// SPDX-License-Identifier: GPL-3.0-or-later
// Each reason is a search of its own, but most of them only ask whether some candidate is
// eligible (a goal of "min Level" at one level has no objective to tabulate). Power pellets reach
// a candidate only through its bonus points, so one search at the most pellets allowed knows the
// points every eligible allocation spends, and the fewest more pellets follow from it.
#include "engine/plan_unmet.h"

#include <algorithm>

#include "engine/plan_points_needed.h"
#include "engine/plan_words.h"
#include "engine/stat_calc.h"
#include "pictures/pictures.h"
#include "rules/field_text.h"
#include "rules/limits.h"
#include "rules/sheet_arithmetic.h"

namespace vsc {

namespace {

// The levels a goal is planned at, and whether each is typed.
struct Levels {
    int32_t first = 0;
    int32_t last = 0;
    bool typed = false;
};

int32_t numberIn(const SheetState& sheet, FieldId id) { return readNumber(sheet.fields[index(id)]); }

Levels levelsOf(const SheetState& sheet, const PlanGoal& goal) {
    if (goal.minLevel())
        return {kLowestPlannedLevel, kHighestPlannedLevel, true};
    const int32_t shown = numberIn(sheet, FieldId::Level);
    return {shown, shown, false};
}

void stillWanted(const PlanWanted& wanted) {
    if (wanted && !wanted())
        throw PlanStopped();
}

// A goal that asks only whether some candidate meets the constraints.
PlanGoal onlyWhether(std::vector<PlanConstraint> constraints) {
    PlanGoal g;
    g.objectives = {{PlanObjective::MinLevel, {}}};
    g.constraints = std::move(constraints);
    return g;
}

// Whether the constraints are met at a level. Before its search, the points each attribute needs
// are added up: where they do not fit the budget together the level meets nothing. Where one
// attribute's alone holds for no allocation, the planner's own cheap test passes the level over as
// well, so the sum is left out for the next 32 levels and tried again after them.
struct LevelTest {
    static constexpr int kSkip = 32;
    int skipped = 0;
};

bool metAt(const SheetState& sheet, const std::vector<PlanConstraint>& constraints, int32_t level, bool typed,
           const PlanWanted& wanted, LevelTest* test = nullptr) {
    stillWanted(wanted);
    if (test && test->skipped > 0)
        --test->skipped;
    else if (test && bonusPointsAt(level, numberIn(sheet, FieldId::PowerPellets)) <= kMostPlannedPoints) {
        const PlanModel model(sheet, level, typed);
        const PointsNeeded needed = model.known() ? pointsNeeded(model, constraints) : PointsNeeded::MayMeet;
        if (needed == PointsNeeded::OutOfReach)
            test->skipped = LevelTest::kSkip;
        if (needed != PointsNeeded::MayMeet)
            return false;
    }
    return planAtLevel(sheet, onlyWhether(constraints), level, typed, wanted).status == PlanAnswer::Found;
}

bool metOver(const SheetState& sheet, const std::vector<PlanConstraint>& constraints, const Levels& levels,
             const PlanWanted& wanted) {
    LevelTest test;
    for (int64_t level = levels.first; level <= levels.last; ++level)
        if (metAt(sheet, constraints, int32_t(level), levels.typed, wanted, &test))
            return true;
    return false;
}

// The best a constraint's term reaches over the candidates that settle: the most for >= and a
// kill, the least for <=. Once some level has given a best, a level's search asks only for a
// candidate that beats it: the best of a level that does is its own best, and a level that cannot
// is passed over by the planner's cheap test before its search. The levels run from the highest
// down, where the budget is largest and the best usually is.
std::optional<int64_t> bestAlone(const SheetState& sheet, const PlanConstraint& c, const Levels& levels,
                                 const PlanWanted& wanted) {
    const bool least = c.kind == PlanConstraint::AtMost;
    PlanGoal alone;
    alone.objectives = {{least ? PlanObjective::Min : PlanObjective::Max, c.term}};
    std::optional<int64_t> best;
    for (int64_t level = levels.last; level >= levels.first; --level) {
        stillWanted(wanted);
        alone.constraints.clear();
        if (best)
            alone.constraints.push_back({least ? PlanConstraint::AtMost : PlanConstraint::AtLeast, c.term,
                                         least ? *best - 1 : *best + 1, -1});
        const PlanAnswer a = planAtLevel(sheet, alone, int32_t(level), levels.typed, wanted);
        if (a.status == PlanAnswer::Found)
            best = a.objective;
    }
    return best;
}

bool holds(const PlanConstraint& c, int64_t value) {
    return c.kind == PlanConstraint::AtMost ? value <= c.bound : value >= c.bound;
}

bool isPointsLeft(const PlanConstraint& c) {
    return c.term.kind == PlanTerm::Figure && c.term.figure == FieldId::BonusPointsLeft;
}

// Bounds far outside any budget say the same as the nearest that is not.
int64_t tamed(int64_t bound) { return std::clamp<int64_t>(bound, -(int64_t(1) << 40), int64_t(1) << 40); }

// The lowest level with an eligible candidate, the level typed, levels without a plannable budget
// left out.
std::optional<int32_t> lowestLevel(const SheetState& sheet, const std::vector<PlanConstraint>& constraints,
                                   const PlanWanted& wanted) {
    const int32_t pellets = numberIn(sheet, FieldId::PowerPellets);
    LevelTest test;
    for (int32_t level = kLowestPlannedLevel; level <= kHighestPlannedLevel; ++level) {
        const int32_t budget = bonusPointsAt(level, pellets);
        if (budget >= 0 && budget <= kMostPlannedPoints &&
            metAt(sheet, constraints, level, true, wanted, &test))
            return level;
    }
    return std::nullopt;
}

// The fewest more pellets p >= 1 with which the goal is met at the sheet's level, p running while
// the bonus points B(p) stay within what is planned. Pellets change nothing but B(p), which grows
// by 2 a pellet, and the points left, B(p) less the points spent; so the sums s that eligible
// allocations spend (the points-left constraints aside) are those of the sheet with the most
// pellets, up to B(p), and p will do when one such s has lo <= B(p) - s <= hi and s <= B(p).
std::optional<int64_t> fewestMorePellets(const SheetState& sheet,
                                         const std::vector<PlanConstraint>& constraints,
                                         const PlanWanted& wanted) {
    const int32_t level = numberIn(sheet, FieldId::Level);
    const int64_t pellets = numberIn(sheet, FieldId::PowerPellets);
    const int64_t mostMore = int64_t(INT32_MAX) - pellets;
    if (mostMore < 1)
        return std::nullopt;
    const int64_t first = bonusPointsAt(level, int32_t(pellets + 1));
    if (first > kMostPlannedPoints)
        return std::nullopt;
    const int64_t lastMore = std::min(mostMore, 1 + (kMostPlannedPoints - first) / 2);
    const auto budget = [first](int64_t more) { return first + 2 * (more - 1); };
    int64_t more = first >= 0 ? 1 : 1 + (1 - first) / 2; // the first with a budget of 0 or more
    if (more > lastMore)
        return std::nullopt;

    std::vector<PlanConstraint> others;
    std::optional<int64_t> lo, hi;
    for (const PlanConstraint& c : constraints)
        if (!isPointsLeft(c))
            others.push_back(c);
        else if (c.kind == PlanConstraint::AtLeast)
            lo = std::max(lo.value_or(tamed(c.bound)), tamed(c.bound));
        else
            hi = std::min(hi.value_or(tamed(c.bound)), tamed(c.bound));

    // The sums are looked for on the sheet with `cap` more pellets: the fewest sum from a bound on
    // is the same whatever the budget, as long as the budget reaches it. The cap starts near twice
    // the budget and doubles while no sum up to it will do, so that a goal a few pellets meet is
    // not searched with the most points there are.
    int64_t cap = 0;
    SheetState capped;
    const auto raiseCap = [&](int64_t atLeastBudget) {
        const int64_t target =
            std::max<int64_t>({atLeastBudget, 2 * budget(cap == 0 ? more : cap), budget(more) + 8});
        cap = std::min(lastMore, more + std::max<int64_t>(0, (target - budget(more) + 1) / 2));
        cap = std::max(cap, more);
        StatCalc copy(figuresOnly());
        copy.restore(sheet);
        copy.typeText(FieldId::PowerPellets, formatNumber(int32_t(pellets + cap)));
        capped = copy.snapshot();
    };
    // The fewest points an eligible allocation spends that are `atLeast` or more, up to the cap's
    // budget.
    PlanGoal fewest;
    fewest.objectives = {{PlanObjective::Max, {PlanTerm::Figure, FieldId::BonusPointsLeft, 0}}};
    const auto fewestFrom = [&](int64_t atLeast) -> std::optional<int64_t> {
        fewest.constraints = others;
        fewest.constraints.push_back({PlanConstraint::AtMost,
                                      {PlanTerm::Figure, FieldId::BonusPointsLeft, 0},
                                      budget(cap) - atLeast,
                                      -1});
        stillWanted(wanted);
        const PlanModel model(capped, level, false);
        if (model.known() && pointsNeeded(model, fewest.constraints) != PointsNeeded::MayMeet)
            return std::nullopt;
        const PlanAnswer a = planAtLevel(capped, fewest, level, false, wanted);
        if (a.status != PlanAnswer::Found)
            return std::nullopt;
        const auto& alloc = a.candidate.alloc;
        return int64_t(alloc[0]) + alloc[1] + alloc[2] + alloc[3];
    };

    raiseCap(0);
    std::optional<int64_t> spent; // the fewest points spent from the last threshold on
    while (more <= lastMore) {
        const int64_t b = budget(more);
        const int64_t from = std::max<int64_t>(0, hi ? b - *hi : 0);
        if (!spent || *spent < from) {
            if (from > budget(lastMore))
                return std::nullopt; // a larger budget only asks for more points spent
            if (from > budget(cap))
                raiseCap(from);
            spent = fewestFrom(from);
            if (!spent) {
                if (cap == lastMore)
                    return std::nullopt;
                // No sum from `from` up to the cap's budget will do: no budget up to it either.
                more = std::max(more, cap + 1);
                raiseCap(0);
                continue;
            }
        }
        if (*spent <= std::min(b, lo ? b - *lo : b))
            return more;
        // No budget below `need` leaves room for `spent` with the points left it needs, and no
        // smaller sum is eligible from `from` on.
        const int64_t need = *spent + std::max<int64_t>(0, lo.value_or(0));
        more += (need - b + 1) / 2;
    }
    return std::nullopt;
}

} // namespace

PlanUnmet unmetReasons(const SheetState& sheet, const PlanGoal& goal, const PlanWanted& wanted) {
    PlanUnmet unmet;
    const Levels levels = levelsOf(sheet, goal);
    const std::vector<PlanConstraint>& constraints = goal.constraints;

    // Each constraint alone; the same term in the same direction is searched once.
    std::vector<bool> reachable;
    std::vector<std::pair<PlanConstraint, std::optional<int64_t>>> known;
    for (const PlanConstraint& c : constraints) {
        const bool least = c.kind == PlanConstraint::AtMost;
        auto at = std::find_if(known.begin(), known.end(), [&](const auto& k) {
            return k.first.term == c.term && (k.first.kind == PlanConstraint::AtMost) == least;
        });
        if (at == known.end()) {
            known.emplace_back(c, bestAlone(sheet, c, levels, wanted));
            at = known.end() - 1;
        }
        unmet.alone.push_back(
            {constraintText(c), constraintWords(c), termWords(c.term), at->second, c.bound});
        reachable.push_back(at->second && holds(c, *at->second));
    }

    // Without one constraint the others must each be reachable alone, so with two out of reach
    // none will do, and with one only that one.
    const size_t outOfReach = size_t(std::count(reachable.begin(), reachable.end(), false));
    for (size_t i = 0; i < constraints.size() && outOfReach <= 1; ++i) {
        if (outOfReach == 1 && reachable[i])
            continue;
        std::vector<PlanConstraint> rest = constraints;
        rest.erase(rest.begin() + std::ptrdiff_t(i));
        if (metOver(sheet, rest, levels, wanted))
            unmet.without.push_back(constraintText(constraints[i]));
    }

    if (!goal.minLevel()) {
        unmet.fromLevel = lowestLevel(sheet, constraints, wanted);
        unmet.morePellets = fewestMorePellets(sheet, constraints, wanted);
    }
    return unmet;
}

} // namespace vsc
