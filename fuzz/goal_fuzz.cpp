// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any text to the planner's goal reader, as typed into the Planner page's goal field. A goal
// that reads is written out as the planner writes it (the goal in its answer), and that text reads
// back as the very same goal and is written out the same again. Then the planner's answer for it,
// on small sheets held here, must be the best of every candidate evaluated one by one, the plain
// way: the allocations typed, the free rings chosen, passes until one changes nothing, the best by
// the order the answer is defined by (objective, points spent, AllocStr, AllocSpr, AllocDex, the
// rings' choices). Every candidate of the sheets is evaluated once, when the target starts.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "chart/monsters.h"
#include "chart/skills.h"
#include "engine/comparison.h"
#include "engine/planner.h"
#include "engine/progression.h"
#include "engine/stat_calc.h"

namespace {

using namespace vsc;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "goal fuzz: %s\n", what.c_str());
    std::abort();
}

using Figures = std::array<int32_t, 11>;

struct Candidate {
    int32_t level;
    std::array<int32_t, 4> alloc;
    std::array<int32_t, 3> rings; // 0 for a ring that keeps the sheet's choice
    bool settled;
    Figures figures;
};

// What a pass must leave alone to count as settled: the eleven figures and the twelve items.
struct Look {
    Figures figures{};
    std::array<std::string, 12> items;
    bool operator==(const Look&) const = default;
};

Look lookAt(const StatCalc& c) {
    Look l;
    for (size_t i = 0; i < l.figures.size(); ++i)
        l.figures[i] = c.number(kComparedFields[i]);
    for (size_t p = 0; p < l.items.size(); ++p)
        l.items[p] = itemAt(c, kProgressionPositions[p]).Name;
    return l;
}

Candidate evaluated(const SheetState& sheet, bool typeLevel, int32_t level,
                    const std::array<int32_t, 4>& alloc, const std::array<int32_t, 3>& rings) {
    StatCalc c(figuresOnly());
    c.restore(sheet);
    if (typeLevel)
        c.typeText(FieldId::Level, std::to_string(level));
    const FieldId fields[] = {FieldId::AllocStr, FieldId::AllocSpr, FieldId::AllocDex, FieldId::AllocPow};
    for (size_t a = 0; a < 4; ++a)
        c.typeText(fields[a], std::to_string(alloc[a]));
    for (int r = 0; r < 3; ++r)
        if (rings[size_t(r)] != 0)
            c.setRingChoice(r + 1, rings[size_t(r)]);
    Look last = lookAt(c);
    for (int pass = 0; pass < 16; ++pass) {
        c.Recalculate();
        const Look now = lookAt(c);
        if (now == last)
            return {level, alloc, rings, true, now.figures};
        last = now;
    }
    return {level, alloc, rings, false, last.figures};
}

// A small sheet and every one of its candidates. `points` gives each level tried its budget (the
// sheet's own B(L), worked out for the sheets below), `free` the rings free at every level tried.
struct HeldSheet {
    const char* name;
    bool minLevel;
    SheetState sheet;
    std::vector<Candidate> candidates;
};

HeldSheet held(const char* name, bool minLevel, void (*build)(StatCalc&),
               const std::vector<std::pair<int32_t, int32_t>>& levelPoints, const std::vector<int>& free) {
    StatCalc c(figuresOnly());
    c.FormShow();
    build(c);
    HeldSheet h{name, minLevel, c.snapshot(), {}};
    for (const auto& [level, points] : levelPoints) {
        const int combos = 1 << (2 * free.size());
        for (int32_t s = 0; s <= points; ++s)
            for (int32_t p = 0; s + p <= points; ++p)
                for (int32_t d = 0; s + p + d <= points; ++d)
                    for (int32_t w = 0; s + p + d + w <= points; ++w)
                        for (int code = 0; code < combos; ++code) {
                            std::array<int32_t, 3> rings{};
                            for (size_t i = 0; i < free.size(); ++i)
                                rings[size_t(free[i])] = ((code >> (2 * i)) & 3) + 1;
                            h.candidates.push_back(evaluated(h.sheet, minLevel, level, {s, p, d, w}, rings));
                        }
    }
    return h;
}

