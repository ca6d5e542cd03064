// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reasons of an answer in sentences, for the page's text beside the table: with an answer,
// how much each constraint has to spare and the skills the character's chart lacks; with none,
// how far each constraint gets alone beside the figure it needs, the constraint whose dropping
// lets the rest be met, and the level and the power pellets with which the goal can be met.
#include <QStringList>

#include "engine/plan_reasons.h"

namespace vsc::ui {

// One sentence a line: "HP at least 60: HP 62, 2 to spare."
QStringList foundReasons(const PlanExplanation& plan);
// "Each constraint alone:" and a line each ("HP>=100000000: HP 329 at best, needs 100,000,000."),
// then what would do.
QStringList unmetReasons(const PlanExplanation& plan);

} // namespace vsc::ui
