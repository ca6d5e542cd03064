// SPDX-License-Identifier: GPL-3.0-or-later
// A settled candidate's TotalStr .. TotalPow, HP, MP, Magic Attack and (where the weapon reads
// Strength alone) Attack are the model's functions of one allocation and the free rings' part, as
// the level's search reads them; so the fewest points of each attribute meeting its constraints
// bound what every eligible candidate spends from below.
#include "engine/plan_points_needed.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "chart/skills.h"
#include "rules/sheet_arithmetic.h"

namespace vsc {

namespace {

// The attribute whose allocation alone gives the term's value, if there is one.
std::optional<Attr> attributeOf(const PlanTerm& t, bool attackReadsDex) {
    if (t.kind != PlanTerm::Figure) {
        if (kPlanSkills[size_t(t.skill)].name != kNullSkill)
            return Attr::Spr;
        return attackReadsDex ? std::nullopt : std::optional<Attr>(Attr::Str);
    }
    if (const std::optional<Attr> a = allocTarget(t.figure))
        return a;
    switch (t.figure) {
    case FieldId::TotalStr: return Attr::Str;
    case FieldId::TotalSpr: return Attr::Spr;
    case FieldId::TotalDex: return Attr::Dex;
    case FieldId::TotalPow: return Attr::Pow;
    case FieldId::HP: return Attr::Pow;
    case FieldId::MP:
    case FieldId::MagicAttack: return Attr::Spr;
    case FieldId::Attack: return attackReadsDex ? std::nullopt : std::optional<Attr>(Attr::Str);
    default: return std::nullopt;
    }
}

} // namespace

PointsNeeded pointsNeeded(const PlanModel& m, const std::vector<PlanConstraint>& constraints) {
    const int32_t budget = m.budget();
    if (budget < 0)
        return PointsNeeded::NoRoom;
    // The most points a candidate may spend: the budget, less what a points-left bound keeps.
    int64_t most = budget;
    std::array<std::vector<const PlanConstraint*>, 4> own;
    for (const PlanConstraint& c : constraints) {
        if (c.term.kind == PlanTerm::Figure && c.term.figure == FieldId::BonusPointsLeft) {
            if (c.kind == PlanConstraint::AtLeast)
                most = std::min<int64_t>(most, int64_t(budget) - c.bound);
            continue;
        }
        if (const std::optional<Attr> a = attributeOf(c.term, m.attackReadsDex()))
            own[size_t(*a)].push_back(&c);
    }
    if (most < 0)
        return PointsNeeded::NoRoom;

    // The fewest points of attribute a that meet its constraints with ring part `part`.
    std::map<std::pair<Attr, int32_t>, int64_t> fewest;
    const auto fewestOf = [&](Attr a, int32_t part) {
        auto [it, fresh] = fewest.try_emplace({a, part}, int64_t(budget) + 1);
        if (fresh)
            for (int32_t v = 0; v <= budget; ++v) {
                PlanValues values;
                values.alloc[size_t(a)] = v;
                PlanFigures& f = values.figures;
                const int32_t total = m.total(a, v, part);
                f[FigTotalStr + size_t(a)] = total;
                if (a == Attr::Str)
                    f[FigAttack] = m.strengthPart(total);
                if (a == Attr::Spr) {
                    f[FigMagicAttack] = m.magicAttack(total);
                    f[FigMP] = hpMpPool(total);
                }
                if (a == Attr::Pow)
                    f[FigHP] = hpMpPool(total);
                if (std::all_of(own[size_t(a)].begin(), own[size_t(a)].end(),
                                [&](const PlanConstraint* c) { return constraintHolds(*c, values); })) {
                    it->second = v;
                    break;
                }
            }
        return it->second;
    };

    const size_t free = m.freeRings().size();
    bool reached = false; // each attribute's constraints hold for some allocation of it
    for (int code = 0; code < (1 << (2 * free)); ++code) {
        std::array<int32_t, 3> choices{};
        for (size_t r = 0; r < free; ++r)
            choices[r] = ((code >> (2 * (free - 1 - r))) & 3) + 1;
        const std::array<int32_t, 4> part = m.ringPart(choices);
        int64_t spent = 0;
        for (Attr a : kAttrs)
            if (!own[size_t(a)].empty())
                spent += fewestOf(a, part[size_t(a)]);
        if (spent <= most)
            return PointsNeeded::MayMeet;
        reached = reached || std::all_of(kAttrs.begin(), kAttrs.end(), [&](Attr a) {
                      return own[size_t(a)].empty() || fewestOf(a, part[size_t(a)]) <= budget;
                  });
    }
    return reached ? PointsNeeded::NoRoom : PointsNeeded::OutOfReach;
}

} // namespace vsc
