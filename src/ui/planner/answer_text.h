// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The planner's report in the words the window uses: each row under the name the Character Stats
// page gives its figure ("Total Spirit", "Bonus points left"), figures with their thousands
// grouped, a ring's new choice with the one it replaces, and sentences on what the table alone
// does not say (the rings changed, the points left unspent).
//
// Thousands are grouped with a comma whatever the player's locale: the goal field reads "30,000"
// as a number (and would read "30.000" as no number at all), so a figure copied from the answer
// into the goal reads back as the same figure.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "engine/plan_report.h"

namespace vsc::ui {

struct AnswerRow {
    QString key; // the report's name of the row: "TotalSpr", "kills GW", "Ring 1"
    QString name;
    QString now;
    QString planned;
    QString change;
    int direction = 0; // the change: 1 a gain, -1 a loss, 0 none or not a number
};

// "33,750", "-1,234".
QString groupedNumber(int64_t value);
// The change as the table shows it: "+1,500", "-20", "0".
QString signedGrouped(int64_t value);

// The report's rows (for an answer found), in its order.
std::vector<AnswerRow> answerRows(const PlanReport& report);

// What the answer changes that the table shows only in passing, one sentence each: each ring whose
// choice changes ("Ring 1: Spirit (was Strength)."), and why points are left unspent.
QStringList answerSentences(const PlanReport& report);

} // namespace vsc::ui
