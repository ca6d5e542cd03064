// SPDX-License-Identifier: GPL-3.0-or-later
// The planner against a search of our own: every candidate of a small budget evaluated the plain
// way (a copy of the sheet, the allocations typed, the rings chosen, passes until one changes
// nothing), the best picked by the order the answer is defined by. Across the nine characters,
// the formula weapons and rings, boosters, free and given rings, sheets that had settled and
// sheets that had not, constraints that bind, goals nobody meets, and min Level. At full budgets,
// no nearby candidate may beat the answer; and a few answers worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "chart/monsters.h"
#include "chart/skills.h"
#include "engine/comparison.h"
#include "engine/plan_report.h"
#include "engine/planner.h"
#include "engine/progression.h"
#include "rules/characters.h"
#include "rules/field_text.h"
#include "support/bare_sheet.h"
#include "support/plain_candidates.h"
#include "support/plain_terms.h"

namespace vsc {
namespace {

using test::Alloc;
using test::Figures11;
using test::killsOf;
using test::valueOf;

// --- The plain evaluation, written here on its own ---

struct Plain {
    bool settled = false;
    Figures11 figures{};
};

Plain plainEvaluation(const SheetState& sheet, std::optional<int32_t> level,
                      const std::array<int32_t, 4>& alloc, const std::array<int32_t, 3>& rings) {
    const test::PlainCandidate c = test::plainCandidate(sheet, level, alloc, rings);
    return {c.settled, c.look.figures};
}

using test::freeRingsOf;
using test::Look;
using test::lookAt;

// --- Goals, as this test reads them ---

struct TestConstraint {
    std::string term;
    bool atLeast;
    int64_t bound;
    std::string text; // as the goal writes it
};

// An objective after the first: "max" or "min", and its term.
struct ThenObjective {
    std::string objective;
    std::string target;
};

struct TestGoal {
    std::string objective; // "max", "min" or "minLevel"
    std::string target;
    std::vector<TestConstraint> constraints;
    std::vector<ThenObjective> then; // the objectives after the first, in order
    bool keep = false;               // every allocation at least what the sheet has placed

    TestGoal(std::string o, std::string t, std::vector<TestConstraint> c, std::vector<ThenObjective> th = {},
             bool k = false)
        : objective(std::move(o)), target(std::move(t)), constraints(std::move(c)), then(std::move(th)),
          keep(k) {}

