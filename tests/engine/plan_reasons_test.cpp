// SPDX-License-Identifier: GPL-3.0-or-later
// The answer explained, against a search of our own: at small budgets every candidate of every
// level is evaluated the plain way (a copy of the sheet, the level typed where asked, the four
// allocations typed, the free rings chosen, passes until one changes nothing), and so is every
// candidate of the sheet's level with 1, 2, 3 ... more power pellets typed. From those alone the
// test works out the answer, the sheet now and planned, each objective and constraint, the kills
// and the monsters newly one-hit, the next points, and for no answer each constraint alone, the
// constraints whose removal lets the rest be met, the lowest level and the fewest more pellets.
// The bounds of the goals are picked from what the candidates reach, so that they bind.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "chart/monsters.h"
#include "chart/skills.h"
#include "engine/comparison.h"
#include "engine/plan_reasons.h"
#include "engine/progression.h"
#include "pictures/pictures.h"
#include "rules/characters.h"
#include "rules/field_text.h"
#include "support/plain_terms.h"

namespace vsc {
namespace {

using test::Alloc;
using test::damageOf;
using test::Figures11;
using test::killsOf;
using test::valueOf;

// --- The plain evaluation ---

struct Look {
    Figures11 figures{};
    std::array<std::string, 12> items;
    bool operator==(const Look&) const = default;
};

Look lookAt(const StatCalc& c) {
    Look l;
    for (size_t i = 0; i < 11; ++i)
        l.figures[i] = c.number(kComparedFields[i]);
    for (size_t p = 0; p < 12; ++p)
        l.items[p] = itemAt(c, kProgressionPositions[p]).Name;
    return l;
}

// Recalculates until a pass changes nothing, at most sixteen passes: the figures, and whether it
// settled.
std::pair<bool, Figures11> settleHere(StatCalc& c) {
    Look last = lookAt(c);
    for (int pass = 0; pass < 16; ++pass) {
        c.Recalculate();
        const Look now = lookAt(c);
        if (now == last)
            return {true, now.figures};
        last = now;
    }
    return {false, last.figures};
}

struct Evaluated {
    int32_t level = 0;
    Alloc alloc{};
    std::array<int32_t, 3> rings{}; // 0 for a ring that is not free
    bool settled = false;
    Figures11 figures{};
};

Evaluated evaluated(const SheetState& sheet, int32_t level, bool typeLevel, const Alloc& alloc,
                    const std::array<int32_t, 3>& rings) {
    StatCalc c(figuresOnly());
    c.restore(sheet);
    if (typeLevel)
        c.typeText(FieldId::Level, std::to_string(level));
    c.typeText(FieldId::AllocStr, std::to_string(alloc[0]));
    c.typeText(FieldId::AllocSpr, std::to_string(alloc[1]));
    c.typeText(FieldId::AllocDex, std::to_string(alloc[2]));
    c.typeText(FieldId::AllocPow, std::to_string(alloc[3]));
    for (int r = 0; r < 3; ++r)
        if (rings[size_t(r)])
            c.setRingChoice(r + 1, rings[size_t(r)]);
    const auto [settled, figures] = settleHere(c);
    return {level, alloc, rings, settled, figures};
}

int32_t numberOf(const SheetState& s, FieldId id) { return readNumber(s.fields[index(id)]); }
int32_t budgetAt(int32_t level, int32_t pellets) { return level * 2 + level / 100 + pellets * 2; }

// The rings chosen for at a level: worn, the character wears it, and its panel is enabled there
// (below 600, or its option is 0).
std::vector<int> freeRingsAt(const SheetState& s, int32_t level) {
    std::vector<int> free;
    const std::array<Worn, 3> flags{Worn::Ring1, Worn::Ring2, Worn::Ring3};
    const std::array<OptionId, 3> options{OptionId::Ring1, OptionId::Ring2, OptionId::Ring3};
    for (int r = 0; r < ringsWorn(s.characterId); ++r)
        if (s.worn[index(flags[size_t(r)])] && (level < 600 || s.options[index(options[size_t(r)])] == 0))
            free.push_back(r);
    return free;
}

std::vector<Evaluated> everyCandidate(const SheetState& sheet, int32_t level, bool typeLevel) {
    std::vector<Evaluated> all;
    const int32_t budget = budgetAt(level, numberOf(sheet, FieldId::PowerPellets));
    const std::vector<int> free = freeRingsAt(sheet, level);
    int combos = 1;
    for (size_t i = 0; i < free.size(); ++i)
        combos *= 4;
    for (int32_t s = 0; s <= budget; ++s)
        for (int32_t p = 0; s + p <= budget; ++p)
            for (int32_t d = 0; s + p + d <= budget; ++d)
                for (int32_t w = 0; s + p + d + w <= budget; ++w)
                    for (int code = 0; code < combos; ++code) {
                        std::array<int32_t, 3> rings{};
                        int rest = code;
                        for (size_t i = free.size(); i-- > 0;) {
                            rings[size_t(free[i])] = rest % 4 + 1;
                            rest /= 4;
                        }
                        all.push_back(evaluated(sheet, level, typeLevel, {s, p, d, w}, rings));
                    }
    return all;
}

// --- Terms, as this test reads them ---

struct Bound {
    std::string term; // what it bounds ("damage GW" for a kill)
    enum Op { AtLeast, AtMost } op = AtLeast;
    int64_t value = 0;
    std::string text; // as the goal writes it