const std::vector<HeldSheet>& heldSheets() {
    static const std::vector<HeldSheet> sheets{
        // Level 599: 1,198 + 5 - 1,200 = 3 points; Philar's three rings free below 600.
        held("Philar 599, three free rings", false,
             [](StatCalc& c) {
                 c.typeText(FieldId::Level, "599");
                 c.typeText(FieldId::PowerPellets, "-600");
             },
             {{599, 3}}, {0, 1, 2}),
        // Level 600: 1,206 - 1,198 = 8 points; Chrysaor feeds Defence back; ring 1 (option 0) free.
        held("Kitara 600, Chrysaor", false,
             [](StatCalc& c) {
                 c.typeText(FieldId::Character, "Kitara");
                 c.typeText(FieldId::Level, "600");
                 c.typeText(FieldId::PowerPellets, "-599");
                 c.WeaponsClick(10);
                 c.Recalculate();
             },
             {{600, 8}}, {0}),
        // Level 600: 8 points; the Prismatic Bow's Attack reads Strength and Dex; Lavita wears no
        // ring; 1 point in Strength and 2 in Dex placed, for "keep".
        held("Lavita 600, Prismatic Bow, points placed", false,
             [](StatCalc& c) {
                 c.typeText(FieldId::Character, "Lavita");
                 c.typeText(FieldId::Level, "600");
                 c.typeText(FieldId::PowerPellets, "-599");
                 c.WeaponsClick(10);
                 c.typeText(FieldId::AllocStr, "1");
                 c.typeText(FieldId::AllocDex, "2");
                 c.Recalculate();
             },
             {{600, 8}}, {}),
        // Sadad wears no ring; -598 pellets leave points to levels 596 (1) to 600 (10).
        held("Sadad, min Level", true,
             [](StatCalc& c) {
                 c.typeText(FieldId::Character, "Sadad");
                 c.typeText(FieldId::PowerPellets, "-598");
             },
             {{596, 1}, {597, 3}, {598, 5}, {599, 7}, {600, 10}}, {}),
    };
    return sheets;
}

// --- A goal's terms valued here, on their own ---

int64_t valueOf(const PlanTerm& t, const Candidate& c) {
    const Figures& f = c.figures;
    if (t.kind == PlanTerm::Figure) {
        const std::array<FieldId, 4> allocs{FieldId::AllocStr, FieldId::AllocSpr, FieldId::AllocDex,
                                            FieldId::AllocPow};
        for (size_t a = 0; a < allocs.size(); ++a)
            if (allocs[a] == t.figure)
                return c.alloc[a];
        for (size_t i = 0; i < kComparedFields.size(); ++i)
            if (kComparedFields[i] == t.figure)
                return f[i];
        fail("a figure the sheet does not compare");
    }
    const PlanSkill& skill = kPlanSkills[size_t(t.skill)];
    const int32_t damage = SkillDamage(skill.button, skill.name, f[5], f[10]); // Attack, MagicAttack
    if (t.kind == PlanTerm::Damage)
        return damage;
    return std::count_if(kMonsters.begin(), kMonsters.end(),
                         [&](const Monster& m) { return damage >= m.hitPoints; });
}

// The held sheet's own allocations, read as numbers: what "keep" keeps.
std::array<int64_t, 4> placedOn(const SheetState& sheet) {
    std::array<int64_t, 4> placed{};
    const std::array<FieldId, 4> allocs{FieldId::AllocStr, FieldId::AllocSpr, FieldId::AllocDex,
                                        FieldId::AllocPow};
    for (size_t a = 0; a < allocs.size(); ++a)
        placed[a] = std::atoi(sheet.fields[size_t(allocs[a])].c_str());
    return placed;
}

bool meets(const PlanGoal& goal, const std::array<int64_t, 4>& placed, const Candidate& cand) {
    for (const PlanConstraint& c : goal.constraints) {
        if (c.kind == PlanConstraint::Keep) {
            for (size_t a = 0; a < placed.size(); ++a)
                if (cand.alloc[a] < placed[a])
                    return false;
            continue;
        }
        const int64_t v = valueOf(c.term, cand);
        if (c.kind == PlanConstraint::AtMost ? v > c.bound : v < c.bound)
            return false;
    }
    return true;
}