    std::string text() const {
        std::string t = objective == "minLevel" ? "min Level" : objective + " " + target;
        for (const ThenObjective& o : then)
            t += " then " + o.objective + " " + o.target;
        for (const TestConstraint& c : constraints)
            t += ", " + c.text;
        return keep ? t + ", keep" : t;
    }
};

TestConstraint bound(const std::string& term, bool atLeast, int64_t value) {
    return {term, atLeast, value, term + (atLeast ? ">=" : "<=") + std::to_string(value)};
}
TestConstraint kill(const Monster& m, const std::string& skill) {
    return {"damage " + skill, true, m.hitPoints, "kill " + std::string(m.name) + " with " + skill};
}

// --- Every candidate of a sheet, evaluated once ---

struct Evaluated {
    int32_t level;
    std::array<int32_t, 4> alloc;
    std::array<int32_t, 3> rings; // 0 for a ring that is not free
    Plain plain;
};

std::vector<Evaluated> everyCandidate(const SheetState& sheet, bool minLevel) {
    std::vector<Evaluated> all;
    const int32_t shown = readNumber(sheet.fields[index(FieldId::Level)]);
    const int32_t pellets = readNumber(sheet.fields[index(FieldId::PowerPellets)]);
    for (int32_t level = minLevel ? 1 : shown; level <= (minLevel ? 600 : shown); ++level) {
        const int32_t budget = level * 2 + level / 100 + pellets * 2;
        if (budget < 0)
            continue;
        const std::vector<int> free = freeRingsOf(sheet, level);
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
                            const std::array<int32_t, 4> alloc{s, p, d, w};
                            all.push_back(
                                {level, alloc, rings,
                                 plainEvaluation(sheet, minLevel ? std::optional(level) : std::nullopt, alloc,
                                                 rings)});
                        }
    }
    return all;
}

// The allocations a sheet shows, read the way the sheet reads a number.
Alloc placedOn(const SheetState& sheet) {
    return {readNumber(sheet.fields[index(FieldId::AllocStr)]),
            readNumber(sheet.fields[index(FieldId::AllocSpr)]),
            readNumber(sheet.fields[index(FieldId::AllocDex)]),
            readNumber(sheet.fields[index(FieldId::AllocPow)])};
}

// Each objective's value for a candidate, in the goal's order (the level for min Level).
std::vector<int64_t> objectiveValues(const TestGoal& goal, const Evaluated& e) {
    std::vector<int64_t> values{
        goal.objective == "minLevel" ? e.level : valueOf(goal.target, e.plain.figures, e.alloc)};
    for (const ThenObjective& o : goal.then)
        values.push_back(valueOf(o.target, e.plain.figures, e.alloc));
    return values;
}

// The best eligible candidate by the answer's order: the objectives one after another (smaller
// better once the "max" ones are negated), the points spent, AllocStr, AllocSpr, AllocDex, rings.
// Every term's value for every candidate, worked out once per term.
class TermValues {
public:
    explicit TermValues(const std::vector<Evaluated>& all) : all_(all) {}
    const std::vector<int64_t>& of(const std::string& term) {
        auto [it, fresh] = values_.try_emplace(term);
        if (fresh)
            for (const Evaluated& e : all_)
                it->second.push_back(valueOf(term, e.plain.figures, e.alloc));
        return it->second;
    }

private:
    const std::vector<Evaluated>& all_;
    std::map<std::string, std::vector<int64_t>> values_;
};

const Evaluated* bestOf(const std::vector<Evaluated>& all, const TestGoal& goal, const Alloc& placed,
                        TermValues& values) {
    std::vector<std::pair<const TestConstraint*, const std::vector<int64_t>*>> constraints;
    for (const TestConstraint& c : goal.constraints)
        constraints.emplace_back(&c, &values.of(c.term));
    // Each objective's values, negated for "max" (nothing for min Level: the level).
    std::vector<std::pair<bool, const std::vector<int64_t>*>> objectives;
    if (goal.objective != "minLevel")
        objectives.emplace_back(goal.objective == "max", &values.of(goal.target));
    for (const ThenObjective& o : goal.then)
        objectives.emplace_back(o.objective == "max", &values.of(o.target));
    const Evaluated* best = nullptr;
    using Key = std::tuple<std::vector<int64_t>, int32_t, int32_t, int32_t, int32_t, std::array<int32_t, 3>>;
    Key bestKey;
    for (size_t i = 0; i < all.size(); ++i) {
        const Evaluated& e = all[i];
        if (!e.plain.settled)
            continue;
        bool meets = true;
        for (const auto& [c, v] : constraints)
            meets = meets && (c->atLeast ? (*v)[i] >= c->bound : (*v)[i] <= c->bound);
        for (size_t a = 0; a < 4 && goal.keep; ++a)
            meets = meets && e.alloc[a] >= placed[a];
        if (!meets)
            continue;
        std::vector<int64_t> order;
        if (goal.objective == "minLevel")
            order.push_back(e.level);
        for (const auto& [max, v] : objectives)
            order.push_back(max ? -(*v)[i] : (*v)[i]);
        const auto& a = e.alloc;
        Key key{std::move(order), a[0] + a[1] + a[2] + a[3], a[0], a[1], a[2], e.rings};
        if (!best || key < bestKey) {
            best = &e;
            bestKey = std::move(key);
        }
    }
    return best;
}

// --- The sheets ---

using Build = std::function<void(StatCalc&)>;

struct Sheet {
    const char* name;
    Build build;
    bool minLevel = false;
};

SheetState made(const Build& build) {
    StatCalc c(figuresOnly());
    c.FormShow();
    build(c);
    return c.snapshot();
}

// Clicks on the weapon cell until the weapon type is reached.
void weaponType(StatCalc& c, int32_t type) {
    for (int i = 0; i < 4 && c.weaponType() != type; ++i)
        c.Image1MouseUp(MouseButton::Left, 60, 180);
}

void at600(StatCalc& c, const char* character, const char* pellets) {
    c.typeText(FieldId::Character, character);
    c.typeText(FieldId::Level, "600");
    c.typeText(FieldId::PowerPellets, pellets);
}

const std::vector<Sheet>& smallSheets() {
    static const std::vector<Sheet> sheets{
        {"Vuduz 599, three free rings",
         [](StatCalc& c) {
             c.typeText(FieldId::Character, "Vuduz");
             c.typeText(FieldId::Level, "599");
             c.typeText(FieldId::PowerPellets, "-600"); // 3 points
         }},
        {"Vuduz 599, three free rings, a point placed in Spirit",
         [](StatCalc& c) {
             c.typeText(FieldId::Character, "Vuduz");
             c.typeText(FieldId::Level, "599");
             c.typeText(FieldId::PowerPellets, "-600"); // 3 points
             c.typeText(FieldId::AllocSpr, "1");
         }},
        {"Philar 600, ring 1 free, Eternity and Individuality rings, Mora",
         [](StatCalc& c) {
             at600(c, "Philar", "-599"); // 8 points
             c.Ring2Click(2);
             c.Ring3Click(3);
             c.clickBooster(1);
         }},
        {"Philar 599, ring 3 off, rings free, Coura",
         [](StatCalc& c) {
             c.typeText(FieldId::Level, "599");
             c.typeText(FieldId::PowerPellets, "-599"); // 5 points
             c.Image1MouseUp(MouseButton::Left, 20, 120);
             c.clickBooster(2);
         }},
        {"Kitara Chrysaor, ring 1 free",
         [](StatCalc& c) {
             at600(c, "Kitara", "-599"); // 8 points
             c.WeaponsClick(10);
             c.Recalculate();
         }},
        {"Kitara Wand of Sacrifice, Regen ring",
         [](StatCalc& c) {
             at600(c, "Kitara", "-597"); // 12 points
             weaponType(c, WeaponWand);
             c.WeaponsClick(10);
             c.Ring1Click(4);
             c.Recalculate();
         }},
        {"Lavita Prismatic Bow",
         [](StatCalc& c) {
             at600(c, "Lavita", "-597");
             c.WeaponsClick(10);
             c.Recalculate();
         }},
        {"Lavita Typhinic Bow, Mora and Dex",
         [](StatCalc& c) {
             at600(c, "Lavita", "-598");
             c.WeaponsClick(11);
             c.clickBooster(1);
             c.clickBooster(3);
         }},
        {"Destino Azoth",
         [](StatCalc& c) {
             at600(c, "Destino", "-597");
             weaponType(c, WeaponGun);
             c.WeaponsClick(10);
             c.Recalculate();
         }},
        {"Canon Calabolg, Adren",
         [](StatCalc& c) {
             at600(c, "Canon", "-597");
             c.WeaponsClick(11);
             c.clickBooster(4);
             c.Recalculate();
         }},
        {"Jarexx Impaler, never settled before",
         [](StatCalc& c) {
             at600(c, "Jarexx", "-598");
             c.typeText(FieldId::AllocPow, "3");
             c.WeaponsClick(10); // one pass: Defence has not settled
         }},
        {"Lunarena Spadona, a Defence typed far off",
         [](StatCalc& c) {
             at600(c, "Lunarena", "-598");
             c.WeaponsClick(11);
             c.typeText(FieldId::AllocStr, "007"); // any number typed differs from this text
             c.typeText(FieldId::Defence, "2000000000");
         }},
        {"Jarexx Ransieur, Adren, Defence typed below",
         [](StatCalc& c) {
             at600(c, "Jarexx", "-598");
             c.WeaponsClick(11);
             c.clickBooster(4);
             c.typeText(FieldId::AllocPow, "2");
             c.Recalculate();
             c.typeText(FieldId::Defence, "-5000");
         }},
        {"Philar 600, ring 1 with a negative option (given), rings 2 and 3 free",
         [](StatCalc& c) {
             at600(c, "Philar", "-600"); // 6 points
             c.Ring1Click(-1);
         }},
        {"Philar 599, ring 1 with a negative option, every ring free",
         [](StatCalc& c) {
             c.typeText(FieldId::Level, "599");
             c.typeText(FieldId::PowerPellets, "-600"); // 3 points
             c.Ring1Click(-1);
         }},
        {"Sadad 300",
         [](StatCalc& c) {
             c.typeText(FieldId::Character, "Sadad");
             c.typeText(FieldId::Level, "300");
             c.typeText(FieldId::PowerPellets, "-296"); // 11 points
         }},
        {"Sadad 300, points placed in three attributes",
         [](StatCalc& c) {
             c.typeText(FieldId::Character, "Sadad");
             c.typeText(FieldId::Level, "300");
             c.typeText(FieldId::PowerPellets, "-296"); // 11 points
             c.typeText(FieldId::AllocSpr, "3");
             c.typeText(FieldId::AllocDex, "1");
             c.typeText(FieldId::AllocPow, "2");
         }},
        {"Lavita Prismatic Bow, Strength and Dex placed",
         [](StatCalc& c) {
             at600(c, "Lavita", "-597"); // 12 points
             c.WeaponsClick(10);
             c.typeText(FieldId::AllocStr, "2");
             c.typeText(FieldId::AllocDex, "3");
         }},
        {"No character (Base fields as typed)",
         [](StatCalc& c) {
             c.typeText(FieldId::Level, "40");
             c.typeText(FieldId::PowerPellets, "-36"); // 8 points
             c.typeText(FieldId::Character, "Phil");
             c.typeText(FieldId::BaseSpr, "500");
             c.clickBooster(2);
         }},
        {"Sadad min Level",
         [](StatCalc& c) {
             c.typeText(FieldId::Character, "Sadad");
             c.typeText(FieldId::PowerPellets, "-598"); // levels 596 to 600: 1, 3, 5, 7 and 10 points
         },
         true},
        {"Sadad min Level, points placed",
         [](StatCalc& c) {
             c.typeText(FieldId::Character, "Sadad");
             c.typeText(FieldId::PowerPellets, "-598"); // levels 596 to 600: 1, 3, 5, 7 and 10 points
             c.typeText(FieldId::AllocStr, "1");
             c.typeText(FieldId::AllocPow, "2");
         },
         true},
        {"Philar min Level, rings 1 and 2 given at 600",
         [](StatCalc& c) {
             c.typeText(FieldId::PowerPellets, "-600"); // levels 598 to 600: 1, 3 and 6 points
             c.Ring1Click(2);
             c.Ring2Click(3);
         },
         true},
        {"Kitara Chrysaor min Level",
         [](StatCalc& c) {
             c.typeText(FieldId::Character, "Kitara");
             c.WeaponsClick(10);
             c.typeText(FieldId::PowerPellets, "-599"); // levels 597 to 600: 1, 3, 5 and 8 points
             c.Ring1Click(1);
         },
         true},
    };
    return sheets;
}

// The goals tried on a sheet: each objective, alone and under constraints that bind (bounds at
// the middle of what the candidates reach), several at once, on the points left, kills, and
// constraints nobody meets.
std::vector<TestGoal> goalsFor(const SheetState& sheet, const std::vector<Evaluated>& all, bool minLevel,
                               TermValues& termValues) {
    std::vector<std::string> terms{"BonusPointsLeft", "TotalStr", "TotalSpr", "TotalDex", "TotalPow",
                                   "Attack",          "Defence",  "HP",       "MP",       "Weight",
                                   "MagicAttack",     "AllocStr", "AllocSpr", "AllocDex", "AllocPow"};
    for (const char* skill : {"SS", "GW", "PS", "Wraith", "NULL"})
        if (skill == std::string("NULL") || skillCaptionsFor(sheet.characterId).captions[0] == skill ||
            std::string(skill) == "Wraith") {
            terms.push_back("damage " + std::string(skill));
            terms.push_back("kills " + std::string(skill));
        }
    std::map<std::string, int64_t> middles;
    auto middle = [&](const std::string& term) {
        if (const auto known = middles.find(term); known != middles.end())
            return known->second;
        const std::vector<int64_t>& of = termValues.of(term);
        std::vector<int64_t> values;
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].plain.settled)
                values.push_back(of[i]);
        std::sort(values.begin(), values.end());
        return middles[term] = values.empty() ? 0 : values[values.size() / 2];
    };
    // A monster that some but not all candidates one-hit, where there is one.
    auto monsterFor = [&](const std::string& skill) -> const Monster* {
        const int64_t most = [&] {
            int64_t m = INT64_MIN;
            for (const int64_t v : termValues.of("damage " + skill))
                m = std::max(m, v);
            return m;
        }();
        const Monster* pick = nullptr;
        for (const Monster& m : kMonsters)
            if (m.hitPoints <= most && (!pick || m.hitPoints > pick->hitPoints))
                pick = &m;
        return pick;
    };

    std::vector<TestGoal> goals;
    if (minLevel) {
        goals.push_back({"minLevel", "", {}});
        for (size_t i = 1; i < terms.size(); ++i) {
            goals.push_back({"minLevel", "", {bound(terms[i], true, middle(terms[i]))}});
            goals.push_back({"minLevel", "", {bound(terms[i], false, middle(terms[i]) - 1)}});
        }
        for (size_t i = 1; i < terms.size(); ++i)
            for (const int64_t extreme : {INT64_MIN, INT64_MAX})
                for (const bool atLeast : {true, false})
                    goals.push_back({"minLevel", "", {bound(terms[i], atLeast, extreme)}});
        goals.push_back({"minLevel", "", {bound("TotalStr", true, 1000000)}});
        goals.push_back(
            {"minLevel", "", {bound("BonusPointsLeft", false, 0), bound("HP", true, middle("HP"))}});
        // The objectives after min Level settle the ties of the lowest level.
        const size_t n = terms.size();
        for (size_t i = 0; i < n; ++i) {
            const std::string& other = terms[(i * 7 + 3) % n];
            const std::string& third = terms[(i * 5 + 1) % n];
            goals.push_back({"minLevel", "", {}, {{"max", terms[i]}}});
            goals.push_back(
                {"minLevel", "", {bound(other, true, middle(other))}, {{"min", terms[i]}, {"max", third}}});
            goals.push_back({"minLevel", "", {bound(third, false, middle(third))}, {{"max", other}}, true});
        }
        goals.push_back({"minLevel", "", {}, {}, true});
        goals.push_back({"minLevel", "", {bound("HP", true, middle("HP"))}, {}, true});
        return goals;
    }
    for (size_t i = 0; i < terms.size(); ++i) {
        const std::string& target = terms[i];
        const std::string& other = terms[(i * 7 + 3) % terms.size()];
        const std::string& third = terms[(i * 5 + 1) % terms.size()];
        for (const char* objective : {"max", "min"}) {
            goals.push_back({objective, target, {}});
            goals.push_back({objective, target, {bound(other, true, middle(other))}});
            goals.push_back({objective, target, {bound(other, false, middle(other))}});
            goals.push_back({objective,
                             target,
                             {bound(third, true, middle(third)), bound(other, false, middle(other) + 1)}});
        }
        goals.push_back({"max", target, {bound("BonusPointsLeft", false, 1)}});
        goals.push_back({"min", target, {bound("BonusPointsLeft", true, middle("BonusPointsLeft"))}});
        goals.push_back({"max", target, {bound(other, true, INT64_C(5000000000))}});
        goals.push_back({"max", target, {bound(target, false, middle(target))}});
        // Both ends of the 64-bit numbers: every candidate meets the one side, none the other.
        for (const int64_t extreme : {INT64_MIN, INT64_MAX}) {
            goals.push_back({"max", target, {bound(target, true, extreme)}});
            goals.push_back({"min", target, {bound(target, false, extreme)}});
            goals.push_back({"min", other, {bound(target, false, extreme), bound(third, true, extreme)}});
        }
    }
    for (const char* skill : {"NULL", "SS", "GW", "PS"}) {
        if (const Monster* m = monsterFor(skill)) {
            goals.push_back({"max", "BonusPointsLeft", {kill(*m, skill)}});
            goals.push_back({"max", "HP", {kill(*m, skill), bound("BonusPointsLeft", true, 1)}});
        }
        // Kills held below their most: many allocations reach the bound, the cheapest in
        // Strength on a formula bow, but the points spent after it ask for another.
        const std::string kills = "kills " + std::string(skill);
        const TestConstraint capped = bound(kills, false, middle(kills));
        goals.push_back({"max", kills, {capped}, {{"min", "BonusPointsLeft"}}});
        goals.push_back({"max", kills, {capped}, {{"max", "AllocPow"}, {"min", "AllocStr"}}});
        goals.push_back({"max", kills, {capped}, {{"min", "MP"}, {"min", "BonusPointsLeft"}}, true});
    }
    goals.push_back({"max", "Weight", {bound("Weight", false, -1)}});
    // Dex settled first, then the points spent with Spirit and Power shut: Strength takes them all,
    // far from the fewest the first objective alone would spend (on a formula bow the bound on
    // Attack makes Strength and Dex a pair).
    const std::vector<TestConstraint> pairOnly{bound("AllocDex", false, 1), bound("AllocSpr", false, 0),
                                               bound("AllocPow", false, 0),
                                               bound("Attack", true, middle("Attack"))};
    goals.push_back({"max", "AllocDex", pairOnly, {{"min", "BonusPointsLeft"}}});
    goals.push_back({"max", "TotalDex", pairOnly, {{"max", "Attack"}, {"min", "BonusPointsLeft"}}});
    goals.push_back({"min", "Attack", pairOnly, {{"min", "BonusPointsLeft"}}});

    // Objectives one after another: two to four, on terms of one attribute, of the same one, of
    // the sum, of the Strength and Dex pair, of one allocation or of nothing, in every mix the
    // strides below make; some under constraints, some keeping the points placed.
    const size_t n = terms.size();
    for (size_t i = 0; i < n; ++i) {
        const std::string& a = terms[i];
        const std::string& b = terms[(i * 7 + 3) % n];
        const std::string& c = terms[(i * 5 + 1) % n];
        const std::string& d = terms[(i * 3 + 2) % n];
        goals.push_back({"max", a, {}, {{"max", b}}});
        goals.push_back({"min", a, {}, {{"min", b}}, true});
        goals.push_back({"max", a, {}, {{"min", b}, {"max", c}}});
        goals.push_back({"min", a, {bound(c, true, middle(c))}, {{"max", b}, {"min", d}}});
        goals.push_back({"max", a, {bound(d, false, middle(d))}, {{"min", c}, {"max", b}, {"min", d}}});
        goals.push_back({"min", a, {bound(b, true, middle(b))}, {{"max", d}, {"max", c}}, true});
        goals.push_back({"max", a, {}, {{"max", "BonusPointsLeft"}, {"max", b}}});
        goals.push_back({"max", a, {}, {{"min", "BonusPointsLeft"}, {"min", c}}});
        goals.push_back({"min", a, {}, {{"max", a}, {"max", b}}});
    }
    for (const std::vector<std::string>& mix : std::vector<std::vector<std::string>>{
             {"max Attack", "max HP"},
             {"max kills NULL", "min AllocStr", "max TotalDex"},
             {"min Weight", "max MP", "min MagicAttack"},
             {"max damage NULL", "min Attack", "max AllocDex", "max BonusPointsLeft"},
             {"max TotalStr", "min AllocStr", "max Attack"},
             {"max MP", "max TotalSpr", "min AllocSpr", "max Defence"},
             {"min BonusPointsLeft", "max AllocPow", "min AllocDex"},
             {"max Attack", "max TotalStr", "min TotalDex", "max AllocSpr"},
             {"min TotalDex", "max Attack", "min AllocStr"},
             {"max Weight", "max HP", "max Attack"},
             {"max kills NULL", "min BonusPointsLeft"},
             {"max Attack", "max AllocSpr"},
             {"max damage NULL", "min BonusPointsLeft", "max AllocPow"},
             {"max kills NULL", "max MP", "min AllocDex"},
         }) {
        auto split = [](const std::string& o) { return ThenObjective{o.substr(0, 3), o.substr(4)}; };
        std::vector<ThenObjective> then;
        for (size_t k = 1; k < mix.size(); ++k)
            then.push_back(split(mix[k]));
        const ThenObjective first = split(mix[0]);
        goals.push_back({first.objective, first.target, {}, then});
        goals.push_back({first.objective, first.target, {}, then, true});
        goals.push_back({first.objective, first.target, {bound("HP", true, middle("HP"))}, then});
        goals.push_back(
            {first.objective, first.target, {bound("Attack", false, middle("Attack"))}, then, true});
    }
    return goals;
}

