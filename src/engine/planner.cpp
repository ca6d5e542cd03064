// SPDX-License-Identifier: GPL-3.0-or-later
// The search. At one level the model (planner_model.h) gives every settled figure as a function
// of one allocation (Attack of two, Strength and Dex, for the formula bows; the points left of
// their sum). So each constraint on such a figure is a set of allowed values of that allocation,
// and the goal is met by the candidates whose allocations lie in those sets with a sum the
// points-left constraints allow. Each objective is a function of one allocation (or of the pair,
// or of the sum, or of nothing). The search tabulates those functions per allocation value, takes
// the first objective's best value that some completion allows (a completion's sums are the sumset
// of the other allocations' sets, worked out on bit sets) and keeps only the values (pairs, sum)
// that reach it; then the next objective over what is left, and so on; then the fewest points,
// then fixes AllocStr, AllocSpr and AllocDex one after the other at the smallest value that still
// has a completion. That is exactly the order of Key below, over every candidate, without
// visiting them one by one.
#include "engine/planner.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "chart/monsters.h"
#include "chart/skills.h"
#include "engine/attack_range.h"
#include "engine/bit_set.h"
#include "engine/comparison.h"
#include "engine/pair_search.h"
#include "engine/progression.h"
#include "rules/field_text.h"
#include "rules/wrap.h"

namespace vsc {

namespace {

// What a term's value depends on.
enum class Dep { None, Sum, Str, Spr, Dex, Pow, StrDex };

// A figure of one attribute alone depends on that attribute's allocation.
constexpr Dep attrDep(Attr a) {
    switch (a) {
    case Attr::Str: return Dep::Str;
    case Attr::Spr: return Dep::Spr;
    case Attr::Dex: return Dep::Dex;
    case Attr::Pow: return Dep::Pow;
    }
    return Dep::None;
}

// One value for each attribute.
template <typename T> struct PerAttr {
    std::array<T, 4> values{};
    T& operator[](Attr a) { return values[size_t(a)]; }
    const T& operator[](Attr a) const { return values[size_t(a)]; }
};

// The allocations typed before AllocPow, in the order they are typed.
constexpr std::array<Attr, 3> kTypedBeforePow{Attr::Str, Attr::Spr, Attr::Dex};

Dep figureDep(FieldId f, bool attackReadsDex) {
    if (const std::optional<Attr> a = allocTarget(f))
        return attrDep(*a);
    switch (f) {
    case FieldId::BonusPointsLeft: return Dep::Sum;
    case FieldId::TotalStr: return Dep::Str;
    case FieldId::TotalSpr:
    case FieldId::MP:
    case FieldId::MagicAttack: return Dep::Spr;
    case FieldId::TotalDex: return Dep::Dex;
    case FieldId::TotalPow:
    case FieldId::HP:
    case FieldId::Defence: return Dep::Pow;
    case FieldId::Attack: return attackReadsDex ? Dep::StrDex : Dep::Str;
    default: return Dep::None; // Weight
    }
}

// The plain hit's place among the skills: the search asks for every constraint at every value.
constexpr int kNullPlanSkill = [] {
    for (size_t i = 0; i < kPlanSkills.size(); ++i)
        if (kPlanSkills[i].name == kNullSkill)
            return int(i);
    return -1;
}();

Dep termDep(const PlanTerm& t, bool attackReadsDex) {
    if (t.kind == PlanTerm::Figure)
        return figureDep(t.figure, attackReadsDex);
    return t.skill == kNullPlanSkill ? figureDep(FieldId::Attack, attackReadsDex) : Dep::Spr;
}

// Each field's place among the figures a plan compares, or -1.
constexpr std::array<int8_t, kFieldCount> kFigureSlots = [] {
    std::array<int8_t, kFieldCount> slots{};
    slots.fill(-1);
    for (size_t i = 0; i < kComparedFields.size(); ++i)
        slots[index(kComparedFields[i])] = int8_t(i);
    return slots;
}();

// The order of the answer: the objectives in turn (smaller is better; those a goal lacks are 0),
// points spent, AllocStr, AllocSpr, AllocDex, then the free rings' choices.
struct Key {
    std::array<int64_t, kMostGoalObjectives> objectives{};
    int32_t spent = 0;
    std::array<int32_t, 4> alloc{};
    std::array<int32_t, 3> rings{};
    // Spelt out, not <=>: the page's C++ library cannot yet compare tuples that way.
    bool operator<(const Key& o) const {
        return std::tie(objectives, spent, alloc[0], alloc[1], alloc[2], rings) <
               std::tie(o.objectives, o.spent, o.alloc[0], o.alloc[1], o.alloc[2], o.rings);
    }
};

constexpr int64_t kNoValue = std::numeric_limits<int64_t>::max();

// The search counts its work in steps (one allocation's value with the constraints it is judged
// by, or one pass of a candidate's evaluation: well under a microsecond each) and asks whether it
// is still wanted once every so many, so that a Cancel ends it within a millisecond or so, at a
// cost too small to measure.
class Looks {
public:
    explicit Looks(const PlanWanted& wanted) : wanted_(wanted ? &wanted : nullptr) {}
    void step(uint64_t work = 1) {
        if (!wanted_)
            return;
        done_ += work;
        if (done_ < kStepsBetweenLooks)
            return;
        done_ = 0;
        if (!(*wanted_)())
            throw PlanStopped();
    }

private:
    static constexpr uint64_t kStepsBetweenLooks = 4096;
    const PlanWanted* wanted_;
    uint64_t done_ = 0;
};

// The search at one level.
class LevelSearch {
public:
    LevelSearch(const PlanModel& model, const PlanGoal& goal, Looks& looks)
        : m_(model), goal_(goal), looks_(looks), size_(model.budget() + 1) {
        const bool dex = m_.attackReadsDex();
        // min Level is settled by the levels tried; the objectives after it settle a level's ties.
        for (const PlanObjective& o : goal_.objectives)
            if (o.kind != PlanObjective::MinLevel) {
                objectives_.push_back(&o);
                deps_.push_back(termDep(o.target, dex));
            }
        joint_ = std::find(deps_.begin(), deps_.end(), Dep::StrDex) != deps_.end();
        for (const PlanConstraint& c : goal_.constraints)
            joint_ = joint_ || termDep(c.term, dex) == Dep::StrDex;
    }