const Candidate* bestOf(const HeldSheet& h, const PlanGoal& goal) {
    const auto key = [&](const Candidate& c) {
        std::vector<int64_t> objectives;
        for (const PlanObjective& o : goal.objectives) {
            if (o.kind == PlanObjective::MinLevel) {
                objectives.push_back(c.level);
                continue;
            }
            const int64_t v = valueOf(o.target, c);
            objectives.push_back(o.kind == PlanObjective::Max ? -v : v);
        }
        const auto& a = c.alloc;
        return std::tuple(objectives, a[0] + a[1] + a[2] + a[3], a[0], a[1], a[2], c.rings);
    };
    const std::array<int64_t, 4> placed = placedOn(h.sheet);
    const Candidate* best = nullptr;
    for (const Candidate& c : h.candidates)
        if (c.settled && meets(goal, placed, c) && (!best || key(c) < key(*best)))
            best = &c;
    return best;
}

std::string describe(const PlanCandidate& c) {
    std::string s = "level " + std::to_string(c.level) + ", alloc";
    for (int32_t a : c.alloc)
        s += " " + std::to_string(a);
    s += ", rings";
    for (int32_t r : c.rings)
        s += " " + std::to_string(r);
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<HeldSheet>& sheets = heldSheets();
    const std::string text(reinterpret_cast<const char*>(data), size);
    PlanGoal goal;
    try {
        goal = parseGoal(text);
    } catch (const GoalError& e) {
        if (std::string_view(e.what()).empty())
            fail("a goal refused without a word");
        return 0;
    }
    size_t counted = 0;
    for (const PlanConstraint& c : goal.constraints)
        counted += c.kind == PlanConstraint::Keep ? 4 : 1;
    if (text.size() > kMostGoalCharacters || counted > kMostGoalConstraints ||
        goal.objectives.size() > kMostGoalObjectives)
        fail("a goal over the limits was read");

    // The goal as written reads back as itself, and is written the same again. (A text at the
    // limit can write out longer: one blank after each comma, a blank in a monster's name.)
    const std::string written = goalText(goal);
    if (written.size() <= kMostGoalCharacters) {
        PlanGoal again;
        try {
            again = parseGoal(written);
        } catch (const GoalError& e) {
            fail("the goal written as \"" + written + "\" does not read back: " + e.what());
        }
        if (!(again == goal))
            fail("the goal written as \"" + written + "\" reads back as another goal");
        if (goalText(again) != written)
            fail("the goal written as \"" + written + "\" is written \"" + goalText(again) +
                 "\" the second time");
    }

    for (const HeldSheet& h : sheets) {
        if (h.minLevel != goal.minLevel())
            continue;
        const PlanAnswer answer = planFor(h.sheet, goal);
        const Candidate* best = bestOf(h, goal);
        if (!best) {
            if (answer.status != PlanAnswer::NoneMeets)
                fail(std::string(h.name) + ": \"" + written + "\" answered where no candidate meets it");
            continue;
        }
        const PlanCandidate expected{best->level, best->alloc, best->rings};
        if (answer.status != PlanAnswer::Found)
            fail(std::string(h.name) + ": \"" + written + "\" found nothing, where " + describe(expected) +
                 " is best");
        if (!(answer.candidate == expected) || answer.figures != best->figures)
            fail(std::string(h.name) + ": \"" + written + "\" answered " + describe(answer.candidate) +
                 ", where " + describe(expected) + " is best");
        // Every objective's value, as the answer reports it.
        for (size_t i = 0; i < goal.objectives.size(); ++i) {
            const PlanObjective& o = goal.objectives[i];
            const int64_t value = o.kind == PlanObjective::MinLevel ? best->level : valueOf(o.target, *best);
            if (i >= answer.objectives.size() || answer.objectives[i] != value)
                fail(std::string(h.name) + ": \"" + written + "\" gives objective " + std::to_string(i + 1) +
                     " another value than its answer has");
        }
        if (answer.objectives.size() != goal.objectives.size() ||
            answer.objective != answer.objectives.front())
            fail(std::string(h.name) + ": \"" + written + "\" gives its objectives' values wrong");
    }
    return 0;
}