    bool holds(const Evaluated& e) const {
        const int64_t v = valueOf(term, e.figures, e.alloc);
        return op == AtLeast ? v >= value : v <= value;
    }
};

Bound atLeast(const std::string& term, int64_t v) {
    return {term, Bound::AtLeast, v, term + ">=" + std::to_string(v)};
}
Bound atMost(const std::string& term, int64_t v) {
    return {term, Bound::AtMost, v, term + "<=" + std::to_string(v)};
}
Bound kill(const Monster& m, const std::string& skill) {
    return {"damage " + skill, Bound::AtLeast, m.hitPoints, "kill " + std::string(m.name) + " with " + skill};
}

struct Goal {
    std::string objective; // "max", "min" or "minLevel"
    std::string target;
    std::vector<Bound> bounds;
    bool keep = false; // written last; the test expands it itself
    // Objectives after the first, each settling the ties of the one before: "max"/"min", target.
    std::vector<std::pair<std::string, std::string>> then = {};

    std::string text() const {
        std::string t = objective == "minLevel" ? "min Level" : objective + " " + target;
        for (const auto& [how, term] : then)
            t += " then " + how + " " + term;
        for (const Bound& b : bounds)
            t += ", " + b.text;
        return t + (keep ? ", keep" : "");
    }
    // The constraints the planner applies, "keep" as the four of the sheet's allocations.
    std::vector<Bound> applied(const Alloc& placed) const {
        std::vector<Bound> out = bounds;
        if (keep) {
            const char* allocs[] = {"AllocStr", "AllocSpr", "AllocDex", "AllocPow"};
            for (size_t i = 0; i < 4; ++i)
                out.push_back(atLeast(allocs[i], placed[i]));
        }
        return out;
    }
};

bool meetsAll(const Evaluated& e, const std::vector<Bound>& bounds, size_t leftOut = SIZE_MAX) {
    if (!e.settled)
        return false;
    for (size_t i = 0; i < bounds.size(); ++i)
        if (i != leftOut && !bounds[i].holds(e))
            return false;
    return true;
}

// --- A sheet and every candidate it has ---

class World {
public:
    explicit World(SheetState sheet) : sheet_(std::move(sheet)) {}
    const SheetState& sheet() const { return sheet_; }
    int32_t level() const { return numberOf(sheet_, FieldId::Level); }
    int32_t pellets() const { return numberOf(sheet_, FieldId::PowerPellets); }
    Alloc placed() const {
        return {numberOf(sheet_, FieldId::AllocStr), numberOf(sheet_, FieldId::AllocSpr),
                numberOf(sheet_, FieldId::AllocDex), numberOf(sheet_, FieldId::AllocPow)};
    }