    std::optional<Key> run() {
        // Weight is the same for every candidate.
        PlanFigures constant{};
        constant[FigWeight] = m_.weight();
        for (const PlanConstraint& c : goal_.constraints)
            if (termDep(c.term, m_.attackReadsDex()) == Dep::None && !constraintHolds(c, {constant, {}}))
                return std::nullopt;
        // Points-left constraints bound the points spent.
        lo_ = 0;
        hi_ = m_.budget();
        for (const PlanConstraint& c : goal_.constraints)
            if (termDep(c.term, false) == Dep::Sum) {
                // Bounds far outside 0..budget say the same as the nearest that is not.
                const int64_t b =
                    m_.budget() - std::clamp<int64_t>(c.bound, -(int64_t(1) << 40), int64_t(1) << 40);
                if (c.kind == PlanConstraint::AtLeast)
                    hi_ = int32_t(std::clamp<int64_t>(b, -1, hi_));
                else
                    lo_ = int32_t(std::clamp<int64_t>(b, lo_, int64_t(m_.budget()) + 1));
            }
        if (lo_ > hi_)
            return std::nullopt;

        // Free rings: every choice, but only one of those that add the same to the totals (the
        // smallest, which the order prefers).
        const size_t free = m_.freeRings().size();
        const int combos = 1 << (2 * free);
        auto choicesOf = [free](int code) {
            std::array<int32_t, 3> choices{};
            for (size_t r = 0; r < free; ++r)
                choices[r] = ((code >> (2 * (free - 1 - r))) & 3) + 1;
            return choices;
        };
        if (!somePartMeetsEach(combos, choicesOf))
            return std::nullopt;
        std::optional<Key> best;
        std::vector<std::array<int32_t, 4>> seen;
        for (int code = 0; code < combos; ++code) {
            const std::array<int32_t, 3> choices = choicesOf(code);
            const std::array<int32_t, 4> part = m_.ringPart(choices);
            if (std::find(seen.begin(), seen.end(), part) != seen.end())
                continue;
            seen.push_back(part);
            std::optional<Key> found = forRings(part);
            if (!found)
                continue;
            for (size_t r = 0; r < free; ++r)
                found->rings[size_t(m_.freeRings()[r] - 1)] = choices[r];
            if (!best || *found < *best)
                best = found;
        }
        return best;
    }

private:
    // The cheap test before a level's search: where the constraints on one attribute hold for no
    // allocation under any ring part it can take, the level meets nothing. The allocations tried
    // are all of 0..budget, a superset of what the search allows, so a level that fails here
    // fails there. Defence fed back depends on more than AllocPow, so a constraint on Defence
    // leaves Power to the search then; HP and TotalPow read AllocPow alone whatever Defence does.
    template <typename ChoicesOf> bool somePartMeetsEach(int combos, ChoicesOf choicesOf) {
        const bool dex = m_.attackReadsDex();
        for (Attr a : kAttrs) {
            const bool pow = a == Attr::Pow;
            // The skills of Spirit are read as one range of the Magic Attack (attack_range.h).
            std::vector<const PlanConstraint*> own, skills;
            for (const PlanConstraint& c : goal_.constraints)
                if (termDep(c.term, dex) == attrDep(a))
                    (a == Attr::Spr && c.term.kind != PlanTerm::Figure ? skills : own).push_back(&c);
            if (own.empty() && skills.empty())
                continue;
            const AttackRange magic = attackRangeOf(skills, FigMagicAttack);
            const bool readsDefence = std::any_of(own.begin(), own.end(), [](const PlanConstraint* c) {
                return c->term.kind == PlanTerm::Figure && c->term.figure == FieldId::Defence;
            });
            if (pow && readsDefence && m_.defenceFeedsBack())
                continue;
            std::vector<int32_t> parts;
            for (int code = 0; code < combos; ++code) {
                const int32_t part = m_.ringPart(choicesOf(code))[size_t(a)];
                if (std::find(parts.begin(), parts.end(), part) == parts.end())
                    parts.push_back(part);
            }
            bool met = false;
            for (size_t i = 0; i < parts.size() && !met; ++i) {
                const Table& t = table(a, parts[i]);
                // Without feedback every Defence settles, so it is needed only where it is read.
                const auto* def =
                    pow && readsDefence ? &defences(parts[i], m_.levelTyped() ? 1 : 0) : nullptr;
                // From the most points down: a bound to reach is met there first, as a rule.
                for (int32_t v = size_ - 1; v >= 0 && !met; --v) {
                    looks_.step(1 + own.size());
                    if (def && !(*def)[size_t(v)])
                        continue;
                    const PlanValues f = valuesOf(a, v, t, def);
                    const int32_t m = f.figures[FigMagicAttack];
                    met = (skills.empty() || (m >= magic.lo && m <= magic.hi)) &&
                          std::all_of(own.begin(), own.end(),
                                      [&](const PlanConstraint* c) { return constraintHolds(*c, f); });
                }
            }
            if (!met)
                return false;
        }
        return true;
    }