std::string describe(const Evaluated* e) {
    if (!e)
        return "none";
    std::string s = "level " + std::to_string(e->level) + " alloc";
    for (int32_t a : e->alloc)
        s += " " + std::to_string(a);
    s += " rings";
    for (int32_t r : e->rings)
        s += " " + std::to_string(r);
    return s;
}
std::string describe(const PlanAnswer& a) {
    if (a.status != PlanAnswer::Found)
        return a.status == PlanAnswer::NoneMeets ? "none" : "too many points";
    Evaluated e{a.candidate.level, a.candidate.alloc, a.candidate.rings, {}};
    return describe(&e);
}

TEST(Planner, EqualsTheSearchOfEveryCandidate) {
    for (const Sheet& s : smallSheets()) {
        SCOPED_TRACE(s.name);
        const SheetState sheet = made(s.build);
        const std::vector<Evaluated> all = everyCandidate(sheet, s.minLevel);
        ASSERT_FALSE(all.empty());
        TermValues values(all);
        for (const TestGoal& goal : goalsFor(sheet, all, s.minLevel, values)) {
            SCOPED_TRACE(goal.text());
            const Evaluated* expected = bestOf(all, goal, placedOn(sheet), values);
            const PlanAnswer answer = planFor(sheet, parseGoal(goal.text()));
            ASSERT_EQ(describe(answer), describe(expected));
            if (expected) {
                EXPECT_EQ(answer.figures, expected->plain.figures);
                EXPECT_EQ(answer.objectives, objectiveValues(goal, *expected));
            }
        }
    }
}

