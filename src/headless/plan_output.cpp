// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/plan_output.h"

#include <algorithm>

#include "engine/comparison.h"
#include "engine/plan_words.h"
#include "rules/joined.h"

namespace vsc::sheet {

namespace {

// The same order as kAttributeNames. A candidate's alloc and the rows of PlanNextPoints::more are
// read with an index into these lists, so all of them must be reordered together.
constexpr std::array<FieldId, 4> kAllocations{FieldId::AllocStr, FieldId::AllocSpr, FieldId::AllocDex,
                                              FieldId::AllocPow};
// Also the names of the ring choices, which count from 1; see ringName.
constexpr std::array<std::string_view, 4> kAttributeNames{"Strength", "Spirit", "Dex", "Power"};

// A missing value becomes an explicit null, so its key stays in the document.
Json orNull(const std::optional<int64_t>& value) { return value ? Json(*value) : Json(nullptr); }

// The figures carry no names of their own: figures[i] belongs to kComparedFields[i], here as in
// figureTable.
Json figuresJson(const PlanFigures& figures) {
    Json out = Json::object();
    for (size_t i = 0; i < kComparedFields.size(); ++i)
        out[std::string(fieldInfo(kComparedFields[i]).name)] = figures[i];
    return out;
}

// For ranges whose elements the JSON library takes as they are. Texts of the core must go through
// textsJson, which makes them UTF-8 first.
template <typename T> Json arrayOf(const T& values) {
    Json out = Json::array();
    for (const auto& v : values)
        out.push_back(v);
    return out;
}

Json textsJson(const std::vector<std::string>& texts) {
    Json out = Json::array();
    for (const std::string& t : texts)
        out.push_back(latin1Text(t));
    return out;
}

// The same reasons as unmetText prints, but with the terms instead of the wording for players, and
// with fromLevel and morePellets whatever the kind of goal.
Json unmetJson(const PlanUnmet& unmet) {
    Json alone = Json::array();
    for (const PlanAlone& a : unmet.alone)
        alone.push_back(
            Json::object({{"term", latin1Text(a.term)}, {"best", orNull(a.best)}, {"needs", a.needs}}));
    return Json::object({{"alone", std::move(alone)},
                         {"without", textsJson(unmet.without)},
                         {"fromLevel", unmet.fromLevel ? Json(*unmet.fromLevel) : Json(nullptr)},
                         {"morePellets", orNull(unmet.morePellets)}});
}

// --- The text ---

std::string padLeft(const std::string& s, size_t width) {
    // A text wider than its column is kept whole and pushes the rest of the row to the right;
    // nothing is cut.
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}
std::string padRight(const std::string& s, size_t width) {
    return s.size() >= width ? s : s + std::string(width - s.size(), ' ');
}
// Adds only the plus: 1 gets one, 0 does not, and the sign of a negative number is left to
// groupedNumber.
std::string signedGrouped(int64_t value) { return (value > 0 ? "+" : "") + groupedNumber(value); }

// Choices 1 to 4 are Strength to Power, so 3 reads entry 2, Dex. Any other number gives a question
// mark instead of reading outside the list.
std::string ringName(int32_t choice) {
    return choice >= 1 && choice <= 4 ? std::string(kAttributeNames[size_t(choice - 1)]) : "?";
}

// Reads plan.planned without a test, so it may be called only when there are planned figures;
// foundText, its caller, runs only for a plan that was found.
void figureTable(std::string& out, const PlanExplanation& plan) {
    constexpr size_t kName = 20, kNumber = 12;
    out += padRight("", kName) + padLeft("Now", kNumber) + padLeft("Planned", kNumber) +
           padLeft("Change", kNumber) + "\n";
    for (size_t i = 0; i < kComparedFields.size(); ++i) {
        const int32_t now = plan.now[i], planned = (*plan.planned)[i];
        // The change is worked out in 64 bits, because the difference of two 32-bit figures may
        // not fit in 32.
        out += padRight(std::string(fieldInfo(kComparedFields[i]).label), kName) +
               padLeft(groupedNumber(now), kNumber) + padLeft(groupedNumber(planned), kNumber) +
               padLeft(signedGrouped(int64_t(planned) - now), kNumber) + "\n";
    }
}

// One row an attribute and one column a step. The headings come from kNextPointSteps and the cells
// from next.more, so each row needs its values in the order of those steps.
void nextPointsTable(std::string& out, const PlanNextPoints& next) {
    constexpr size_t kName = 12, kNumber = 10;
    out += "\nWhere more points would take " + next.words + " (now " + groupedNumber(next.now) + "):\n";
    out += padRight("", kName);
    for (int32_t step : kNextPointSteps)
        out += padLeft("+" + std::to_string(step), kNumber);
    out += "\n";
    for (size_t a = 0; a < kAttributeNames.size(); ++a) {
        out += padRight("  " + std::string(kAttributeNames[a]), kName);
        for (int64_t v : next.more[a])
            out += padLeft(groupedNumber(v), kNumber);
        out += "\n";
    }
}

// For a found plan only: the candidate, the planned figures and the ring choices are taken as
// present.
void foundText(std::string& out, const PlanExplanation& plan) {
    const PlanCandidate& c = plan.candidate;
    std::vector<std::string> parts;
    for (size_t a = 0; a < kAllocations.size(); ++a)
        parts.push_back(std::string(fieldInfo(kAllocations[a]).label) + " " + groupedNumber(c.alloc[a]));
    out += "Best at level " + groupedNumber(c.level) + ": " + joined(parts) + ".\n";
    // Rings that were not free to change are left out. The index is shared by rings, freeRings and
    // ringsNow; the printed number is one higher.
    for (size_t r = 0; r < plan.rings.size(); ++r)
        if (plan.freeRings[r])
            out += "Ring " + std::to_string(r + 1) + ": " + ringName(plan.rings[r]) +
                   (plan.rings[r] == plan.ringsNow[r] ? " (as now)"
                                                      : " (was " + ringName(plan.ringsNow[r]) + ")") +
                   ".\n";
    const int32_t left = (*plan.planned)[FigBonusPointsLeft];
    // Nothing is said when all points are spent. With 1 left the line reads "1 bonus point", with
    // any other count "bonus points".
    if (left != 0)
        out += groupedNumber(left) + " bonus point" + (left == 1 ? "" : "s") +
               " left unspent: no allocation that spends more meets the goal better.\n";
    out += "\n";
    figureTable(out, plan);
}

// Three parts: how far each constraint gets alone, which single one could be dropped, and what
// level or pellets would help. minLevel leaves out the last part.
void unmetText(std::string& out, const PlanUnmet& unmet, bool minLevel) {
    if (!unmet.alone.empty()) {
        out += "Each constraint alone:\n";
        // An empty best means there is no figure to quote, so the line says that no allocation
        // settles and still gives what is needed.
        for (const PlanAlone& a : unmet.alone)
            out += "  " + a.words + ": " +
                   (a.best ? a.termWords + " " + groupedNumber(*a.best) + " at best"
                           : std::string("no allocation settles")) +
                   ", needs " + groupedNumber(a.needs) + ".\n";
    }
    out += "\n";
    // An empty list is an answer in itself: no single constraint can be dropped to make the rest
    // possible.
    if (unmet.without.empty())
        out += "Leaving out any one constraint is not enough.\n";
    else
        for (const std::string& w : unmet.without) {
            // Every constraint has its line among those alone, in its words.
            const auto alone = std::find_if(unmet.alone.begin(), unmet.alone.end(),
                                            [&w](const PlanAlone& a) { return a.term == w; });
            // unmet.without holds terms, while players read words, so the words are borrowed from
            // the entry with the same term. Without such an entry the term itself is printed.
            out +=
                "Drop \"" + (alone != unmet.alone.end() ? alone->words : w) + "\" and the rest can be met.\n";
        }
    // Stops before the advice on level and pellets.
    if (minLevel)
        return;
    out += unmet.fromLevel ? "The goal can be met from level " + groupedNumber(*unmet.fromLevel) + ".\n"
                           : std::string("The goal cannot be met at any level.\n");
    out += unmet.morePellets ? "It can be met with " + groupedNumber(*unmet.morePellets) +
                                   " more power pellet" + (*unmet.morePellets == 1 ? "" : "s") + ".\n"
                             : std::string("No number of more power pellets lets it be met.\n");
}

} // namespace

// Parts without an answer are written as null, so a reader finds the same keys whether or not a
// plan was found. The exception is nextPoints, which is left out altogether.
Json planJson(const PlanExplanation& plan) {
    const bool found = plan.status == PlanAnswer::Found;
    Json doc = Json::object();
    doc["goal"] = latin1Text(plan.goal);
    doc["found"] = found;
    // The candidate and the rings are read only for a found plan; freeRings and the present
    // figures do not depend on it.
    doc["level"] = found ? Json(plan.candidate.level) : Json(nullptr);
    doc["alloc"] = found ? arrayOf(plan.candidate.alloc) : Json(nullptr);
    doc["rings"] = found ? arrayOf(plan.rings) : Json(nullptr);
    doc["freeRings"] = arrayOf(plan.freeRings);
    doc["now"] = figuresJson(plan.now);
    // Follows plan.planned itself, not the found flag.
    doc["planned"] = plan.planned ? figuresJson(*plan.planned) : Json(nullptr);
    Json objectives = Json::array();
    for (const PlanObjectiveValue& o : plan.objectives)
        objectives.push_back(
            Json::object({{"term", latin1Text(o.term)}, {"now", o.now}, {"planned", orNull(o.planned)}}));
    doc["objectives"] = std::move(objectives);
    Json constraints = Json::array();
    for (const PlanConstraintReach& c : plan.constraints)
        constraints.push_back(Json::object({{"term", latin1Text(c.term)},
                                            {"now", c.now},
                                            {"planned", orNull(c.planned)},
                                            {"margin", orNull(c.margin)}}));
    doc["constraints"] = std::move(constraints);
    Json kills = Json::array();
    for (const PlanKills& k : plan.kills)
        kills.push_back(Json::object({{"skill", latin1Text(k.skill)},
                                      {"now", k.now},
                                      {"planned", orNull(k.planned)},
                                      {"newly", textsJson(k.newly)}}));
    doc["kills"] = std::move(kills);
    doc["notOnChart"] = textsJson(plan.notOnChart);
    if (plan.nextPoints) {
        Json next =
            Json::object({{"term", latin1Text(plan.nextPoints->term)}, {"now", plan.nextPoints->now}});
        // The rows are keyed by the allocation fields' names, next to term and now in the same
        // object.
        for (size_t a = 0; a < kAllocations.size(); ++a)
            next[std::string(fieldInfo(kAllocations[a]).name)] = arrayOf(plan.nextPoints->more[a]);
        doc["nextPoints"] = std::move(next);
    }
    doc["unmet"] = plan.unmet ? unmetJson(*plan.unmet) : Json(nullptr);
    return doc;
}

// Puts the core's Latin-1 texts together unconverted. The caller converts the finished text once;
// converting a part here would encode it twice.
std::string planText(const PlanExplanation& plan) {
    std::string out = "Plan for " + plan.goal + "\n\n";
    if (plan.status == PlanAnswer::Found)
        foundText(out, plan);
    else
        out += "No allocation meets the goal.\n";

    // The lines are gathered first so that the heading is printed only when there is something
    // under it. The same string then serves the constraints, hence the clear between them.
    std::string terms;
    for (const PlanObjectiveValue& o : plan.objectives)
        terms += "  " + o.words + ": " + groupedNumber(o.now) +
                 (o.planned ? " now, " + groupedNumber(*o.planned) + " planned" : std::string(" now")) +
                 ".\n";
    if (!terms.empty())
        out += "\nObjectives:\n" + terms;
    terms.clear();
    for (const PlanConstraintReach& c : plan.constraints) {
        terms += "  " + c.words + ": " + c.termWords + " " + groupedNumber(c.now) + " now";
        // margin is read without a test of its own: a constraint with a planned value must have
        // its margin too. A margin of 0 meets the constraint exactly and reads "nothing to spare".
        if (c.planned)
            terms +=
                ", " + groupedNumber(*c.planned) + " planned, " +
                (*c.margin == 0 ? std::string("nothing to spare") : groupedNumber(*c.margin) + " to spare");
        terms += ".\n";
    }
    if (!terms.empty())
        out += "\nConstraints:\n" + terms;

    if (!plan.kills.empty())
        out += "\n";
    for (const PlanKills& k : plan.kills) {
        out += k.skill + " one-hits " + groupedNumber(k.now) + " monster" + (k.now == 1 ? "" : "s") + " now";
        if (k.planned)
            out += ", " + groupedNumber(*k.planned) + " planned";
        out += ".";
        // What is newly killed makes sense only against a plan, so without a planned count the
        // sentence ends after the present one.
        if (k.planned)
            out += k.newly.empty() ? " None newly." : " Newly: " + joined(k.newly) + ".";
        out += "\n";
    }
    if (!plan.notOnChart.empty())
        out += "Not on this character's chart: " + joined(plan.notOnChart) + ".\n";
    if (plan.nextPoints)
        nextPointsTable(out, *plan.nextPoints);
    // Follows the presence of the reasons, not the status tested above.
    if (plan.unmet) {
        out += "\n";
        unmetText(out, *plan.unmet, plan.minLevel);
    }
    return out;
}

} // namespace vsc::sheet