    struct Table {
        std::vector<int32_t> total;
        std::vector<int32_t> part; // Str: the Strength part of Attack; Dex: the Dex part
    };

    const Table& table(Attr attr, int32_t ringPart) {
        auto [it, fresh] = tables_.try_emplace({attr, ringPart});
        if (fresh) {
            Table& t = it->second;
            t.total.resize(size_t(size_));
            for (int32_t v = 0; v < size_; ++v)
                t.total[size_t(v)] = m_.total(attr, v, ringPart);
            looks_.step(uint64_t(size_));
            if (attr == Attr::Str || (attr == Attr::Dex && m_.attackReadsDex())) {
                t.part.resize(size_t(size_));
                for (int32_t v = 0; v < size_; ++v)
                    t.part[size_t(v)] = attr == Attr::Str ? m_.strengthPart(t.total[size_t(v)])
                                                          : m_.dexPart(t.total[size_t(v)]);
            }
        }
        return it->second;
    }

    // Settled Defence per AllocPow for a number of passes before it (nullopt: not settled).
    const std::vector<std::optional<int32_t>>& defences(int32_t ringPart, int passesBefore) {
        auto [it, fresh] = defences_.try_emplace({ringPart, passesBefore});
        if (fresh) {
            it->second.resize(size_t(size_));
            for (int32_t w = 0; w < size_; ++w) {
                it->second[size_t(w)] = m_.settledDefence(w, ringPart, passesBefore);
                looks_.step(kSettlePasses + 1);
            }
        }
        return it->second;
    }

    // The figures that depend on allocation v of one attribute, and that allocation.
    PlanValues valuesOf(Attr attr, int32_t v, const Table& t,
                        const std::vector<std::optional<int32_t>>* def) const {
        PlanValues values;
        values.alloc[size_t(attr)] = v;
        PlanFigures& f = values.figures;
        const int32_t total = t.total[size_t(v)];
        f[FigTotalStr + size_t(attr)] = total;
        switch (attr) {
        case Attr::Str: f[FigAttack] = t.part[size_t(v)]; break;
        case Attr::Spr:
            f[FigMagicAttack] = m_.magicAttack(total);
            f[FigMP] = hpMpPool(total);
            break;
        case Attr::Pow:
            f[FigHP] = hpMpPool(total);
            f[FigDefence] = def ? (*def)[size_t(v)].value_or(0) : 0;
            break;
        case Attr::Dex: break;
        }
        return values;
    }

    // Objective j's value for a candidate's values, smaller better.
    int64_t normalized(size_t j, const PlanValues& values) const {
        const int64_t v = termValue(objectives_[j]->target, values);
        return objectives_[j]->kind == PlanObjective::Max ? -v : v;
    }
    // Objective j where it depends on nothing (Weight, the same for every candidate).
    int64_t constantObjective(size_t j) const {
        PlanValues f;
        f.figures[FigWeight] = m_.weight();
        return normalized(j, f);
    }
    // Objective j where it depends on the points spent (the points left: one value per sum).
    int64_t sumObjective(size_t j, int32_t spent) const {
        PlanValues f;
        f.figures[FigBonusPointsLeft] = m_.bonusPointsLeft(spent);
        return normalized(j, f);
    }