// The sheets of the search above include some that had not settled when the planner was asked
// (a pass would still change them); make sure of it, so that those cases stay covered.
TEST(Planner, SearchedSheetsIncludeUnsettledOnes) {
    int unsettledSheets = 0;
    for (const Sheet& s : smallSheets()) {
        StatCalc c(figuresOnly());
        c.restore(made(s.build));
        const Look before = lookAt(c);
        c.Recalculate();
        unsettledSheets += lookAt(c) == before ? 0 : 1;
    }
    EXPECT_GE(unsettledSheets, 2);
}

// --- The model's structure against the plain evaluation ---

// Level-600 and other sheets with full budgets, for the structure and the properties.
const std::vector<Sheet>& fullSheets() {
    static const std::vector<Sheet> sheets{
        {"Philar 600, 100 pellets, free rings", [](StatCalc& c) { at600(c, "Philar", "100"); }},
        {"Philar 600, 2000 pellets, Eternity ring 2",
         [](StatCalc& c) {
             at600(c, "Philar", "2000");
             c.Ring2Click(2);
         }},
        {"Vuduz 450, Coura, ring 2 off",
         [](StatCalc& c) {
             c.typeText(FieldId::Character, "Vuduz");
             c.typeText(FieldId::Level, "450");
             c.clickBooster(2);
             c.Image1MouseUp(MouseButton::Left, 40, 90);
         }},
        {"Kitara 600 Chrysaor, Individuality ring",
         [](StatCalc& c) {
             at600(c, "Kitara", "100");
             c.WeaponsClick(10);
             c.Ring1Click(3);
             c.typeText(FieldId::AllocPow, "300");
         }},
        {"Kitara 600 Randiour",
         [](StatCalc& c) {
             at600(c, "Kitara", "100");
             weaponType(c, WeaponWand);
             c.WeaponsClick(11);
         }},
        {"Lavita 600 Typhinic Bow, Dex",
         [](StatCalc& c) {
             at600(c, "Lavita", "100");
             c.WeaponsClick(11);
             c.clickBooster(3);
         }},
        {"Jarexx 600 Ransieur, Defence typed",
         [](StatCalc& c) {
             at600(c, "Jarexx", "100");
             c.WeaponsClick(11);
             c.typeText(FieldId::Defence, "-2147483648");
         }},
        {"Destino 600 Calabolg, Mora",
         [](StatCalc& c) {
             at600(c, "Destino", "100");
             weaponType(c, WeaponGun);
             c.WeaponsClick(11);
             c.clickBooster(1);
         }},
        {"Canon 250 launcher",
         [](StatCalc& c) {
             c.typeText(FieldId::Character, "Canon");
             c.typeText(FieldId::Level, "250");
             weaponType(c, WeaponLauncher);
         }},
        {"Lunarena 5000, 10 pellets below zero",
         [](StatCalc& c) {
             c.typeText(FieldId::Character, "Lunarena");
             c.typeText(FieldId::Level, "5000");
             c.typeText(FieldId::PowerPellets, "-4990");
             c.WeaponsClick(10);
         }},
        {"Sadad 600 Spadona, every booster",
         [](StatCalc& c) {
             at600(c, "Sadad", "100");
             c.WeaponsClick(11);
             for (int b = 1; b <= 4; ++b)
                 c.clickBooster(b);
         }},
    };
    return sheets;
}

