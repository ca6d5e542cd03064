// SPDX-License-Identifier: GPL-3.0-or-later
// The search. At one level the model (planner_model.h) gives every settled figure as a function
// of one allocation (Attack of two, Strength and Dex, for the formula bows; the points left of
// their sum). So each constraint on such a figure is a set of allowed values of that allocation,
// and the goal is met by the candidates whose allocations lie in those sets with a sum the
// points-left constraints allow. The objective is a function of one allocation (or of the pair,
// or of the sum). The search tabulates those functions per allocation value, takes the best
// objective value that some completion allows (a completion's sums are the sumset of the other
// allocations' sets, worked out on bit sets), then the fewest points for it, then fixes AllocStr,
// AllocSpr and AllocDex one after the other at the smallest value that still has a completion.
// That is exactly the order of Key below, over every candidate, without visiting them one by one.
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
#include "engine/bit_set.h"
#include "engine/comparison.h"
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

Dep termDep(const PlanTerm& t, bool attackReadsDex) {
    if (t.kind == PlanTerm::Figure)
        return figureDep(t.figure, attackReadsDex);
    return kPlanSkills[size_t(t.skill)].name == kNullSkill ? figureDep(FieldId::Attack, attackReadsDex)
                                                           : Dep::Spr;
}

// The order of the answer: objective (smaller is better), points spent, AllocStr, AllocSpr,
// AllocDex, then the free rings' choices.
struct Key {
    int64_t objective = 0;
    int32_t spent = 0;
    std::array<int32_t, 4> alloc{};
    std::array<int32_t, 3> rings{};
    // Spelt out, not <=>: the page's C++ library cannot yet compare tuples that way.
    bool operator<(const Key& o) const {
        return std::tie(objective, spent, alloc[0], alloc[1], alloc[2], rings) <
               std::tie(o.objective, o.spent, o.alloc[0], o.alloc[1], o.alloc[2], o.rings);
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
        joint_ = false;
        const bool dex = m_.attackReadsDex();
        if (!goal_.minLevel())
            objectiveDep_ = termDep(target(), dex);
        joint_ = objectiveDep_ == Dep::StrDex;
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
        std::optional<Key> best;
        std::vector<std::array<int32_t, 4>> seen;
        const int combos = 1 << (2 * free);
        for (int code = 0; code < combos; ++code) {
            std::array<int32_t, 3> choices{};
            for (size_t r = 0; r < free; ++r)
                choices[r] = ((code >> (2 * (free - 1 - r))) & 3) + 1;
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
            f[FigDefence] = (*def)[size_t(v)].value_or(0);
            break;
        case Attr::Dex: break;
        }
        return values;
    }

