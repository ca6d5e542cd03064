// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/route.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "rules/characters.h"
#include "rules/field_text.h"
#include "rules/sheet_arithmetic.h"

namespace vsc {

namespace {

using Alloc = std::array<int32_t, 4>;

int64_t sumOf(const Alloc& a) { return std::accumulate(a.begin(), a.end(), int64_t(0)); }

PlanTerm allocTerm(Attr a) { return {PlanTerm::Figure, allocField(a), 0}; }

// What every level's order ends with after the objectives: the most points placed.
const PlanObjective kMostPlaced{PlanObjective::Min, {PlanTerm::Figure, FieldId::BonusPointsLeft, 0}};

// The route's order over the candidates of a box, for when none of them settles: the objectives,
// the most points placed, the smallest AllocStr, AllocSpr, AllocDex, the smallest ring choices.
// Evaluated the plain way, one by one. No sheet of the game comes here (Defence, the one figure
// that can go on moving, settles within the passes a level between has); it is here so that the
// order holds whatever the items do.
PlanCandidate bestUnsettled(const SheetState& sheet, const std::vector<PlanObjective>& objectives,
                            int32_t level, const Alloc& lo, const Alloc& hi, int32_t points) {
    const PlanModel model(sheet, level, true);
    const std::vector<int32_t>& free = model.freeRings();
    const int combos = 1 << (2 * free.size());
    std::optional<std::vector<int64_t>> bestKey;
    PlanCandidate best{level, lo, {}};
    Alloc a{};
    for (a[0] = lo[0]; a[0] <= hi[0] && a[0] <= points; ++a[0])
        for (a[1] = lo[1]; a[1] <= hi[1] && int64_t(a[0]) + a[1] <= points; ++a[1])
            for (a[2] = lo[2]; a[2] <= hi[2] && int64_t(a[0]) + a[1] + a[2] <= points; ++a[2])
                for (a[3] = lo[3]; a[3] <= hi[3] && sumOf(a) <= points; ++a[3])
                    for (int code = 0; code < combos; ++code) {
                        PlanCandidate c{level, a, {}};
                        for (size_t r = 0; r < free.size(); ++r)
                            c.rings[size_t(free[r] - 1)] = ((code >> (2 * (free.size() - 1 - r))) & 3) + 1;
                        const CandidateOutcome out = evaluateCandidate(sheet, c, true);
                        const PlanValues values{out.figures, a};
                        std::vector<int64_t> key{out.settled ? 0 : 1};
                        for (const PlanObjective& o : objectives) {
                            const int64_t v = termValue(o.target, values);
                            key.push_back(o.kind == PlanObjective::Max ? -v : v);
                        }
                        key.insert(key.end(), {-sumOf(a), a[0], a[1], a[2]});
                        for (size_t r = 0; r < 3; ++r)
                            key.push_back(c.rings[r]);
                        if (!bestKey || key < *bestKey) {
                            bestKey = std::move(key);
                            best = c;
                        }
                    }
    return best;
}

// The best candidate at `level` with lo <= alloc <= hi. The planner takes up to four objectives at
// a time: the values of each four found are held (as two bounds each) while the next are
// searched, so the last search, ending with the most points placed, has exactly the candidates
// the order leaves.
PlanCandidate bestInBox(const SheetState& sheet, const std::vector<PlanObjective>& objectives, int32_t level,
                        const Alloc& lo, const Alloc& hi, const PlanWanted& wanted) {
    const int32_t points = bonusPointsAt(level, readNumber(sheet.fields[index(FieldId::PowerPellets)]));
    if (sumOf(lo) > points) // only where the points wrap around: nothing to add, nothing taken back
        return {level, lo, {}};
    PlanGoal goal;
    // Bounds every candidate meets anyway are left out: the search checks each bound at every value.
    for (Attr a : kAttrs) {
        if (lo[size_t(a)] > 0)
            goal.constraints.push_back({PlanConstraint::AtLeast, allocTerm(a), lo[size_t(a)]});
        if (hi[size_t(a)] < points)
            goal.constraints.push_back({PlanConstraint::AtMost, allocTerm(a), hi[size_t(a)]});
    }
    std::vector<PlanObjective> order = objectives;
    order.push_back(kMostPlaced);
    PlanAnswer answer;
    for (size_t first = 0; first < order.size(); first += kMostGoalObjectives) {
        const size_t end = std::min(order.size(), first + kMostGoalObjectives);
        goal.objectives.assign(order.begin() + ptrdiff_t(first), order.begin() + ptrdiff_t(end));
        answer = planAtLevel(sheet, goal, level, true, wanted);
        if (answer.status == PlanAnswer::TooManyPoints)
            throw std::logic_error("route: too many points inside the route");
        // With no value held yet, nothing found means no candidate of the box settles.
        if (answer.status != PlanAnswer::Found)
            return bestUnsettled(sheet, objectives, level, lo, hi, points);
        for (size_t i = first; i < end; ++i) {
            const int64_t value = answer.objectives[i - first];
            goal.constraints.push_back({PlanConstraint::AtLeast, order[i].target, value});
            goal.constraints.push_back({PlanConstraint::AtMost, order[i].target, value});
        }
    }
    return answer.candidate;
}

RouteLevel routeLevel(const SheetState& sheet, const std::vector<PlanObjective>& objectives,
                      const PlanCandidate& c) {
    StatCalc copy(figuresOnly());
    copy.restore(sheet);
    const bool settled = applyCandidate(copy, c, true);
    RouteLevel out{levelFiguresOf(copy, c.level, settled), c.alloc, {}, {}};
    for (int ring = 1; ring <= 3; ++ring)
        out.rings[size_t(ring - 1)] = copy.ringStat(ring);
    const PlanValues values{out.row.figures, c.alloc};
    for (const PlanObjective& o : objectives)
        out.values.push_back(termValue(o.target, values));
    return out;
}

// Whether a level of the route has more points than the planner takes. The points grow with the
// level, so that is the sheet's level, unless they wrap around on the way; the first level above
// the most ends the look, so it is never long.
bool tooManyPoints(int32_t first, int32_t last, int32_t pellets) {
    for (int64_t level = first; level <= last; ++level)
        if (bonusPointsAt(int32_t(level), pellets) > kMostPlannedPoints)
            return true;
    return false;
}

} // namespace

std::string_view routeObjectivesFault(const PlanGoal& goal) {
    if (!goal.constraints.empty())
        return "a route has objectives only, no constraints";
    if (goal.minLevel())
        return "a route goes through every level, so no min Level";
    return {};
}

std::string_view routeError(Route::Status status) {
    switch (status) {
    case Route::Found: return {};
    case Route::OtherCharacter: return "The reference is another character";
    case Route::BelowZero: return "An allocation is below 0";
    case Route::StartAbove: return "The route's start is above the sheet's level";
    case Route::ReferenceAbove: return "The reference has points the sheet does not";
    case Route::MorePointsThanLevel: return "More points are placed than the level gives";
    case Route::TooManyPoints: return kTooManyPoints;
    }
    return {};
}

Route routeFor(const SheetState& sheet, const std::optional<Reference>& reference,
               const std::vector<PlanObjective>& objectives, const PlanWanted& wanted) {
    Route route;
    const int32_t pellets = readNumber(sheet.fields[index(FieldId::PowerPellets)]);
    const int32_t last = readNumber(sheet.fields[index(FieldId::Level)]);
    const Alloc target = placedAllocations(sheet);
    int32_t first = last;
    Alloc start{};
    if (reference) {
        if (characterIdFor(reference->fields[index(FieldId::Character)]) != sheet.characterId) {
            route.status = Route::OtherCharacter;
            return route;
        }
        first = readNumber(reference->fields[index(FieldId::Level)]);
        for (Attr a : kAttrs)
            start[size_t(a)] = readNumber(reference->fields[index(allocField(a))]);
    } else {
        for (int64_t level = 1; level <= last; ++level)
            if (bonusPointsAt(int32_t(level), pellets) >= 0) {
                first = int32_t(level);
                break;
            }
    }
    auto negative = [](const Alloc& a) {
        return std::any_of(a.begin(), a.end(), [](int32_t v) { return v < 0; });
    };
    if (negative(target) || negative(start))
        route.status = Route::BelowZero;
    else if (first > last)
        route.status = Route::StartAbove;
    else if (!std::equal(start.begin(), start.end(), target.begin(), std::less_equal<>()))
        route.status = Route::ReferenceAbove;
    else if (sumOf(start) > bonusPointsAt(first, pellets) || sumOf(target) > bonusPointsAt(last, pellets))
        route.status = Route::MorePointsThanLevel;
    else if (tooManyPoints(first, last, pellets))
        route.status = Route::TooManyPoints;
    if (route.status != Route::Found)
        return route;

    route.fromLevel = first;
    route.fromAlloc = start;
    route.levels.reserve(size_t(int64_t(last) - first + 1));
    Alloc before = start;
    for (int64_t level = first; level <= last; ++level) {
        PlanCandidate c{int32_t(level), target, {}}; // the sheet's own build, its own rings
        if (level < last)
            c = bestInBox(sheet, objectives, int32_t(level), before, level == first ? start : target, wanted);
        route.levels.push_back(routeLevel(sheet, objectives, c));
        before = c.alloc;
    }
    return route;
}

std::vector<RouteStep> routeSteps(const Route& route) {
    std::vector<RouteStep> steps;
    auto gaining = [](const Alloc& gain) {
        int mask = 0;
        for (size_t i = 0; i < gain.size(); ++i)
            mask |= gain[i] > 0 ? 1 << i : 0;
        return mask;
    };
    for (size_t i = 1; i < route.levels.size(); ++i) {
        const RouteLevel& l = route.levels[i];
        Alloc gain{};
        for (size_t a = 0; a < gain.size(); ++a)
            gain[a] = l.alloc[a] - route.levels[i - 1].alloc[a];
        if (!steps.empty() && gaining(steps.back().gain) == gaining(gain)) {
            steps.back().to = l.row.level;
            for (size_t a = 0; a < gain.size(); ++a)
                steps.back().gain[a] += gain[a];
        } else {
            steps.push_back({l.row.level, l.row.level, gain});
        }
    }
    return steps;
}

} // namespace vsc