TEST(PlannerModel, PredictsThePlainEvaluation) {
    std::mt19937 random(2024);
    for (const Sheet& s : fullSheets()) {
        SCOPED_TRACE(s.name);
        const SheetState sheet = made(s.build);
        const int32_t level = readNumber(sheet.fields[index(FieldId::Level)]);
        const PlanModel model(sheet, level, false);
        ASSERT_TRUE(model.known());
        const int32_t budget = model.budget();
        const std::vector<int> free = freeRingsOf(sheet, level);
        ASSERT_EQ(model.freeRings().size(), free.size());
        for (int trial = 0; trial < 60; ++trial) {
            // Spread a random share of the budget; now and then all of it into one attribute.
            std::array<int32_t, 4> alloc{};
            int32_t left = std::uniform_int_distribution<int32_t>(0, budget)(random);
            if (trial % 5 == 0)
                alloc[size_t(trial / 5 % 4)] = left;
            else
                for (int a = 0; a < 4; ++a) {
                    alloc[size_t(a)] = std::uniform_int_distribution<int32_t>(0, left)(random);
                    left -= alloc[size_t(a)];
                }
            std::array<int32_t, 3> rings{};
            std::array<int32_t, 3> choices{};
            for (size_t i = 0; i < free.size(); ++i)
                rings[size_t(free[i])] = choices[i] = std::uniform_int_distribution<int32_t>(1, 4)(random);
            const Plain plain = plainEvaluation(sheet, std::nullopt, alloc, rings);
            const CandidateOutcome simulated = model.simulate({level, alloc, rings});
            ASSERT_EQ(simulated.settled, plain.settled);
            ASSERT_EQ(simulated.figures, plain.figures);

            // The parts the search tabulates give the same settled figures.
            const std::array<int32_t, 4> part = model.ringPart(choices);
            for (int a = 0; a < 4; ++a)
                EXPECT_EQ(model.total(kAttrs[size_t(a)], alloc[size_t(a)], part[size_t(a)]),
                          plain.figures[1 + size_t(a)]);
            // The passes before AllocPow is typed: one for each allocation before it whose text
            // the typing changes (the level is not typed here).
            int passesBefore = 0;
            for (Attr a : {Attr::Str, Attr::Spr, Attr::Dex})
                passesBefore += sheet.fields[index(allocField(a))] != formatNumber(alloc[size_t(a)]) ? 1 : 0;
            const std::optional<int32_t> defence = model.settledDefence(alloc[3], part[3], passesBefore);
            EXPECT_EQ(defence.has_value(), plain.settled);
            if (!plain.settled)
                continue;
            EXPECT_EQ(*defence, plain.figures[6]);
            EXPECT_EQ(int32_t(uint32_t(model.strengthPart(plain.figures[1])) +
                              uint32_t(model.dexPart(plain.figures[3]))),
                      plain.figures[5]);
            EXPECT_EQ(model.magicAttack(plain.figures[2]), plain.figures[10]);
            EXPECT_EQ(hpMpPool(plain.figures[4]), plain.figures[7]);
            EXPECT_EQ(hpMpPool(plain.figures[2]), plain.figures[8]);
            EXPECT_EQ(model.weight(), plain.figures[9]);
            EXPECT_EQ(model.bonusPointsLeft(alloc[0] + alloc[1] + alloc[2] + alloc[3]), plain.figures[0]);
        }
    }
}

// The small sheets too, for the level typed by min Level, and with every history of passes.
TEST(PlannerModel, PredictsThePlainEvaluationOfSmallSheets) {
    std::mt19937 random(7);
    for (const Sheet& s : smallSheets()) {
        SCOPED_TRACE(s.name);
        const SheetState sheet = made(s.build);
        for (int trial = 0; trial < 30; ++trial) {
            const int32_t level = s.minLevel ? std::uniform_int_distribution<int32_t>(590, 600)(random)
                                             : readNumber(sheet.fields[index(FieldId::Level)]);
            const PlanModel model(sheet, level, s.minLevel);
            std::array<int32_t, 4> alloc{};
            for (int32_t& a : alloc)
                a = std::uniform_int_distribution<int32_t>(0, 4)(random);
            std::array<int32_t, 3> rings{};
            for (int r : freeRingsOf(sheet, level))
                rings[size_t(r)] = std::uniform_int_distribution<int32_t>(1, 4)(random);
            const Plain plain =
                plainEvaluation(sheet, s.minLevel ? std::optional(level) : std::nullopt, alloc, rings);
            const CandidateOutcome simulated = model.simulate({level, alloc, rings});
            ASSERT_EQ(simulated.settled, plain.settled) << trial;
            ASSERT_EQ(simulated.figures, plain.figures) << trial;
        }
    }
}