    std::optional<Key> forRings(const std::array<int32_t, 4>& part) {
        PerAttr<const Table*> tables;
        for (Attr a : kAttrs)
            tables[a] = &table(a, part[size_t(a)]);
        const int32_t powPart = part[size_t(Attr::Pow)];

        // Defence, fed back through a formula item, may depend on how many passes ran before
        // AllocPow was typed. Where it does, the candidates are split by which of AllocStr,
        // AllocSpr and AllocDex keep the text the sheet shows; each part has one count.
        const int typed = m_.levelTyped() ? 1 : 0;
        bool uniform = true;
        if (m_.defenceFeedsBack()) {
            const auto& first = defences(powPart, typed);
            for (int extra = 1; extra <= 3 && uniform; ++extra)
                uniform = defences(powPart, typed + extra) == first;
        }
        std::optional<Key> best;
        for (int keep = 0; keep < (uniform ? 1 : 8); ++keep) {
            PerAttr<std::optional<int32_t>> only; // the one value allowed, or
            PerAttr<std::optional<int32_t>> not_; // the one value left out (none for AllocPow)
            int passes = typed;
            bool possible = true;
            for (size_t i = 0; i < kTypedBeforePow.size() && !uniform; ++i) {
                const Attr a = kTypedBeforePow[i];
                const std::optional<int32_t> shown = m_.shownAllocation(a);
                if (keep & (1 << i)) {
                    possible = possible && shown && *shown >= 0 && *shown < size_;
                    only[a] = shown;
                } else {
                    not_[a] = shown;
                    ++passes;
                }
            }
            if (!possible)
                continue;
            const std::optional<Key> found = inPart(tables, defences(powPart, passes), only, not_);
            if (found && (!best || *found < *best))
                best = found;
        }
        return best;
    }

    std::optional<Key> inPart(const PerAttr<const Table*>& tables,
                              const std::vector<std::optional<int32_t>>& def,
                              const PerAttr<std::optional<int32_t>>& only,
                              const PerAttr<std::optional<int32_t>>& not_) {
        const bool dex = m_.attackReadsDex();
        // Each attribute's allowed values, and each objective that depends on one attribute
        // alone, per value of that attribute (kNoValue where the value is not allowed).
        PerAttr<BitSet> allowed;
        Objectives objective(objectives_.size());
        for (Attr a : kAttrs) {
            const bool pow = a == Attr::Pow;
            // The same table, part and history give the same set: free rings' choices that add
            // nothing to this attribute reuse it.
            const AllowedKey key{a, tables[a], only[a].value_or(-1), not_[a].value_or(-1),
                                 pow ? &def : nullptr};
            if (const auto known = allowedSets_.find(key); known != allowedSets_.end()) {
                if (!known->second.first.any())
                    return std::nullopt;
                allowed[a] = known->second.first;
                for (size_t j = 0; j < objectives_.size(); ++j)
                    if (deps_[j] == attrDep(a))
                        objective[j] = &known->second.second[j];
                continue;
            }
            BitSet& set = allowed[a] = BitSet(size_);
            const bool carries = std::find(deps_.begin(), deps_.end(), attrDep(a)) != deps_.end();
            bool needed = carries || (pow && m_.defenceFeedsBack());
            for (const PlanConstraint& c : goal_.constraints)
                needed = needed || termDep(c.term, dex) == attrDep(a);
            std::vector<std::vector<int64_t>> own(objectives_.size());
            for (size_t j = 0; j < objectives_.size(); ++j)
                if (deps_[j] == attrDep(a))
                    own[j].assign(size_t(size_), kNoValue);
            for (int32_t v = 0; v < size_; ++v) {
                looks_.step(1 + goal_.constraints.size());
                if ((only[a] && v != *only[a]) || (not_[a] && v == *not_[a]))
                    continue;
                if (pow && !def[size_t(v)])
                    continue; // does not settle
                if (!needed) {
                    set.set(v);
                    continue;
                }
                const PlanValues f = valuesOf(a, v, *tables[a], &def);
                bool ok = true;
                for (const PlanConstraint& c : goal_.constraints)
                    if (termDep(c.term, dex) == attrDep(a) && !constraintHolds(c, f)) {
                        ok = false;
                        break;
                    }
                if (!ok)
                    continue;
                set.set(v);
                for (size_t j = 0; j < objectives_.size(); ++j)
                    if (deps_[j] == attrDep(a))
                        own[j][size_t(v)] = normalized(j, f);
            }
            const auto& stored = allowedSets_[key] = {set, std::move(own)};
            for (size_t j = 0; j < objectives_.size(); ++j)
                if (deps_[j] == attrDep(a))
                    objective[j] = &stored.second[j];
            if (!set.any())
                return std::nullopt;
        }
        return joint_ ? jointSearch(tables, allowed, objective) : separateSearch(allowed, objective);
    }

    // Per objective, its value per value of the one attribute it depends on (null otherwise).
    using Objectives = std::vector<const std::vector<int64_t>*>;

    // The sums of points a candidate may spend, lo..hi.
    struct Bounds {
        int32_t lo = 0, hi = 0;
    };

    struct Best {
        int64_t objective = kNoValue;
        int32_t spent = 0;
    };

