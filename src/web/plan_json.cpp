// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/plan_json.h"

#include <string>

#include "engine/plan_reasons.h"
#include "engine/plan_report.h"
#include "headless/command_line.h"
#include "headless/plan_output.h"

namespace vsc::web {

namespace {

using sheet::Json;
using sheet::latin1Text;

// For a report whose status is Found: the candidate's level, allocations and rings go out as they
// stand, with no check that there is a candidate.
Json found(const PlanReport& report) {
    Json allocations = Json::array();
    for (int32_t a : report.candidate.alloc)
        allocations.push_back(a);
    Json rings = Json::array();
    // An empty choice becomes null but keeps its place, so the position in the array still tells
    // which ring is meant.
    for (const std::string& choice : report.ringChoices)
        rings.push_back(choice.empty() ? Json() : Json(choice));
    Json rows = Json::array();
    // "change" is null for a row that has none, which the page can tell from a change of 0.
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

// The answer explained as --plan's document has it, with the words a player reads each term by
// beside it and the rings as the sheet has them, so that the page lays it out as it comes.
Json explainedJson(const PlanExplanation& plan) {
    // This is the document writer from the sheet namespace, not the planJson below, which calls
    // this function. The words are then added to the document it returns.
    Json doc = sheet::planJson(plan);
    // The words are matched to the document by position alone, here and in the loops below. This
    // holds only while sheet::planJson writes these lists in the plan's own order, one entry for
    // each element.
    for (size_t i = 0; i < plan.objectives.size(); ++i)
        doc["objectives"][i]["words"] = latin1Text(plan.objectives[i].words);
    for (size_t i = 0; i < plan.constraints.size(); ++i) {
        doc["constraints"][i]["words"] = latin1Text(plan.constraints[i].words);
        doc["constraints"][i]["termWords"] = latin1Text(plan.constraints[i].termWords);
    }
    if (plan.nextPoints)
        doc["nextPoints"]["words"] = latin1Text(plan.nextPoints->words);
    // Without an unmet part nothing is added under "unmet", and "withoutWords" is not there
    // either.
    if (plan.unmet) {
        for (size_t i = 0; i < plan.unmet->alone.size(); ++i) {
            doc["unmet"]["alone"][i]["words"] = latin1Text(plan.unmet->alone[i].words);
            doc["unmet"]["alone"][i]["termWords"] = latin1Text(plan.unmet->alone[i].termWords);
        }
        Json without = Json::array();
        for (const std::string& term : plan.unmet->without) {
            // The term's own text stands in when no entry of `alone` has that term, so each term
            // in `without` yields one line. If several entries share the term, the words of the
            // last one are used.
            std::string words = term;
            for (const PlanAlone& a : plan.unmet->alone)
                if (a.term == term)
                    words = a.words;
            without.push_back(latin1Text(words));
        }
        doc["unmet"]["withoutWords"] = std::move(without);
    }
    Json ringsNow = Json::array();
    for (int32_t r : plan.ringsNow)
        ringsNow.push_back(r);
    doc["ringsNow"] = std::move(ringsNow);
    return doc;
}

} // namespace

// The goal is parsed first, and a goal that cannot be read ends here with the parser's message.
// Otherwise one answer feeds both the report and the explanation, so the two speak of the same
// plan.
Json planJson(const SheetState& sheet, std::string_view text) {
    PlanGoal goal;
    try {
        goal = sheet::parseGoalArgument(std::string(text));
    } catch (const GoalError& e) {
        return Json::object({{"goalError", sheet::validUtf8(e.what())}});
    }
    const PlanAnswer answer = planFor(sheet, goal);
    const PlanReport report = planReport(sheet, goal, answer);
    if (report.status == PlanAnswer::Found) {
        Json doc = found(report);
        doc["explained"] = explainedJson(explainAnswer(sheet, goal, answer));
        return doc;
    }
    Json reach = Json::array();
    for (const PlanConstraintAlone& a : report.alone)
        reach.push_back(latin1Text(aloneLine(a)));
    // Every status other than Found and TooManyPoints is told as "none".
    const bool tooMany = report.status == PlanAnswer::TooManyPoints;
    Json doc = Json::object({{"goal", latin1Text(report.goal)},
                             {"status", tooMany ? "tooManyPoints" : "none"},
                             {"message", latin1Text(planSummary(report))},
                             {"reach", std::move(reach)},
                             {"aside", latin1Text(planAside(report))}});
    // With too many points there is no "explained" key at all, not a null one, so the page has to
    // check that it is there.
    if (!tooMany)
        doc["explained"] = explainedJson(explainAnswer(sheet, goal, answer));
    return doc;
}

} // namespace vsc::web
