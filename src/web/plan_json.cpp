// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/plan_json.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "chart/monsters.h"
#include "chart/skills.h"
#include "engine/comparison.h"
#include "engine/planner.h"
#include "headless/command_line.h"
#include "rules/field_text.h"

namespace vsc::web {

namespace {

using sheet::Json;
using sheet::latin1Text;

constexpr std::array<const char*, 5> kRingChoiceNames{"", "Str", "Spr", "Dex", "Pow"};
constexpr std::array<FieldId, 4> kAllocations{FieldId::AllocStr, FieldId::AllocSpr, FieldId::AllocDex,
                                              FieldId::AllocPow};

// A row of the answer's table: what, now, planned and the signed change (null for none).
Json row(std::string_view what, const Json& now, const Json& planned, const Json& change) {
    return Json::object({{"name", latin1Text(what)}, {"now", now}, {"planned", planned}, {"change", change}});
}

Json found(const SheetState& sheet, const PlanGoal& goal, const PlanAnswer& answer) {
    const PlanCandidate& c = answer.candidate;
    const bool minLevel = goal.objective == PlanGoal::MinLevel;
    const PlanFigures now = planFiguresOf(sheet);
    const PlanFigures& planned = answer.figures;

    Json allocations = Json::array();
    for (int32_t a : c.alloc)
        allocations.push_back(a);
    Json rings = Json::array();
    for (size_t r = 0; r < c.rings.size(); ++r)
        rings.push_back(c.rings[r] == 0 ? Json() : Json(kRingChoiceNames[size_t(c.rings[r])]));

    Json rows = Json::array();
    if (minLevel) {
        const int32_t level = readNumber(sheet.fields[index(FieldId::Level)]);
        rows.push_back(
            row("Level", std::to_string(level), std::to_string(c.level), int64_t(c.level) - level));
    }
    for (size_t a = 0; a < kAllocations.size(); ++a) {
        const std::string& was = sheet.fields[index(kAllocations[a])];
        rows.push_back(row(fieldInfo(kAllocations[a]).name, latin1Text(was), std::to_string(c.alloc[a]),
                           int64_t(c.alloc[a]) - readNumber(was)));
    }
    for (size_t r = 0; r < c.rings.size(); ++r)
        if (c.rings[r] != 0)
            rows.push_back(row("Ring " + std::to_string(r + 1),
                               kRingChoiceNames[size_t(std::clamp(sheet.ringStats[r], 0, 4))],
                               kRingChoiceNames[size_t(c.rings[r])], Json()));
    for (size_t i = 0; i < kComparedFields.size(); ++i)
        rows.push_back(row(fieldInfo(kComparedFields[i]).name, std::to_string(now[i]),
                           std::to_string(planned[i]), int64_t(planned[i]) - now[i]));

    // Kills: of the skills the goal names, or else of the one the chart has checked.
    std::vector<int> skills = skillsNamed(goal);
    if (skills.empty()) {
        const size_t checked = size_t(std::clamp(sheet.chart.checked - 13, 0, 3));
        if (const int s = planSkillIndex(sheet.chart.captions[checked]); s >= 0)
            skills.push_back(s);
    }
    Json kills = Json::array();
    for (int s : skills) {
        const PlanTerm killTerm{PlanTerm::Kills, FieldId::BonusPointsLeft, s};
        const PlanTerm damage{PlanTerm::Damage, FieldId::BonusPointsLeft, s};
        const int64_t before = termValue(killTerm, now), after = termValue(killTerm, planned);
        const std::string name(kPlanSkills[size_t(s)].name);
        rows.push_back(row("kills " + name, std::to_string(before), std::to_string(after), after - before));
        const int64_t hitBefore = termValue(damage, now), hitAfter = termValue(damage, planned);
        Json monsters = Json::array();
        for (const Monster& m : kMonsters)
            if (hitAfter >= m.hitPoints && hitBefore < m.hitPoints)
                monsters.push_back(latin1Text(m.name));
        kills.push_back(Json::object({{"skill", latin1Text(name)}, {"newlyOneHit", std::move(monsters)}}));
    }

    return Json::object({{"goal", latin1Text(goalText(goal))},
                         {"status", "found"},
                         {"minLevel", minLevel},
                         {"level", c.level},
                         {"allocations", std::move(allocations)},
                         {"rings", std::move(rings)},
                         {"pointsLeft", planned[FigBonusPointsLeft]},
                         {"rows", std::move(rows)},
                         {"kills", std::move(kills)}});
}

} // namespace

Json planJson(const SheetState& sheet, std::string_view text) {
    PlanGoal goal;
    try {
        goal = parseGoal(sheet::fieldTextFromArgument(std::string(text)));
    } catch (const GoalError& e) {
        return Json::object({{"goalError", latin1Text(e.what())}});
    }
    const PlanAnswer answer = planFor(sheet, goal);
    if (answer.status == PlanAnswer::Found)
        return found(sheet, goal, answer);
    Json reach = Json::array();
    // With no answer: how far each constraint alone gets, so the player sees which one is out of
    // reach. (For the lowest level, that would be a search of every level again.)
    if (answer.status == PlanAnswer::NoneMeets && goal.objective != PlanGoal::MinLevel)
        for (const PlanConstraint& c : goal.constraints) {
            PlanGoal alone;
            alone.objective = c.kind == PlanConstraint::AtMost ? PlanGoal::Min : PlanGoal::Max;
            alone.target = c.term;
            const PlanAnswer best = planFor(sheet, alone);
            if (best.status == PlanAnswer::Found)
                reach.push_back(latin1Text(constraintText(c) + ": " + termText(c.term) + " " +
                                           std::to_string(best.objective) + " at best."));
        }
    const bool tooMany = answer.status == PlanAnswer::TooManyPoints;
    return Json::object({{"goal", latin1Text(goalText(goal))},
                         {"status", tooMany ? "tooManyPoints" : "none"},
                         {"message", latin1Text(tooMany ? kTooManyPoints : kNoAllocation)},
                         {"reach", std::move(reach)}});
}

} // namespace vsc::web