    // Over variables (sets of values with their costs) and sums within `sums`: where one of them
    // carries the objective (`carrier`, its value per member in `objective`), the best value a
    // completion allows and the fewest points for it; else the best value of objective `onSum`
    // over the sums a completion reaches and its sum, or (no onSum) the fewest points.
    std::optional<Best> bestOver(const std::vector<const BitSet*>& vars, Bounds sums, int carrier,
                                 const std::vector<int64_t>* objective, std::optional<size_t> onSum) const {
        Best best;
        if (carrier < 0) {
            BitSet all = *vars[0];
            for (size_t i = 1; i < vars.size(); ++i) {
                all = BitSet::sumset(all, *vars[i], size_);
                looks_.step(uint64_t(size_));
            }
            for (int32_t t = all.next(sums.lo); t >= 0 && t <= sums.hi; t = all.next(t + 1)) {
                looks_.step();
                if (!onSum)
                    return Best{0, t};
                const int64_t o = sumObjective(*onSum, t);
                if (o < best.objective)
                    best = {o, t};
            }
        } else {
            BitSet rest(size_);
            rest.set(0);
            for (size_t i = 0; i < vars.size(); ++i)
                if (int(i) != carrier) {
                    rest = BitSet::sumset(rest, *vars[i], size_);
                    looks_.step(uint64_t(size_));
                }
            const std::vector<int32_t> next = rest.nextTable();
            const BitSet& own = *vars[size_t(carrier)];
            for (int32_t v = own.next(0); v >= 0 && v <= sums.hi; v = own.next(v + 1)) {
                looks_.step();
                const int32_t t = next[size_t(std::max(0, sums.lo - v))];
                if (t < 0 || v + t > sums.hi)
                    continue;
                const int64_t o = (*objective)[size_t(v)];
                if (o < best.objective || (o == best.objective && v + t < best.spent))
                    best = {o, v + t};
            }
        }
        if (best.objective == kNoValue)
            return std::nullopt;
        return best;
    }

    static BitSet onlyBest(const BitSet& set, const std::vector<int64_t>& objective, int64_t best) {
        BitSet out(set.size());
        for (int32_t v = set.next(0); v >= 0; v = set.next(v + 1))
            if (objective[size_t(v)] == best)
                out.set(v);
        return out;
    }

    // The attribute objective j depends on alone, if it does.
    std::optional<Attr> carrierOf(size_t j) const {
        for (Attr a : kAttrs)
            if (deps_[j] == attrDep(a))
                return a;
        return std::nullopt;
    }

    std::optional<Key> separateSearch(PerAttr<BitSet>& allowed, const Objectives& objective) {
        // The variables in the order of kAttrs, so that a carrier's place is its attribute's.
        const std::vector<const BitSet*> vars{&allowed[Attr::Str], &allowed[Attr::Spr], &allowed[Attr::Dex],
                                              &allowed[Attr::Pow]};
        Key key;
        Bounds sums{lo_, hi_};
        // Each objective in turn: its best value that some completion allows, then only the values
        // (or the sum) that reach it are left for the next. The last one's search gives the fewest
        // points of what it leaves.
        std::optional<int32_t> fewest;
        for (size_t j = 0; j < objectives_.size(); ++j) {
            if (deps_[j] == Dep::None) {
                key.objectives[j] = constantObjective(j);
                continue;
            }
            const std::optional<Attr> carrier = carrierOf(j);
            const std::optional<Best> best =
                bestOver(vars, sums, carrier ? int(*carrier) : -1, carrier ? objective[j] : nullptr, j);
            if (!best)
                return std::nullopt;
            key.objectives[j] = best->objective;
            if (carrier)
                allowed[*carrier] = onlyBest(allowed[*carrier], *objective[j], best->objective);
            else
                sums = {best->spent, best->spent}; // the points left differ from sum to sum
            fewest = best->spent;
        }
        if (!fewest) {
            const std::optional<Best> found = bestOver(vars, sums, -1, nullptr, std::nullopt);
            if (!found)
                return std::nullopt;
            fewest = found->spent;
        }
        // Fix AllocStr, AllocSpr, AllocDex in turn at the smallest value that leaves a completion.
        const int32_t total = *fewest;
        const BitSet dexPow = BitSet::sumset(allowed[Attr::Dex], allowed[Attr::Pow], size_);
        const BitSet sprDexPow = BitSet::sumset(allowed[Attr::Spr], dexPow, size_);
        key.spent = total;
        int32_t left = total;
        // What the attributes after each one may add up to.
        PerAttr<const BitSet*> after;
        after[Attr::Str] = &sprDexPow;
        after[Attr::Spr] = &dexPow;
        after[Attr::Dex] = &allowed[Attr::Pow];
        for (Attr a : kTypedBeforePow) {
            int32_t v = allowed[a].next(0);
            while (v >= 0 && v <= left && !after[a]->test(left - v))
                v = allowed[a].next(v + 1);
            if (v < 0 || v > left)
                throw std::logic_error("planner: no completion for the best sum");
            key.alloc[size_t(a)] = v;
            left -= v;
        }
        key.alloc[size_t(Attr::Pow)] = left;
        return key;
    }

