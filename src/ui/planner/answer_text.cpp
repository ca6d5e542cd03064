// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner/answer_text.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/plan_words.h"
#include "engine/planner_goal.h"
#include "rules/sheet_fields.h"
#include "ui/latin1.h"

namespace vsc::ui {

namespace {

// Turns a planner report into display strings. answerRows makes one table row from each report
// row, and answerSentences picks out the changed rings and the leftover points. Both send rows
// that isRing accepts through attributeName, because their values are attribute short names rather
// than figures; other values go through figureText, which groups thousands where it can. No state
// is kept between calls.
constexpr std::array<std::string_view, 4> kShortNames{"Str", "Spr", "Dex", "Pow"};
constexpr std::array<const char*, 4> kAttributeNames{"Strength", "Spirit", "Dex", "Power"};

// A ring's choice as the report writes it ("Spr") in the page's words ("Spirit").
QString attributeName(const std::string& shortName) {
    const auto at = std::find(kShortNames.begin(), kShortNames.end(), shortName);
    // A value that is not one of the four short names, an empty one included, reads as "none".
    if (at == kShortNames.end())
        return QStringLiteral("none");
    // The position in one array picks the entry of the other, so both must keep the same order:
    // "Spr" at 1 gives "Spirit".
    return QString::fromLatin1(kAttributeNames[size_t(at - kShortNames.begin())]);
}

// A row's name as the Character Stats page labels the field; other rows keep theirs.
QString rowName(const std::string& name) {
    // The prefix is six characters long, hence substr(6): "kills GW" becomes "Monsters one-hit
    // with GW".
    if (name.starts_with("kills "))
        return QStringLiteral("Monsters one-hit with ") + latin1(std::string_view(name).substr(6));
    if (const std::optional<FieldId> id = findField(name))
        return latin1(fieldInfo(*id).label);
    return latin1(name);
}

// A figure's text grouped when it is a plain whole number, as the report writes numbers; the
// sheet's own text otherwise (a field can hold what the player typed).
QString figureText(const std::string& figure) {
    const QString text = latin1(figure);
    bool number = false;
    const qlonglong value = text.toLongLong(&number);
    // Printing the value back keeps odd spellings as they are: "007" parses as 7 but prints as
    // "7", so it stays "007", while "1500" becomes "1,500".
    return number && QString::number(value) == text ? groupedNumber(value) : text;
}

bool isRing(const std::string& name) { return name.starts_with("Ring "); }

} // namespace

// The vsc:: is needed: inside vsc::ui the bare name finds this function, not the engine's.
QString groupedNumber(int64_t value) { return latin1(vsc::groupedNumber(value)); }

QString signedGrouped(int64_t value) { return value > 0 ? "+" + groupedNumber(value) : groupedNumber(value); }

std::vector<AnswerRow> answerRows(const PlanReport& report) {
    std::vector<AnswerRow> rows;
    for (const PlanReportRow& r : report.rows) {
        AnswerRow row;
        row.key = latin1(r.name);
        row.name = rowName(r.name);
        if (isRing(r.name)) {
            row.now = attributeName(r.now);
            row.planned = attributeName(r.planned);
            // The raw short names are compared, not the display names. A ring's direction stays 0,
            // since a new choice is neither gain nor loss.
            row.change = r.now == r.planned ? QStringLiteral("unchanged")
                                            : row.planned + QStringLiteral(" (was ") + row.now + ")";
        } else {
            row.now = figureText(r.now);
            row.planned = figureText(r.planned);
            // Without a change the text stays empty and the direction 0.
            if (r.change) {
                row.change = signedGrouped(*r.change);
                row.direction = *r.change > 0 ? 1 : *r.change < 0 ? -1 : 0;
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

QStringList answerSentences(const PlanReport& report) {
    QStringList sentences;
    if (report.status != PlanAnswer::Found)
        return sentences;
    for (const PlanReportRow& r : report.rows)
        if (isRing(r.name) && r.now != r.planned)
            sentences << latin1(r.name) + ": " + attributeName(r.planned) + " (was " + attributeName(r.now) +
                             ").";

    if (report.pointsLeft > 0) {
        // The goal as the report wrote it reads back: what it asks for says why points stay over.
        bool keepsPoints = false;
        // If the goal does not parse, keepsPoints stays false and the general sentence is used.
        try {
            const PlanGoal goal = parseGoal(report.goal);
            keepsPoints =
                std::any_of(goal.objectives.begin(), goal.objectives.end(), [](const PlanObjective& o) {
                    // An objective at any place in the goal counts, but only a max whose target is
                    // the leftover points figure itself.
                    return o.kind == PlanObjective::Max && o.target.kind == PlanTerm::Figure &&
                           o.target.figure == FieldId::BonusPointsLeft;
                });
        } catch (const GoalError&) {
        }
        const QString left =
            groupedNumber(report.pointsLeft) + (report.pointsLeft == 1 ? QStringLiteral(" bonus point is")
                                                                       : QStringLiteral(" bonus points are"));
        sentences
            << (keepsPoints
                    ? left + QStringLiteral(
                                 " left unspent: the goal asks for as many unspent as the rest of it allows.")
                    : left + QStringLiteral(" left unspent: no allocation that places more of them does "
                                            "better for the goal, and of allocations that do as well the "
                                            "planner takes the one that places the fewest."));
    }
    return sentences;
}

} // namespace vsc::ui