// --- Full budgets: no nearby candidate beats the answer ---

struct Order {
    std::vector<int64_t> objectives; // smaller better
    int32_t spent;
    std::array<int32_t, 4> alloc;
    std::array<int32_t, 3> rings;
    auto operator<=>(const Order&) const = default;
};

TEST(Planner, NoNearbyCandidateIsBetterAtFullBudgets) {
    const char* goals[] = {
        "max Attack",
        "max MP",
        "max HP, MP>=20000",
        "min Weight, HP>=30000",
        "max kills NULL, HP>=10000",
        "max damage SS, Defence>=20000",
        "max kills GW, HP>=30000",
        "max BonusPointsLeft, kill Yeti with NULL",
        "max Defence, BonusPointsLeft<=0",
        "min MagicAttack, TotalDex>=3000, Attack<=100000",
        "max TotalPow, damage NULL<=60000",
        "max kills GW then max HP",
        "max kills NULL then max MP then min AllocStr, HP>=10000",
        "max Attack then max HP then min Weight then max Defence",
        "min Weight then max TotalSpr then min AllocSpr, keep",
        "max HP then max MP, keep, BonusPointsLeft>=10",
        "max kills GW then max BonusPointsLeft then max AllocDex, keep",
        "max TotalDex then max Attack then min AllocStr",
        "max AllocPow then max Attack, AllocPow<=500, MP>=20000",
        "max kills NULL then min BonusPointsLeft",
        "max kills NULL then max AllocSpr then min AllocPow",
        "max kills NULL then min BonusPointsLeft, kills NULL<=20",
        "max kills NULL then max AllocPow, kills NULL<=30",
    };
    for (const Sheet& s : fullSheets()) {
        SCOPED_TRACE(s.name);
        const SheetState sheet = made(s.build);
        const int32_t level = readNumber(sheet.fields[index(FieldId::Level)]);
        const std::vector<int> free = freeRingsOf(sheet, level);
        const Alloc placed = placedOn(sheet);
        for (const char* text : goals) {
            SCOPED_TRACE(text);
            const PlanGoal goal = parseGoal(text);
            const PlanAnswer answer = planFor(sheet, goal);
            if (answer.status != PlanAnswer::Found)
                continue;
            auto order = [&](const std::array<int32_t, 4>& alloc, const std::array<int32_t, 3>& rings,
                             const Plain& plain) -> std::optional<Order> {
                if (!plain.settled)
                    return std::nullopt;
                for (const PlanConstraint& c : goal.constraints) {
                    if (c.kind == PlanConstraint::Keep) {
                        for (size_t i = 0; i < 4; ++i)
                            if (alloc[i] < placed[i])
                                return std::nullopt;
                    } else if (!constraintHolds(c, {plain.figures, alloc}))
                        return std::nullopt;
                }
                std::vector<int64_t> objectives;
                for (const PlanObjective& o : goal.objectives) {
                    const int64_t v = termValue(o.target, {plain.figures, alloc});
                    objectives.push_back(o.kind == PlanObjective::Max ? -v : v);
                }
                return Order{objectives, alloc[0] + alloc[1] + alloc[2] + alloc[3], alloc, rings};
            };
            const auto& a = answer.candidate.alloc;
            const std::optional<Order> mine = order(
                a, answer.candidate.rings, plainEvaluation(sheet, std::nullopt, a, answer.candidate.rings));
            ASSERT_TRUE(mine.has_value());
            const int32_t budget =
                bonusPointsAt(level, readNumber(sheet.fields[index(FieldId::PowerPellets)]));
            auto tryNear = [&](std::array<int32_t, 4> alloc, std::array<int32_t, 3> rings) {
                for (int32_t v : alloc)
                    if (v < 0)
                        return;
                if (alloc[0] + alloc[1] + alloc[2] + alloc[3] > budget)
                    return;
                const std::optional<Order> near =
                    order(alloc, rings, plainEvaluation(sheet, std::nullopt, alloc, rings));
                EXPECT_FALSE(near && *near < *mine)
                    << "better: " << alloc[0] << " " << alloc[1] << " " << alloc[2] << " " << alloc[3];
            };
            for (int32_t k : {1, 2, 5}) {
                for (int from = 0; from < 4; ++from) {
                    for (int to = 0; to < 4; ++to)
                        if (from != to) {
                            auto moved = a;
                            moved[size_t(from)] -= k;
                            moved[size_t(to)] += k;
                            tryNear(moved, answer.candidate.rings);
                        }
                    auto fewer = a;
                    fewer[size_t(from)] -= k;
                    tryNear(fewer, answer.candidate.rings);
                    auto more = a;
                    more[size_t(from)] += k;
                    tryNear(more, answer.candidate.rings);
                }
            }
            for (int r : free)
                for (int32_t choice = 1; choice <= 4; ++choice) {
                    auto rings = answer.candidate.rings;
                    rings[size_t(r)] = choice;
                    tryNear(a, rings);
                }
        }
    }
}

// MP wraps around once Spirit passes about 46,000: with 2,000 pellets, putting every point into
// Spirit is far from the most MP. MP comes from TotalSpr alone, which only AllocSpr moves on this
// sheet (ring 2 is given whole, the others choose Power), so the most MP is the best of AllocSpr
// 0..budget, tried here one by one.
TEST(Planner, MostMpThroughTheWrapAround) {
    const SheetState sheet = made([](StatCalc& c) {
        at600(c, "Philar", "2000");
        c.Ring1Click(2);
        c.Ring2Click(2);
        c.Ring3Click(2);
    });
    const PlanAnswer answer = planFor(sheet, parseGoal("max MP"));
    ASSERT_EQ(answer.status, PlanAnswer::Found);
    const int32_t budget = 1206 + 4000;
    int64_t most = INT64_MIN;
    int32_t at = -1;
    for (int32_t p = 0; p <= budget; p += 1) {
        const Plain plain = plainEvaluation(sheet, std::nullopt, {0, p, 0, 0}, {0, 0, 0});
        if (plain.settled && plain.figures[8] > most) {
            most = plain.figures[8];
            at = p;
        }
    }
    const Plain allIn = plainEvaluation(sheet, std::nullopt, {0, budget, 0, 0}, {0, 0, 0});
    EXPECT_LT(allIn.figures[8], most);
    EXPECT_EQ(answer.figures[8], most);
    EXPECT_EQ(answer.candidate.alloc, (std::array<int32_t, 4>{0, at, 0, 0}));
}

// --- Answers worked out by hand ---

using test::bareLevel10Philar;

