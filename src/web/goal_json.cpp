// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/goal_json.h"

#include <string>

#include "chart/monsters.h"
#include "chart/skills.h"
#include "engine/plan_words.h"
#include "headless/command_line.h"

namespace vsc::web {

namespace {

using sheet::Json;
using sheet::latin1Text;

// The skill is looked up in kPlanSkills only when the term isn't a figure, so a figure's skill
// number is never used here and its "skill" is null. For damage and kills the number is used
// unchecked and has to be a valid index into kPlanSkills.
Json termJson(const PlanTerm& term) {
    return Json::object(
        {{"term", latin1Text(termText(term))},
         {"words", latin1Text(termWords(term))},
         {"skill",
          term.kind == PlanTerm::Figure ? Json() : Json(std::string(kPlanSkills[size_t(term.skill)].name))}});
}

// The null skill counts as on the chart of every character, whatever the captions hold. For other
// names a caption must both match and be visible, since a caption that is present but hidden does
// not count.
bool onChart(const SkillCaptions& chart, std::string_view name) {
    if (name == kNullSkill)
        return true;
    for (size_t b = 0; b < chart.captions.size(); ++b)
        if (chart.visible[b] && chart.captions[b] == name)
            return true;
    return false;
}

// Each field after the kind is filled only for the kinds that use it. A bound gives "term" and
// "bound", a kill gives "monster" and "skill", and a keep leaves all four null.
Json constraintJson(const PlanConstraint& c) {
    // Picked by the kind's number, so the order here must stay that of PlanConstraint's kinds.
    static constexpr const char* kKinds[] = {"atLeast", "atMost", "kill", "keep"};
    const bool bounded = c.kind == PlanConstraint::AtLeast || c.kind == PlanConstraint::AtMost;
    const bool kill = c.kind == PlanConstraint::Kill;
    return Json::object(
        {{"kind", kKinds[c.kind]},
         {"term", bounded ? Json(latin1Text(termText(c.term))) : Json()},
         {"bound", bounded ? Json(c.bound) : Json()},
         {"monster", kill ? Json(latin1Text(std::string(kMonsters[size_t(c.monster)].name))) : Json()},
         {"skill", kill ? Json(std::string(kPlanSkills[size_t(c.term.skill)].name)) : Json()}});
}

} // namespace

Json goalTermsJson(const SheetState& sheet) {
    Json terms = Json::array();
    // Figures carry skill 0 merely to fill the term.
    for (FieldId id : planTargets())
        terms.push_back(termJson({PlanTerm::Figure, id, 0}));
    const SkillCaptions& chart = skillCaptionsFor(sheet.characterId);
    Json skills = Json::array();
    for (size_t s = 0; s < kPlanSkills.size(); ++s) {
        // Both kinds of one skill are added before the next skill's, so the terms run damage,
        // kills, damage, kills. The field given here is a filler, as BonusPointsLeft has no part
        // in the choice of skill.
        for (PlanTerm::Kind kind : {PlanTerm::Damage, PlanTerm::Kills})
            terms.push_back(termJson({kind, FieldId::BonusPointsLeft, int(s)}));
        skills.push_back(Json::object(
            {{"name", std::string(kPlanSkills[s].name)}, {"onChart", onChart(chart, kPlanSkills[s].name)}}));
    }
    Json monsters = Json::array();
    for (const Monster& m : kMonsters)
        monsters.push_back(
            Json::object({{"name", latin1Text(std::string(m.name))}, {"hitPoints", m.hitPoints}}));
    return Json::object(
        {{"terms", std::move(terms)}, {"skills", std::move(skills)}, {"monsters", std::move(monsters)}});
}

Json goalPartsJson(std::string_view text) {
    PlanGoal goal;
    // Only the parser's GoalError becomes an answer for the page; another exception goes on to the
    // caller.
    try {
        goal = sheet::parseGoalArgument(std::string(text));
    } catch (const GoalError& e) {
        return Json::object({{"goalError", sheet::validUtf8(e.what())}});
    }
    // Indexed by the objective's kind, so a kind added or moved in PlanObjective needs the same
    // change here.
    static constexpr const char* kKinds[] = {"max", "min", "minLevel"};
    Json objectives = Json::array();
    for (const PlanObjective& o : goal.objectives)
        objectives.push_back(Json::object(
            {{"kind", kKinds[o.kind]},
             {"term", o.kind == PlanObjective::MinLevel ? Json() : Json(latin1Text(termText(o.target)))}}));
    Json constraints = Json::array();
    for (const PlanConstraint& c : goal.constraints)
        constraints.push_back(constraintJson(c));
    return Json::object({{"goal", latin1Text(goalText(goal))},
                         {"objectives", std::move(objectives)},
                         {"constraints", std::move(constraints)}});
}

} // namespace vsc::web