    // Strength and Dex together, where Attack reads both.
    std::optional<Key> jointSearch(const PerAttr<const Table*>& tables, PerAttr<BitSet>& allowed,
                                   const Objectives& objective) {
        const bool dex = m_.attackReadsDex();
        const std::vector<int32_t>& strPart = tables[Attr::Str]->part;
        const std::vector<int32_t>& dexPart = tables[Attr::Dex]->part;
        std::vector<const PlanConstraint*> pairConstraints;
        for (const PlanConstraint& c : goal_.constraints)
            if (termDep(c.term, dex) == Dep::StrDex)
                pairConstraints.push_back(&c);
        const BitSet& strs = allowed[Attr::Str];
        const BitSet& dexes = allowed[Attr::Dex];
        // The pair constraints, and the objectives on the pair settled so far, hold on one range
        // of Attack; the pairs are taken by runs of it.
        AttackRange range = attackRangeOf(pairConstraints);
        auto inAnswer = [&](int32_t s, int32_t d) {
            const int32_t attack = wrapAdd(strPart[size_t(s)], dexPart[size_t(d)]);
            return attack >= range.lo && attack <= range.hi;
        };
        const PairSearch pairs(
            strPart, dexPart,
            {[](void* looks, uint64_t work) { static_cast<Looks*>(looks)->step(work); }, &looks_});
        // The sums the pairs still in the answer reach.
        auto pairSums = [&] { return pairs.sums({&strs, &dexes, range.lo, range.hi}); };

        Key key;
        Bounds sums{lo_, hi_};
        std::optional<int32_t> fewest; // of what the objectives so far leave
        int32_t firstStr = -1;         // the smallest AllocStr of a pair that reaches it, if known
        for (size_t j = 0; j < objectives_.size(); ++j) {
            const Dep dep = deps_[j];
            if (dep == Dep::None) {
                key.objectives[j] = constantObjective(j);
                continue;
            }
            Best best;
            if (dep == Dep::Str || dep == Dep::Dex || dep == Dep::StrDex) {
                // The sums of a pair that a completion within the bounds allows, each with the
                // fewest points it spends.
                const BitSet rest = BitSet::sumset(allowed[Attr::Spr], allowed[Attr::Pow], size_);
                const std::vector<int32_t> next = rest.nextTable();
                auto fewestFor = [&](int32_t sum) { return next[size_t(std::max(0, sums.lo - sum))]; };
                BitSet completed(size_);
                for (int32_t c = 0; c < size_; ++c)
                    if (fewestFor(c) >= 0 && c + fewestFor(c) <= sums.hi)
                        completed.set(c);
                // The pairs that reach the best value: a narrower range of Attack, or fewer
                // AllocStr or AllocDex values.
                const PairSet now{&strs, &dexes, range.lo, range.hi};
                BitSet bestStrs = strs, bestDexes = dexes;
                AttackRange bestRange = range;
                if (dep == Dep::StrDex) {
                    // The term never falls as Attack rises: its most is at the highest Attack.
                    const bool most = objectives_[j]->kind == PlanObjective::Max;
                    const std::optional<int32_t> attack =
                        most ? pairs.highestAttack(now, completed) : pairs.lowestAttack(now, completed);
                    if (!attack)
                        return std::nullopt;
                    PlanValues values;
                    values.figures[FigAttack] = *attack;
                    best.objective = normalized(j, values);
                    bestRange = sameValueRange(objectives_[j]->target, *attack, range);
                } else {
                    const bool onStr = dep == Dep::Str;
                    const BitSet reached =
                        onStr ? pairs.strsWith(now, completed) : pairs.dexesWith(now, completed);
                    for (int32_t v = reached.next(0); v >= 0; v = reached.next(v + 1))
                        best.objective = std::min(best.objective, (*objective[j])[size_t(v)]);
                    if (best.objective == kNoValue)
                        return std::nullopt;
                    (onStr ? bestStrs : bestDexes) = onlyBest(reached, *objective[j], best.objective);
                }
                const PairSet bestPairs{&bestStrs, &bestDexes, bestRange.lo, bestRange.hi};
                const BitSet bestSums = pairs.sums(bestPairs);
                best.spent = std::numeric_limits<int32_t>::max();
                for (int32_t c = bestSums.next(0); c >= 0; c = bestSums.next(c + 1))
                    if (completed.test(c))
                        best.spent = std::min(best.spent, c + fewestFor(c));
                BitSet fewestSums(size_);
                for (int32_t c = bestSums.next(0); c >= 0; c = bestSums.next(c + 1))
                    if (completed.test(c) && c + fewestFor(c) == best.spent)
                        fewestSums.set(c);
                firstStr = pairs.strsWith(bestPairs, fewestSums).next(0);
                if (firstStr < 0)
                    throw std::logic_error("planner: no pair reaches the best");
                if (dep == Dep::StrDex) {
                    range = bestRange;
                } else {
                    const Attr a = dep == Dep::Str ? Attr::Str : Attr::Dex;
                    allowed[a] = onlyBest(allowed[a], *objective[j], best.objective);
                }
            } else {
                // The variables: the pair's sums, AllocSpr and AllocPow; a carrier is one of the last two.
                const std::optional<Attr> carrier = carrierOf(j);
                const BitSet pairs = pairSums();
                const std::optional<Best> found =
                    bestOver({&pairs, &allowed[Attr::Spr], &allowed[Attr::Pow]}, sums,
                             !carrier                ? -1
                             : *carrier == Attr::Spr ? 1
                                                     : 2,
                             carrier ? objective[j] : nullptr, j);
                if (!found)
                    return std::nullopt;
                best = *found;
                if (carrier)
                    allowed[*carrier] = onlyBest(allowed[*carrier], *objective[j], best.objective);
                else
                    sums = {best.spent, best.spent};
                firstStr = -1;
            }
            key.objectives[j] = best.objective;
            fewest = best.spent;
        }
        if (!fewest) {
            const BitSet pairs = pairSums();
            const std::optional<Best> found =
                bestOver({&pairs, &allowed[Attr::Spr], &allowed[Attr::Pow]}, sums, -1, nullptr, std::nullopt);
            if (!found)
                return std::nullopt;
            fewest = found->spent;
        }
        // The smallest AllocStr with a completion, then AllocSpr, then AllocDex.
        const int32_t total = *fewest;
        const BitSet sprPow = BitSet::sumset(allowed[Attr::Spr], allowed[Attr::Pow], size_);
        // A pair reaches exactly the fewest points only with its own fewest, so the smallest
        // AllocStr of a pair at the last pair objective's best with its own fewest is the one.
        int32_t s = firstStr;
        if (s < 0) {
            BitSet completing(size_);
            for (int32_t c = 0; c <= total; ++c)
                if (sprPow.test(total - c))
                    completing.set(c);
            s = pairs.strsWith({&strs, &dexes, range.lo, range.hi}, completing).next(0);
        }
        if (s < 0)
            throw std::logic_error("planner: no completion for the best sum");
        BitSet dexesWith(size_);
        for (int32_t d = dexes.next(0); d >= 0 && s + d <= total; d = dexes.next(d + 1))
            if (inAnswer(s, d))
                dexesWith.set(d);
        const BitSet dexPow = BitSet::sumset(dexesWith, allowed[Attr::Pow], size_);
        const BitSet& sprs = allowed[Attr::Spr];
        int32_t p = sprs.next(0);
        while (p >= 0 && !(s + p <= total && dexPow.test(total - s - p)))
            p = sprs.next(p + 1);
        int32_t d = p < 0 ? -1 : dexesWith.next(0);
        while (d >= 0 && !allowed[Attr::Pow].test(total - s - p - d))
            d = dexesWith.next(d + 1);
        if (p < 0 || d < 0)
            throw std::logic_error("planner: no completion for the best sum");
        key.spent = total;
        key.alloc = {s, p, d, total - s - p - d};
        return key;
    }