TEST(Planner, AnswersWorkedOutByHand) {
    const SheetState bare = bareLevel10Philar();
    {
        // HP >= 60 needs TotalPow 50 (t = 40: 1600/150 + 40/15 + 50 = 62; 40 gives 58): 4 points.
        // The other 16 go into Spirit: TotalSpr 330, t = 320: 102400/150 + 320/15 + 50 = 753.
        const PlanAnswer a = planFor(bare, parseGoal("max MP, HP>=60"));
        ASSERT_EQ(a.status, PlanAnswer::Found);
        EXPECT_EQ(a.candidate.alloc, (std::array<int32_t, 4>{0, 16, 0, 4}));
        EXPECT_EQ(a.figures[8], 753);
        EXPECT_EQ(a.figures[7], 62);
        EXPECT_EQ(a.objective, 753);
    }
    {
        // SS deals Magic Attack x 0.15 x 3.16; the Ganster has 800 hit points. 8 Spirit points give
        // Magic Attack 1700 and 805 damage, 7 give 1500 and 711.
        const PlanAnswer a = planFor(bare, parseGoal("max BonusPointsLeft, kill Ganster with SS"));
        ASSERT_EQ(a.status, PlanAnswer::Found);
        EXPECT_EQ(a.candidate.alloc, (std::array<int32_t, 4>{0, 8, 0, 0}));
        EXPECT_EQ(a.figures[0], 12);
        EXPECT_EQ(a.figures[10], 1700);
    }
    {
        // TotalStr 100 takes 12 points of 8 (106); level 6 is the first with 12 points.
        const PlanAnswer a = planFor(bare, parseGoal("min Level, TotalStr>=100"));
        ASSERT_EQ(a.status, PlanAnswer::Found);
        EXPECT_EQ(a.candidate.level, 6);
        EXPECT_EQ(a.candidate.alloc, (std::array<int32_t, 4>{12, 0, 0, 0}));
        EXPECT_EQ(a.objective, 6);
        EXPECT_EQ(a.figures[1], 106);
    }
    {
        // Twenty points of 8 make TotalStr 170 at most.
        EXPECT_EQ(planFor(bare, parseGoal("max HP, TotalStr>=171")).status, PlanAnswer::NoneMeets);
        EXPECT_EQ(planFor(bare, parseGoal("min HP, TotalStr>=170")).candidate.alloc,
                  (std::array<int32_t, 4>{20, 0, 0, 0}));
        // 9,700 would take 1,212 points; level 600 has 1,206 (9,658 at most), level 599 1,203.
        EXPECT_EQ(planFor(bare, parseGoal("min Level, TotalStr>=9700")).status, PlanAnswer::NoneMeets);
        EXPECT_EQ(planFor(bare, parseGoal("min Level, TotalStr>=9650")).candidate.level, 600);
    }
}

// Objectives one after another, on the bare level-10 Philar (20 points; a point gives 8 TotalStr,
// 20 TotalSpr, 10 TotalDex or 10 TotalPow over the 10 each starts from; HP and MP are
// t x t / 150 + t / 15 + 50 for t = the total - 10).
TEST(Planner, ObjectivesAfterTheFirstWorkedOutByHand) {
    SheetState placed = bareLevel10Philar();
    placed.fields[index(FieldId::AllocStr)] = "3";
    const struct {
        const char* goal;
        bool placedStr; // on the sheet with 3 points placed in Strength
        std::array<int32_t, 4> alloc;
        std::vector<int64_t> objectives; // as the answer gives them
        int32_t level = 10;
    } cases[] = {
        // HP 62 takes exactly 4 points of Power (t = 40); the other 16 then go where MP is most
        // (TotalSpr 330, t = 320: 682 + 21 + 50), which the fewest points alone would not spend.
        {"max HP then max MP, HP<=62", false, {0, 16, 0, 4}, {62, 753}},
        {"max HP, HP<=62", false, {0, 0, 0, 4}, {62}},
        // Weight is the same for every candidate: the HP after it decides (t = 200: 266 + 13 + 50).
        {"min Weight then max HP", false, {0, 0, 0, 20}, {}},
        // Allocations as objectives: the most Dex allowed, then the rest into Strength.
        {"max AllocDex then max AllocStr, AllocDex<=5", false, {15, 0, 5, 0}, {5, 15}},
        // Nothing in Power, no points spent, TotalStr as it starts.
        {"min AllocPow then max BonusPointsLeft then max TotalStr", false, {0, 0, 0, 0}, {0, 20, 10}},
        // Every point spent, the least Strength and Spirit: all 20 into Dex (TotalDex 210).
        {"min BonusPointsLeft then min TotalStr then min TotalSpr then max TotalDex",
         false,
         {0, 0, 20, 0},
         {0, 10, 10, 210}},
        // The same attribute twice: the most TotalStr is 20 points, the least AllocStr for it too.
        {"max TotalStr then min AllocStr", false, {20, 0, 0, 0}, {170, 20}},
        // Keep: the 3 points in Strength stay (TotalStr 34), the least of it keeps no more; the
        // other 17 into Power (t = 170: 192 + 11 + 50).
        {"min TotalStr then max HP, keep", true, {3, 0, 0, 17}, {34, 253}},
        {"max HP, keep", true, {3, 0, 0, 17}, {253}},
        // min Level first: TotalStr 50 takes 5 points, level 3 has 6; the sixth for most MP
        // (TotalSpr 30, t = 20: 2 + 1 + 50).
        {"min Level then max MP, TotalStr>=50", false, {5, 1, 0, 0}, {3, 53}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goal);
        const PlanAnswer a = planFor(c.placedStr ? placed : bareLevel10Philar(), parseGoal(c.goal));
        ASSERT_EQ(a.status, PlanAnswer::Found);
        EXPECT_EQ(a.candidate.level, c.level);
        EXPECT_EQ(a.candidate.alloc, c.alloc);
        if (!c.objectives.empty()) {
            EXPECT_EQ(a.objectives, c.objectives);
            EXPECT_EQ(a.objective, c.objectives.front());
        }
    }
    // The HP of 20 points of Power, the second objective after the Weight.
    const PlanAnswer weight = planFor(bareLevel10Philar(), parseGoal("min Weight then max HP"));
    ASSERT_EQ(weight.objectives.size(), 2u);
    EXPECT_EQ(weight.objectives[1], 329);
}