    const PlanTerm& target() const { return goal_.objectives.front().target; }
    int64_t normalized(int64_t value) const {
        return goal_.objectives.front().kind == PlanObjective::Max ? -value : value;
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
        // Each attribute's allowed values, and the objective per value when it depends on one.
        PerAttr<BitSet> allowed;
        PerAttr<std::vector<int64_t>> objective;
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
                objective[a] = known->second.second;
                continue;
            }
            BitSet& set = allowed[a] = BitSet(size_);
            const bool carries = objectiveDep_ == attrDep(a);
            bool needed = carries || (pow && m_.defenceFeedsBack());
            for (const PlanConstraint& c : goal_.constraints)
                needed = needed || termDep(c.term, dex) == attrDep(a);
            if (carries)
                objective[a].assign(size_t(size_), kNoValue);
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
                if (carries)
                    objective[a][size_t(v)] = normalized(termValue(target(), f));
            }
            allowedSets_[key] = {set, objective[a]};
            if (!set.any())
                return std::nullopt;
        }
        return joint_ ? jointSearch(tables, allowed, objective) : separateSearch(allowed, objective);
    }

    // The objective over the points spent, for the goals that do not depend on one attribute.
    int64_t sumObjective(int32_t spent) const {
        if (objectiveDep_ != Dep::Sum)
            return 0;
        PlanValues f;
        f.figures[FigBonusPointsLeft] = m_.bonusPointsLeft(spent);
        return normalized(termValue(target(), f));
    }

    struct Best {
        int64_t objective = kNoValue;
        int32_t spent = 0;
    };

    // Over variables (sets of values with their costs), the objective carried by one of them
    // (`carrier`, its value per member in `objective`) or by the sum: the best objective value a
    // completion allows, and the fewest points for it.
    std::optional<Best> bestOver(const std::vector<const BitSet*>& vars, int carrier,
                                 const std::vector<int64_t>* objective) const {
        Best best;
        if (carrier < 0) {
            BitSet all = *vars[0];
            for (size_t i = 1; i < vars.size(); ++i) {
                all = BitSet::sumset(all, *vars[i], size_);
                looks_.step(uint64_t(size_));
            }
            for (int32_t t = all.next(lo_); t >= 0 && t <= hi_; t = all.next(t + 1)) {
                looks_.step();
                const int64_t o = sumObjective(t);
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
            for (int32_t v = own.next(0); v >= 0 && v <= hi_; v = own.next(v + 1)) {
                looks_.step();
                const int32_t t = next[size_t(std::max(0, lo_ - v))];
                if (t < 0 || v + t > hi_)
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

    std::optional<Key> separateSearch(PerAttr<BitSet>& allowed,
                                      const PerAttr<std::vector<int64_t>>& objective) {
        std::optional<Attr> carrier;
        for (Attr a : kAttrs)
            if (objectiveDep_ == attrDep(a))
                carrier = a;
        // The variables in the order of kAttrs, so that the carrier's place is its attribute's.
        const std::optional<Best> best =
            bestOver({&allowed[Attr::Str], &allowed[Attr::Spr], &allowed[Attr::Dex], &allowed[Attr::Pow]},
                     carrier ? int(*carrier) : -1, carrier ? &objective[*carrier] : nullptr);
        if (!best)
            return std::nullopt;
        if (carrier)
            allowed[*carrier] = onlyBest(allowed[*carrier], objective[*carrier], best->objective);
        // Fix AllocStr, AllocSpr, AllocDex in turn at the smallest value that leaves a completion.
        const int32_t total = best->spent;
        const BitSet dexPow = BitSet::sumset(allowed[Attr::Dex], allowed[Attr::Pow], size_);
        const BitSet sprDexPow = BitSet::sumset(allowed[Attr::Spr], dexPow, size_);
        Key key{best->objective, total, {}, {}};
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
                                   const PerAttr<std::vector<int64_t>>& objective) {
        const bool dex = m_.attackReadsDex();
        const std::vector<int32_t>& strPart = tables[Attr::Str]->part;
        const std::vector<int32_t>& dexPart = tables[Attr::Dex]->part;
        std::vector<const PlanConstraint*> pairConstraints;
        for (const PlanConstraint& c : goal_.constraints)
            if (termDep(c.term, dex) == Dep::StrDex)
                pairConstraints.push_back(&c);
        auto pairFigures = [&](int32_t s, int32_t d) {
            PlanValues f;
            f.figures[FigTotalStr] = tables[Attr::Str]->total[size_t(s)];
            f.figures[FigTotalDex] = tables[Attr::Dex]->total[size_t(d)];
            f.figures[FigAttack] = wrapAdd(strPart[size_t(s)], dexPart[size_t(d)]);
            f.alloc[size_t(Attr::Str)] = s;
            f.alloc[size_t(Attr::Dex)] = d;
            return f;
        };
        auto pairOk = [&](int32_t s, int32_t d) {
            if (pairConstraints.empty())
                return true;
            const PlanValues f = pairFigures(s, d);
            for (const PlanConstraint* c : pairConstraints)
                if (!constraintHolds(*c, f))
                    return false;
            return true;
        };
        auto pairObjective = [&](int32_t s, int32_t d) -> int64_t {
            switch (objectiveDep_) {
            case Dep::Str: return objective[Attr::Str][size_t(s)];
            case Dep::Dex: return objective[Attr::Dex][size_t(d)];
            default: return normalized(termValue(target(), pairFigures(s, d)));
            }
        };
        const bool onPair =
            objectiveDep_ == Dep::Str || objectiveDep_ == Dep::Dex || objectiveDep_ == Dep::StrDex;
        const BitSet& strs = allowed[Attr::Str];
        const BitSet& dexes = allowed[Attr::Dex];

        Best best;
        int32_t firstStr = -1; // the smallest AllocStr of a pair that reaches the best
        if (onPair) {
            const BitSet rest = BitSet::sumset(allowed[Attr::Spr], allowed[Attr::Pow], size_);
            const std::vector<int32_t> next = rest.nextTable();
            for (int32_t s = strs.next(0); s >= 0 && s <= hi_; s = strs.next(s + 1))
                for (int32_t d = dexes.next(0); d >= 0 && s + d <= hi_; d = dexes.next(d + 1)) {
                    looks_.step(1 + pairConstraints.size());
                    const int32_t t = next[size_t(std::max(0, lo_ - s - d))];
                    if (t < 0 || s + d + t > hi_ || !pairOk(s, d))
                        continue;
                    const int64_t o = pairObjective(s, d);
                    if (o < best.objective || (o == best.objective && s + d + t < best.spent)) {
                        best = {o, s + d + t};
                        firstStr = s;
                    }
                }
            if (best.objective == kNoValue)
                return std::nullopt;
        } else {
            BitSet sums(size_);
            for (int32_t s = strs.next(0); s >= 0; s = strs.next(s + 1))
                for (int32_t d = dexes.next(0); d >= 0 && s + d < size_; d = dexes.next(d + 1)) {
                    looks_.step(1 + pairConstraints.size());
                    if (!sums.test(s + d) && pairOk(s, d))
                        sums.set(s + d);
                }
            // The variables: the pair's sums, AllocSpr and AllocPow; the carrier is one of the last two.
            const std::optional<Attr> carrier = objectiveDep_ == Dep::Spr   ? std::optional(Attr::Spr)
                                                : objectiveDep_ == Dep::Pow ? std::optional(Attr::Pow)
                                                                            : std::nullopt;
            const std::optional<Best> found = bestOver({&sums, &allowed[Attr::Spr], &allowed[Attr::Pow]},
                                                       !carrier                ? -1
                                                       : *carrier == Attr::Spr ? 1
                                                                               : 2,
                                                       carrier ? &objective[*carrier] : nullptr);
            if (!found)
                return std::nullopt;
            best = *found;
            if (carrier)
                allowed[*carrier] = onlyBest(allowed[*carrier], objective[*carrier], best.objective);
        }
        auto inAnswer = [&](int32_t s, int32_t d) {
            return pairOk(s, d) && (!onPair || pairObjective(s, d) == best.objective);
        };
        // The smallest AllocStr with a completion, then AllocSpr, then AllocDex.
        const int32_t total = best.spent;
        const BitSet sprPow = BitSet::sumset(allowed[Attr::Spr], allowed[Attr::Pow], size_);
        // A pair reaches exactly the fewest points only with its own fewest, so the first pair
        // the objective's scan met at the best is the one with the smallest AllocStr.
        int32_t s = firstStr;
        for (int32_t v = strs.next(0); v >= 0 && v <= total && s < 0; v = strs.next(v + 1))
            for (int32_t d = dexes.next(0); d >= 0 && v + d <= total; d = dexes.next(d + 1)) {
                looks_.step(1 + pairConstraints.size());
                if (sprPow.test(total - v - d) && inAnswer(v, d)) {
                    s = v;
                    break;
                }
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
        return Key{best.objective, total, {s, p, d, total - s - p - d}, {}};
    }

    const PlanModel& m_;
    const PlanGoal& goal_;
    Looks& looks_;
    int32_t size_;
    Dep objectiveDep_ = Dep::None;
    bool joint_ = false;
    int32_t lo_ = 0, hi_ = 0;
    std::map<std::pair<Attr, int32_t>, Table> tables_;
    std::map<std::pair<int32_t, int>, std::vector<std::optional<int32_t>>> defences_;
    using AllowedKey = std::tuple<Attr, const Table*, int32_t, int32_t, const void*>;
    std::map<AllowedKey, std::pair<BitSet, std::vector<int64_t>>> allowedSets_;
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
        const auto& figures = planFigures();
        const auto at = std::find(figures.begin(), figures.end(), term.figure);
        if (at == figures.end())
            throw std::logic_error("planner: a term of no figure");
        return f[size_t(at - figures.begin())];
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

void applyCandidate(StatCalc& calc, const PlanCandidate& c, bool typeLevel) {
    candidateSteps(calc, c, typeLevel, nullptr);
    settle(calc);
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
    answer.objective = goal.minLevel() ? level : termValue(goal.objectives.front().target, values);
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