    // The sheet's own level, untyped.
    const std::vector<Evaluated>& here() {
        if (!here_)
            here_ = everyCandidate(sheet_, level(), false);
        return *here_;
    }
    // A level typed (none with a budget below 0).
    const std::vector<Evaluated>& at(int32_t level) {
        auto [it, fresh] = levels_.try_emplace(level);
        if (fresh && budgetAt(level, pellets()) >= 0)
            it->second = everyCandidate(sheet_, level, true);
        return it->second;
    }
    // The sheet's level with `more` pellets more typed.
    const std::vector<Evaluated>& withMore(int32_t more) {
        auto [it, fresh] = pellets_.try_emplace(more);
        if (fresh) {
            StatCalc c(figuresOnly());
            c.restore(sheet_);
            c.typeText(FieldId::PowerPellets, std::to_string(pellets() + more));
            it->second = everyCandidate(c.snapshot(), level(), false);
        }
        return it->second;
    }
    // The levels whose budget is 0 or more; every other level has no candidate.
    std::vector<int32_t> levelsWithCandidates() const {
        std::vector<int32_t> out;
        for (int32_t l = 1; l <= 600; ++l)
            if (budgetAt(l, pellets()) >= 0)
                out.push_back(l);
        return out;
    }

private:
    SheetState sheet_;
    std::optional<std::vector<Evaluated>> here_;
    std::map<int32_t, std::vector<Evaluated>> levels_;
    std::map<int32_t, std::vector<Evaluated>> pellets_;
};

// The candidates a goal chooses among.
std::vector<const Evaluated*> candidatesOf(World& w, const Goal& goal) {
    std::vector<const Evaluated*> out;
    if (goal.objective == "minLevel") {
        for (int32_t l : w.levelsWithCandidates())
            for (const Evaluated& e : w.at(l))
                out.push_back(&e);
    } else {
        for (const Evaluated& e : w.here())
            out.push_back(&e);
    }
    return out;
}

const Evaluated* bestOf(const std::vector<const Evaluated*>& all, const Goal& goal,
                        const std::vector<Bound>& bounds) {
    auto key = [&](const Evaluated& e) {
        int64_t objective = e.level;
        if (goal.objective != "minLevel") {
            const int64_t v = valueOf(goal.target, e.figures, e.alloc);
            objective = goal.objective == "max" ? -v : v;
        }
        const Alloc& a = e.alloc;
        std::vector<int64_t> after;
        for (const auto& [how, term] : goal.then) {
            const int64_t v = valueOf(term, e.figures, e.alloc);
            after.push_back(how == "max" ? -v : v);
        }
        return std::tuple(objective, after, a[0] + a[1] + a[2] + a[3], a[0], a[1], a[2], e.rings);
    };
    const Evaluated* best = nullptr;
    for (const Evaluated* e : all)
        if (meetsAll(*e, bounds) && (!best || key(*e) < key(*best)))
            best = e;
    return best;
}

// --- What the explanation must say, worked out from the candidates ---

struct Expected {
    const Evaluated* answer = nullptr;
    Figures11 now{};
    std::vector<PlanObjectiveValue> objectives;
    std::vector<PlanConstraintReach> constraints;
    std::vector<PlanKills> kills;
    std::optional<PlanNextPoints> next;
    std::vector<PlanAlone> alone;
    std::vector<std::string> without;
    std::optional<int32_t> fromLevel;
    std::optional<int64_t> morePellets;
    int32_t pelletsSearched = 0; // more pellets were tried up to this many
};

// The skills a goal names, each once, in the order named.
std::vector<std::string> skillsIn(const Goal& goal) {
    std::vector<std::string> out;
    auto note = [&out](const std::string& term) {
        const size_t blank = term.find(' ');
        if (blank != std::string::npos &&
            std::find(out.begin(), out.end(), term.substr(blank + 1)) == out.end())
            out.push_back(term.substr(blank + 1));
    };
    if (goal.objective != "minLevel")
        note(goal.target);
    for (const auto& [how, term] : goal.then)
        note(term);
    for (const Bound& b : goal.bounds)
        note(b.term);
    return out;
}

Expected expectedFor(World& w, const Goal& goal, int32_t mostPelletsTried) {
    Expected x;
    const SheetState& sheet = w.sheet();
    const Alloc placed = w.placed();
    const std::vector<Bound> bounds = goal.applied(placed);
    const std::vector<const Evaluated*> all = candidatesOf(w, goal);
    x.answer = bestOf(all, goal, bounds);

    StatCalc c(figuresOnly());
    c.restore(sheet);
    x.now = settleHere(c).second;
    const bool minLevel = goal.objective == "minLevel";
    const Evaluated* a = x.answer;
    auto planned = [&](const std::string& term) -> std::optional<int64_t> {
        return a ? std::optional(valueOf(term, a->figures, a->alloc)) : std::nullopt;
    };

    if (minLevel)
        x.objectives.push_back({"Level", "", w.level(), a ? std::optional<int64_t>(a->level) : std::nullopt});
    else
        x.objectives.push_back({goal.target, "", valueOf(goal.target, x.now, placed), planned(goal.target)});
    for (const auto& [how, term] : goal.then)
        x.objectives.push_back({term, "", valueOf(term, x.now, placed), planned(term)});
    for (const Bound& b : bounds) {
        PlanConstraintReach r{b.text, "", "", valueOf(b.term, x.now, placed), planned(b.term), std::nullopt};
        if (r.planned)
            r.margin = b.op == Bound::AtLeast ? *r.planned - b.value : b.value - *r.planned;
        x.constraints.push_back(r);
    }
    for (const std::string& skill : skillsIn(goal)) {
        PlanKills k{skill, killsOf(skill, x.now), std::nullopt, {}};
        if (a) {
            k.planned = killsOf(skill, a->figures);
            for (const Monster& m : kMonsters)
                if (damageOf(skill, a->figures) >= m.hitPoints && damageOf(skill, x.now) < m.hitPoints)
                    k.newly.emplace_back(m.name);
        }
        x.kills.push_back(k);
    }
    if (!minLevel) {
        PlanNextPoints n{goal.target, "", valueOf(goal.target, x.now, placed), {}};
        for (size_t attr = 0; attr < 4; ++attr)
            for (size_t k = 0; k < 3; ++k) {
                Alloc more = placed;
                more[attr] += std::array{1, 10, 100}[k];
                const Evaluated e = evaluated(sheet, w.level(), false, more, {});
                n.more[attr][k] = valueOf(goal.target, e.figures, more);
            }
        x.next = n;
    }
    if (a)
        return x;

    for (const Bound& b : bounds) {
        std::optional<int64_t> best;
        for (const Evaluated* e : all)
            if (e->settled) {
                const int64_t v = valueOf(b.term, e->figures, e->alloc);
                best = !best ? v : b.op == Bound::AtMost ? std::min(*best, v) : std::max(*best, v);
            }
        x.alone.push_back({b.text, "", "", best, b.value});
    }
    for (size_t i = 0; i < bounds.size(); ++i)
        if (std::any_of(all.begin(), all.end(), [&](const Evaluated* e) { return meetsAll(*e, bounds, i); }))
            x.without.push_back(bounds[i].text);
    if (minLevel)
        return x;
    for (int32_t l : w.levelsWithCandidates()) {
        const std::vector<Evaluated>& there = w.at(l);
        if (std::any_of(there.begin(), there.end(),
                        [&](const Evaluated& e) { return meetsAll(e, bounds); })) {
            x.fromLevel = l;
            break;
        }
    }
    for (int32_t more = 1; more <= mostPelletsTried && !x.morePellets; ++more) {
        x.pelletsSearched = more;
        if (budgetAt(w.level(), w.pellets() + more) < 0)
            continue;
        const std::vector<Evaluated>& there = w.withMore(more);
        if (std::any_of(there.begin(), there.end(), [&](const Evaluated& e) { return meetsAll(e, bounds); }))
            x.morePellets = more;
    }
    return x;
}

// --- The sheets and their goals ---

using Build = std::function<void(StatCalc&)>;

SheetState made(const Build& build) {
    StatCalc c(figuresOnly());
    c.FormShow();
    build(c);
    return c.snapshot();
}

// The most and least a term reaches over some candidates that settle.
int64_t most(const std::vector<Evaluated>& all, const std::string& term) {
    int64_t m = INT64_MIN;
    for (const Evaluated& e : all)
        if (e.settled)
            m = std::max(m, valueOf(term, e.figures, e.alloc));
    return m;
}
int64_t least(const std::vector<Evaluated>& all, const std::string& term) {
    int64_t m = INT64_MAX;
    for (const Evaluated& e : all)
        if (e.settled)
            m = std::min(m, valueOf(term, e.figures, e.alloc));
    return m;
}

// The strongest monster some candidate one-hits, and the weakest none does.
const Monster* strongestKilled(const std::vector<Evaluated>& all, const std::string& skill) {
    const int64_t hit = most(all, "damage " + skill);
    const Monster* pick = nullptr;
    for (const Monster& m : kMonsters)
        if (m.hitPoints <= hit && (!pick || m.hitPoints > pick->hitPoints))
            pick = &m;
    return pick;
}
const Monster* weakestSpared(const std::vector<Evaluated>& all, const std::string& skill) {
    const int64_t hit = most(all, "damage " + skill);
    const Monster* pick = nullptr;
    for (const Monster& m : kMonsters)
        if (m.hitPoints > hit && (!pick || m.hitPoints < pick->hitPoints))
            pick = &m;
    return pick;
}

struct Case {
    Goal goal;
    // Pellets that no search of the test reaches: the fewest more that the answer must give,
    // worked out by hand (none for a goal no pellets help).
    bool pelletsBeyondSearch = false;
};

// Goals that each bind at the sheet's level: one that is met, one met by higher levels or more
// pellets, two that pull against each other, points-left bounds met by some budgets only.
std::vector<Case> casesFor(World& w, const std::string& skill) {
    const std::vector<Evaluated>& here = w.here();
    const int32_t budget = budgetAt(w.level(), w.pellets());
    std::vector<Case> cases;
    cases.push_back({{"max", "HP", {atLeast("MP", (most(here, "MP") + least(here, "MP")) / 2)}}});
    cases.push_back({{"max", "kills " + skill, {atLeast("TotalSpr", most(here, "TotalSpr") + 1)}}});
    cases.push_back({{"min", "Weight", {atLeast("HP", most(here, "HP")), atLeast("MP", most(here, "MP"))}}});
    cases.push_back({{"max", "Attack", {atMost("HP", least(here, "HP") - 1)}}});
    cases.push_back({{"max", "Defence", {atLeast("BonusPointsLeft", budget + 1)}}});
    // Spending exactly one point more than the budget: more pellets add two at a time.
    cases.push_back(
        {{"max",
          "HP",
          {atMost("AllocStr", 0), atMost("AllocSpr", 0), atMost("AllocDex", 0),
           atLeast("AllocPow", budget + 1), atMost("AllocPow", budget + 1), atMost("BonusPointsLeft", 0)}},
         true});
    cases.push_back(
        {{"max", "MagicAttack", {atLeast("AllocPow", budget + 3), atMost("BonusPointsLeft", 1)}}});
    cases.push_back({{"max", "HP", {atLeast("AllocPow", budget + 3), atMost("BonusPointsLeft", 0)}}});
    cases.push_back({{"max", "MP", {atLeast("AllocPow", budget + 11)}}});
    // A bound on the points left from above caps nothing spent: the next level (two points more)
    // meets it, spending one point more than the budget here.
    cases.push_back({{"max", "HP", {atLeast("AllocPow", budget + 1), atMost("BonusPointsLeft", 2)}}});
    // Ties of the first objective settled by the next, the last by the fewest points.
    cases.push_back({{"max", "kills " + skill, {}, false, {{"max", "HP"}, {"min", "TotalDex"}}}});
    cases.push_back({{"min", "Weight", {atLeast("AllocStr", 1)}, true, {{"max", "Attack"}}}});
    cases.push_back({{"max",
                      "TotalSpr",
                      {atLeast("TotalSpr", most(here, "TotalSpr") + 1)},
                      false,
                      {{"max", "damage " + skill}}}});
    cases.push_back(
        {{"max", "TotalPow", {atLeast("BonusPointsLeft", 0), atLeast("BonusPointsLeft", budget + 3)}}});
    if (const Monster* m = weakestSpared(here, skill))
        cases.push_back({{"max", "damage " + skill, {kill(*m, skill), atLeast("HP", most(here, "HP"))}}});
    if (const Monster* m = strongestKilled(here, skill))
        cases.push_back({{"max", "TotalDex", {kill(*m, skill)}, true}});
    // Pellets change the weight of nothing.
    cases.push_back({{"min", "MP", {atMost("Weight", least(here, "Weight") - 1)}}, true});
    return cases;
}

struct Sheet {
    const char* name;
    Build build;
    const char* skill;
    int32_t pelletsTried; // more pellets searched, so that the budgets stay small
};

const std::vector<Sheet>& sheets() {
    static const std::vector<Sheet> all{
        {"Kitara Chrysaor at 599, ring 1 free, 2 Spirit points placed",
         [](StatCalc& c) {
             c.typeText(FieldId::Character, "Kitara");
             c.typeText(FieldId::Level, "599");
             c.typeText(FieldId::PowerPellets, "-600"); // 3 points; level 600 has 6
             c.WeaponsClick(10);
             c.typeText(FieldId::AllocSpr, "2");
             c.Recalculate();
         },
         "GW", 5},
        {"Lavita Prismatic Bow at 598",
         [](StatCalc& c) {
             c.typeText(FieldId::Character, "Lavita");
             c.typeText(FieldId::Level, "598");
             c.typeText(FieldId::PowerPellets, "-598"); // 5 points
             c.WeaponsClick(10);
             c.Recalculate();
         },
         "NULL", 4},
        {"Vuduz 599, three rings free",
         [](StatCalc& c) {
             c.typeText(FieldId::Character, "Vuduz");
             c.typeText(FieldId::Level, "599");
             c.typeText(FieldId::PowerPellets, "-601"); // 1 point; level 600 has 4
         },
         "PS", 2},
        {"Jarexx Impaler at 600, never settled before",
         [](StatCalc& c) {
             c.typeText(FieldId::Character, "Jarexx");
             c.typeText(FieldId::Level, "600");
             c.typeText(FieldId::PowerPellets, "-600"); // 6 points
             c.typeText(FieldId::AllocPow, "3");
             c.WeaponsClick(10); // one pass: Defence has not settled
         },
         "NULL", 8},
    };
    return all;
}

void expectExplained(const PlanExplanation& got, const Expected& x, const Case& c, World& w) {
    const Evaluated* a = x.answer;
    ASSERT_EQ(got.status, a ? PlanAnswer::Found : PlanAnswer::NoneMeets);
    EXPECT_EQ(got.now, x.now);
    if (a) {
        EXPECT_EQ(got.candidate.level, a->level);
        EXPECT_EQ(got.candidate.alloc, a->alloc);
        std::array<int32_t, 3> rings = w.sheet().ringStats;
        std::array<bool, 3> free{};
        for (size_t r = 0; r < 3; ++r)
            if (a->rings[r]) {
                rings[r] = a->rings[r];
                free[r] = true;
            }
        EXPECT_EQ(got.rings, rings);
        EXPECT_EQ(got.freeRings, free);
        ASSERT_TRUE(got.planned);
        EXPECT_EQ(*got.planned, a->figures);
    } else {
        EXPECT_FALSE(got.planned);
        std::array<bool, 3> free{};
        for (int r : freeRingsAt(w.sheet(), w.level()))
            free[size_t(r)] = true;
        EXPECT_EQ(got.freeRings, free);
    }
    ASSERT_EQ(got.objectives.size(), x.objectives.size());
    for (size_t i = 0; i < x.objectives.size(); ++i) {
        EXPECT_EQ(got.objectives[i].term, x.objectives[i].term);
        EXPECT_EQ(got.objectives[i].now, x.objectives[i].now);
        EXPECT_EQ(got.objectives[i].planned, x.objectives[i].planned);
    }
    ASSERT_EQ(got.constraints.size(), x.constraints.size());
    for (size_t i = 0; i < x.constraints.size(); ++i) {
        SCOPED_TRACE(x.constraints[i].term);
        EXPECT_EQ(got.constraints[i].term, x.constraints[i].term);
        EXPECT_EQ(got.constraints[i].now, x.constraints[i].now);
        EXPECT_EQ(got.constraints[i].planned, x.constraints[i].planned);
        EXPECT_EQ(got.constraints[i].margin, x.constraints[i].margin);
    }
    EXPECT_EQ(got.kills, x.kills);
    ASSERT_EQ(bool(got.nextPoints), bool(x.next));
    if (x.next) {
        EXPECT_EQ(got.nextPoints->term, x.next->term);
        EXPECT_EQ(got.nextPoints->now, x.next->now);
        EXPECT_EQ(got.nextPoints->more, x.next->more);
    }
    ASSERT_EQ(bool(got.unmet), !a);
    if (a)
        return;
    const PlanUnmet& u = *got.unmet;
    ASSERT_EQ(u.alone.size(), x.alone.size());
    for (size_t i = 0; i < x.alone.size(); ++i) {
        SCOPED_TRACE(x.alone[i].term);
        EXPECT_EQ(u.alone[i].term, x.alone[i].term);
        EXPECT_EQ(u.alone[i].best, x.alone[i].best);
        EXPECT_EQ(u.alone[i].needs, x.alone[i].needs);
    }
    EXPECT_EQ(u.without, x.without);
    EXPECT_EQ(u.fromLevel, x.fromLevel);
    if (x.morePellets || c.goal.objective == "minLevel" || c.pelletsBeyondSearch)
        EXPECT_EQ(u.morePellets, x.morePellets);
    else // none within what the test searched: more than that, or none at all
        EXPECT_TRUE(!u.morePellets || *u.morePellets > x.pelletsSearched) << *u.morePellets;
}

TEST(PlanReasons, EqualTheSearchOfEveryCandidate) {
    for (const Sheet& s : sheets()) {
        SCOPED_TRACE(s.name);
        World w(made(s.build));
        for (const Case& c : casesFor(w, s.skill)) {
            SCOPED_TRACE(c.goal.text());
            const Expected x = expectedFor(w, c.goal, s.pelletsTried);
            expectExplained(explainPlan(w.sheet(), parseGoal(c.goal.text())), x, c, w);
        }
    }
}

// min Level: the levels 596 to 600 have 1 to 10 points, every other level none.
TEST(PlanReasons, MinLevelEqualsTheSearchOfEveryLevel) {
    World w(made([](StatCalc& c) {
        c.typeText(FieldId::Character, "Sadad");
        c.typeText(FieldId::PowerPellets, "-598");
    }));
    std::vector<Evaluated> every;
    for (int32_t l : w.levelsWithCandidates())
        every.insert(every.end(), w.at(l).begin(), w.at(l).end());
    const std::vector<Case> cases{
        {{"minLevel", "", {atLeast("HP", (most(every, "HP") + least(every, "HP")) / 2)}}},
        {{"minLevel", "", {atLeast("HP", most(every, "HP") + 1), atLeast("MP", most(every, "MP"))}}},
        {{"minLevel", "", {atLeast("HP", most(every, "HP")), atLeast("MP", most(every, "MP"))}}},
        {{"minLevel", "", {kill(*weakestSpared(every, "NULL"), "NULL")}}},
        // Each alone at its best over the levels, the least for <=: one ties the best of another
        // level, one is a point short of it.
        {{"minLevel", "", {atMost("MP", least(every, "MP") - 1), atLeast("Attack", most(every, "Attack"))}}},
        {{"minLevel",
          "",
          {atMost("HP", least(every, "HP")), atLeast("TotalStr", most(every, "TotalStr") + 1)}}},
        {{"minLevel",
          "",
          {atLeast("HP", (most(every, "HP") + least(every, "HP")) / 2)},
          false,
          {{"max", "MP"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal.text());
        const Expected x = expectedFor(w, c.goal, 0);
        expectExplained(explainPlan(w.sheet(), parseGoal(c.goal.text())), x, c, w);
    }
}

// min Level where a term's best alone is below the highest level: at 600 Philar's least HP,
// Power and Defence are higher than at 596 to 599.
TEST(PlanReasons, MinLevelFindsABestBelowTheHighestLevel) {
    World w(made([](StatCalc& c) {
        c.typeText(FieldId::Character, "Philar");
        c.typeText(FieldId::PowerPellets, "-598");
    }));
    std::vector<Evaluated> every, top;
    for (int32_t l : w.levelsWithCandidates())
        every.insert(every.end(), w.at(l).begin(), w.at(l).end());
    top = w.at(600);
    ASSERT_LT(least(every, "HP"), least(top, "HP"));
    ASSERT_LT(least(every, "Defence"), least(top, "Defence"));
    const std::vector<Case> cases{
        {{"minLevel", "", {atMost("HP", least(every, "HP") - 1)}}},
        {{"minLevel", "", {atMost("Defence", least(every, "Defence") - 1), atLeast("HP", most(top, "HP"))}}},
        {{"minLevel",
          "",
          {atMost("TotalPow", least(top, "TotalPow") - 1), atLeast("MP", most(every, "MP") + 1)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal.text());
        const Expected x = expectedFor(w, c.goal, 0);
        expectExplained(explainPlan(w.sheet(), parseGoal(c.goal.text())), x, c, w);
    }
}

} // namespace
} // namespace vsc