// No figure is below the least 64-bit number or above the most, so a bound at either end holds
// for every candidate or for none; the points left are no different.
TEST(Planner, BoundsAtBothEndsOfTheNumbers) {
    const SheetState bare = bareLevel10Philar(); // 20 points
    const struct {
        const char* goal;
        bool found;
    } cases[] = {
        {"max HP, BonusPointsLeft<=-9223372036854775808", false},
        {"max HP, BonusPointsLeft>=9223372036854775807", false},
        {"max HP, BonusPointsLeft>=-9223372036854775808", true},
        {"max HP, BonusPointsLeft<=9223372036854775807", true},
        {"max HP, HP<=-9223372036854775808", false},
        {"max HP, HP>=-9223372036854775808", true},
        {"max HP, kills GW<=-9223372036854775808", false},
        {"max HP, damage GW>=9223372036854775807", false},
        {"min Level, BonusPointsLeft<=-9223372036854775808", false},
        {"min Level, BonusPointsLeft>=-9223372036854775808", true},
        {"max HP, AllocStr<=-9223372036854775808", false},
        {"max HP, AllocSpr>=9223372036854775807", false},
        {"max HP, AllocDex<=9223372036854775807", true},
        {"max HP, AllocPow>=-9223372036854775808", true},
        {"max HP then max MP, AllocPow<=-9223372036854775808", false},
        {"max HP then min AllocPow then max BonusPointsLeft, AllocPow<=9223372036854775807", true},
        {"max HP then max Attack, keep, AllocStr>=-9223372036854775808, damage GW<=9223372036854775807",
         true},
        {"min Level, AllocPow>=9223372036854775807", false},
        {"min Level, AllocStr>=-9223372036854775808, AllocDex<=9223372036854775807", true},
        {"min Level then max HP, AllocSpr<=-9223372036854775808", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goal);
        const PlanAnswer a = planFor(bare, parseGoal(c.goal));
        ASSERT_EQ(a.status, c.found ? PlanAnswer::Found : PlanAnswer::NoneMeets);
        if (!c.found)
            continue;
        if (std::string_view(c.goal).starts_with("min Level")) {
            // Level 1, nothing to place: 2 points left.
            EXPECT_EQ(a.candidate.level, 1);
            EXPECT_EQ(a.candidate.alloc, (std::array<int32_t, 4>{0, 0, 0, 0}));
        } else {
            // The bound changes nothing: every point into Power, as for max HP alone.
            EXPECT_EQ(a.candidate.alloc, (std::array<int32_t, 4>{0, 0, 0, 20}));
        }
    }
}

// A ring whose option is negative is given whole at 600, as any option but 0: the planner keeps
// its choice. At 599 its panel is enabled and the planner chooses for it. Most Strength takes
// Str on every ring it chooses for, and keeps the sheet's choice (0 in the answer) for the rest.
TEST(Planner, ARingWithANegativeOptionIsGivenAt600) {
    for (const auto& [level, rings] : {std::pair{"600", std::array<int32_t, 3>{0, 1, 1}},
                                       std::pair{"599", std::array<int32_t, 3>{1, 1, 1}}}) {
        SCOPED_TRACE(level);
        const SheetState sheet = made([level = level](StatCalc& c) {
            c.typeText(FieldId::Level, level);
            c.Ring1Click(-1);
            c.Ring2Click(0);
            c.Ring3Click(0);
            c.typeText(FieldId::PowerPellets, "-600");
        });
        const PlanAnswer a = planFor(sheet, parseGoal("max TotalStr"));
        ASSERT_EQ(a.status, PlanAnswer::Found);
        EXPECT_EQ(a.candidate.rings, rings);
    }
}

// The slowest goals there are: met at no level, so every level is tried, each with nearly 10,000
// points, under 64 constraints, 63 of which every candidate meets (each counts the monsters one
// hit of Spirit's skill kills); Power, the last attribute the search takes, fails the last.
PlanGoal slowestGoal() {
    std::string text = "min Level";
    for (int i = 1; i <= 63; ++i)
        text += ", kills GW>=-" + std::to_string(i);
    return parseGoal(text + ", TotalPow>=1000000000");
}

// A search asks as it goes whether it is still wanted. Told no, it stops at once, before it has
// done the rest of its work (this one would take minutes), asking no more; a search that nobody
// stops ends as before.
TEST(Planner, ASearchNoLongerWantedStopsAtOnce) {
    SheetState sheet = bareLevel10Philar();
    sheet.fields[index(FieldId::PowerPellets)] = "4397"; // 1,206 + 8,794 points at level 600
    const PlanGoal goal = slowestGoal();
    for (const int answeredYes : {0, 1, 5}) {
        SCOPED_TRACE(answeredYes);
        int asked = 0;
        const PlanWanted wanted = [&] { return ++asked <= answeredYes; };
        EXPECT_THROW(planFor(sheet, goal, wanted), PlanStopped);
        EXPECT_EQ(asked, answeredYes + 1);
    }
    // The report's own searches stop alike.
    int asked = 0;
    const PlanWanted once = [&] { return ++asked <= 1; };
    const PlanGoal none = parseGoal("max HP, TotalStr>=1000000000, MP>=0"); // some 70,000 at most
    const PlanAnswer noAnswer = planFor(sheet, none);
    ASSERT_EQ(noAnswer.status, PlanAnswer::NoneMeets);
    EXPECT_THROW(planReport(sheet, none, noAnswer, once), PlanStopped);
    EXPECT_EQ(asked, 2);

    // Nobody stops it: -598 pellets leave points to levels 596 to 600 alone, 10 at most.
    SheetState small = bareLevel10Philar();
    small.fields[index(FieldId::PowerPellets)] = "-598";
    EXPECT_EQ(planFor(small, goal, [] { return true; }).status, PlanAnswer::NoneMeets);
    EXPECT_EQ(planFor(small, parseGoal("min Level, kills GW>=0"), [] { return true; }).candidate.level, 596);
}

TEST(Planner, TooManyPointsAndNoPointsAtAll) {
    SheetState many = bareLevel10Philar();
    many.fields[index(FieldId::PowerPellets)] = "4991"; // 20 + 9982 points
    EXPECT_EQ(planFor(many, parseGoal("max HP")).status, PlanAnswer::TooManyPoints);
    many.fields[index(FieldId::PowerPellets)] = "4990"; // 10,000 points: still planned
    EXPECT_EQ(planFor(many, parseGoal("max HP, HP<=50")).status, PlanAnswer::Found);
    // min Level tries every level: one with too many points is enough to refuse.
    many.fields[index(FieldId::PowerPellets)] = "4400";
    EXPECT_EQ(planFor(many, parseGoal("min Level")).status, PlanAnswer::TooManyPoints);

    SheetState none = bareLevel10Philar();
    none.fields[index(FieldId::PowerPellets)] = "-11"; // 20 - 22 points: no candidate
    EXPECT_EQ(planFor(none, parseGoal("max HP")).status, PlanAnswer::NoneMeets);
}

// Applying the answer shows on the sheet the figures it was chosen by, in one event.
TEST(Planner, ApplyingShowsTheAnswersFigures) {
    const SheetState sheet = made([](StatCalc& c) {
        at600(c, "Kitara", "100");
        c.WeaponsClick(10);
        c.Ring1Click(0);
    });
    const PlanGoal goal = parseGoal("max kills GW, HP>=30000");
    const PlanAnswer answer = planFor(sheet, goal);
    ASSERT_EQ(answer.status, PlanAnswer::Found);
    StatCalc calc(figuresOnly());
    calc.restore(sheet);
    applyCandidate(calc, answer.candidate, false);
    for (size_t i = 0; i < 11; ++i)
        EXPECT_EQ(calc.number(kComparedFields[i]), answer.figures[i]) << i;
    EXPECT_EQ(calc.ringStat(1), answer.candidate.rings[0]);
    EXPECT_GE(answer.figures[7], 30000);
}

} // namespace
} // namespace vsc
