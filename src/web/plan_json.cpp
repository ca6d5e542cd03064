// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/plan_json.h"

#include <string>

#include "engine/plan_report.h"
#include "headless/command_line.h"

namespace vsc::web {

namespace {

using sheet::Json;
using sheet::latin1Text;

Json found(const PlanReport& report) {
    Json allocations = Json::array();
    for (int32_t a : report.candidate.alloc)
        allocations.push_back(a);
    Json rings = Json::array();
    for (const std::string& choice : report.ringChoices)
        rings.push_back(choice.empty() ? Json() : Json(choice));
    Json rows = Json::array();
    for (const PlanReportRow& row : report.rows)
        rows.push_back(Json::object({{"name", latin1Text(row.name)},
                                     {"now", latin1Text(row.now)},
                                     {"planned", latin1Text(row.planned)},
                                     {"change", row.change ? Json(*row.change) : Json()}}));
    Json kills = Json::array();
    for (const PlanSkillKills& k : report.kills) {
        Json monsters = Json::array();
        for (const std::string& m : k.newlyOneHit)
            monsters.push_back(latin1Text(m));
        kills.push_back(Json::object({{"skill", latin1Text(k.skill)}, {"newlyOneHit", std::move(monsters)}}));
    }
    return Json::object({{"goal", latin1Text(report.goal)},
                         {"status", "found"},
                         {"minLevel", report.minLevel},
                         {"level", report.candidate.level},
                         {"allocations", std::move(allocations)},
                         {"rings", std::move(rings)},
                         {"pointsLeft", report.pointsLeft},
                         {"rows", std::move(rows)},
                         {"kills", std::move(kills)},
                         {"summary", latin1Text(planSummary(report))},
                         {"aside", latin1Text(planAside(report))}});
}

} // namespace

Json planJson(const SheetState& sheet, std::string_view text) {
    PlanGoal goal;
    try {
        goal = sheet::parseGoalArgument(std::string(text));
    } catch (const GoalError& e) {
        return Json::object({{"goalError", sheet::validUtf8(e.what())}});
    }
    const PlanReport report = planReport(sheet, goal, planFor(sheet, goal));
    if (report.status == PlanAnswer::Found)
        return found(report);
    Json reach = Json::array();
    for (const PlanConstraintAlone& a : report.alone)
        reach.push_back(latin1Text(aloneLine(a)));
    const bool tooMany = report.status == PlanAnswer::TooManyPoints;
    return Json::object({{"goal", latin1Text(report.goal)},
                         {"status", tooMany ? "tooManyPoints" : "none"},
                         {"message", latin1Text(planSummary(report))},
                         {"reach", std::move(reach)},
                         {"aside", latin1Text(planAside(report))}});
}

} // namespace vsc::web