    const PlanModel& m_;
    const PlanGoal& goal_;
    Looks& looks_;
    int32_t size_;
    std::vector<const PlanObjective*> objectives_; // those the search settles, in order
    std::vector<Dep> deps_;                        // what each depends on
    bool joint_ = false;
    int32_t lo_ = 0, hi_ = 0;
    std::map<std::pair<Attr, int32_t>, Table> tables_;
    std::map<std::pair<int32_t, int>, std::vector<std::optional<int32_t>>> defences_;
    using AllowedKey = std::tuple<Attr, const Table*, int32_t, int32_t, const void*>;
    std::map<AllowedKey, std::pair<BitSet, std::vector<std::vector<int64_t>>>> allowedSets_;
};

// Typing raises a pass only when the text differs.
void countedType(StatCalc& calc, FieldId id, int32_t value, uint64_t* passes) {
    const std::string text = formatNumber(value);
    if (passes && calc.text(id) != text)
        ++*passes;
    calc.typeText(id, text);
}

void candidateSteps(StatCalc& calc, const PlanCandidate& c, bool typeLevel, uint64_t* passes) {
    if (typeLevel)
        countedType(calc, FieldId::Level, c.level, passes);
    for (Attr a : kAttrs)
        countedType(calc, allocField(a), c.alloc[size_t(a)], passes);
    for (int ring = 1; ring <= 3; ++ring)
        if (c.rings[size_t(ring - 1)] != 0)
            calc.setRingChoice(ring, c.rings[size_t(ring - 1)]);
}

} // namespace

int64_t termValue(const PlanTerm& term, const PlanValues& values) {
    const PlanFigures& f = values.figures;
    if (term.kind == PlanTerm::Figure) {
        if (const std::optional<Attr> a = allocTarget(term.figure))
            return values.alloc[size_t(*a)];
        const int slot = kFigureSlots[index(term.figure)];
        if (slot < 0)
            throw std::logic_error("planner: a term of no figure");
        return f[size_t(slot)];
    }
    const PlanSkill& skill = kPlanSkills[size_t(term.skill)];
    const int32_t damage = SkillDamage(skill.button, skill.name, f[FigAttack], f[FigMagicAttack]);
    if (term.kind == PlanTerm::Damage)
        return damage;
    int64_t kills = 0;
    for (const Monster& m : kMonsters)
        kills += damage >= m.hitPoints ? 1 : 0;
    return kills;
}

bool constraintHolds(const PlanConstraint& c, const PlanValues& values) {
    if (c.kind == PlanConstraint::Keep)
        throw std::logic_error("planner: keep is read as its four constraints");
    const int64_t v = termValue(c.term, values);
    return c.kind == PlanConstraint::AtMost ? v <= c.bound : v >= c.bound;
}

CandidateOutcome evaluateCandidate(const SheetState& sheet, const PlanCandidate& c, bool typeLevel,
                                   uint64_t* passes) {
    StatCalc copy(figuresOnly());
    copy.restore(sheet);
    candidateSteps(copy, c, typeLevel, passes);
    CandidateOutcome out;
    out.settled = settle(copy, passes);
    for (size_t i = 0; i < kComparedFields.size(); ++i)
        out.figures[i] = copy.number(kComparedFields[i]);
    return out;
}

PlanFigures planFiguresOf(const SheetState& sheet) {
    PlanFigures figures{};
    for (size_t i = 0; i < kComparedFields.size(); ++i)
        figures[i] = readNumber(sheet.fields[index(kComparedFields[i])]);
    return figures;
}

bool applyCandidate(StatCalc& calc, const PlanCandidate& c, bool typeLevel) {
    candidateSteps(calc, c, typeLevel, nullptr);
    return settle(calc);
}

std::array<int32_t, 4> placedAllocations(const SheetState& sheet) {
    std::array<int32_t, 4> placed{};
    for (Attr a : kAttrs)
        placed[size_t(a)] = readNumber(sheet.fields[index(allocField(a))]);
    return placed;
}

namespace {

// The search at one level, the goal's constraints as the planner applies them: NoneMeets when no
// candidate of the level is eligible (or the level has no candidate).
PlanAnswer searchLevel(const SheetState& sheet, const PlanGoal& goal, int32_t level, bool typeLevel,
                       Looks& looks, uint64_t& figurePasses) {
    PlanAnswer answer;
    if (bonusPointsAt(level, readNumber(sheet.fields[index(FieldId::PowerPellets)])) < 0)
        return answer;
    // A model's pass, and later the answer's evaluation, take a few microseconds each.
    looks.step(64);
    const PlanModel model(sheet, level, typeLevel);
    ++figurePasses;
    if (!model.known())
        throw std::logic_error("planner: an item the planner does not know");
    std::optional<Key> key = LevelSearch(model, goal, looks).run();
    if (!key)
        return answer;
    answer.candidate = {level, key->alloc, key->rings};
    // The answer's own evaluation gives its figures, and must agree with the model.
    const CandidateOutcome full = evaluateCandidate(sheet, answer.candidate, typeLevel, &figurePasses);
    if (!full.settled || full != model.simulate(answer.candidate))
        throw std::logic_error("planner: the model and the sheet disagree");
    const PlanValues values{full.figures, answer.candidate.alloc};
    for (const PlanConstraint& c : goal.constraints)
        if (!constraintHolds(c, values))
            throw std::logic_error("planner: the answer does not meet the goal");
    answer.status = PlanAnswer::Found;
    answer.figures = full.figures;
    for (const PlanObjective& o : goal.objectives)
        answer.objectives.push_back(o.kind == PlanObjective::MinLevel ? level : termValue(o.target, values));
    answer.objective = answer.objectives.front();
    return answer;
}

} // namespace

PlanAnswer planFor(const SheetState& sheet, const PlanGoal& asked, const PlanWanted& wanted) {
    Looks looks(wanted);
    PlanAnswer answer;
    // "keep" is read once, as the sheet stands when the search starts.
    PlanGoal goal = asked;
    goal.constraints = plannedConstraints(asked, placedAllocations(sheet));
    const bool minLevel = goal.minLevel();
    const int32_t pellets = readNumber(sheet.fields[index(FieldId::PowerPellets)]);
    const int32_t shownLevel = readNumber(sheet.fields[index(FieldId::Level)]);
    const int32_t first = minLevel ? kLowestPlannedLevel : shownLevel;
    const int32_t last = minLevel ? kHighestPlannedLevel : shownLevel;
    for (int64_t level = first; level <= last; ++level)
        if (bonusPointsAt(int32_t(level), pellets) > kMostPlannedPoints) {
            answer.status = PlanAnswer::TooManyPoints;
            return answer;
        }
    for (int64_t level = first; level <= last; ++level) {
        uint64_t passes = answer.figurePasses;
        PlanAnswer found = searchLevel(sheet, goal, int32_t(level), minLevel, looks, passes);
        found.figurePasses = passes;
        answer = found;
        if (answer.status == PlanAnswer::Found)
            return answer;
    }
    return answer;
}

PlanAnswer planAtLevel(const SheetState& sheet, const PlanGoal& asked, int32_t level, bool typeLevel,
                       const PlanWanted& wanted) {
    Looks looks(wanted);
    PlanGoal goal = asked;
    goal.constraints = plannedConstraints(asked, placedAllocations(sheet));
    PlanAnswer answer;
    if (bonusPointsAt(level, readNumber(sheet.fields[index(FieldId::PowerPellets)])) > kMostPlannedPoints) {
        answer.status = PlanAnswer::TooManyPoints;
        return answer;
    }
    uint64_t passes = 0;
    answer = searchLevel(sheet, goal, level, typeLevel, looks, passes);
    answer.figurePasses = passes;
    return answer;
}

} // namespace vsc
