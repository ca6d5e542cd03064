// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Progression page says about the route: the objectives the player typed, read by the
// planner's goal parser (objectives only), and the folded steps in the game's names.
#include <QString>
#include <vector>

#include "engine/route.h"

namespace vsc::ui {

// The objectives typed, or the message saying why they cannot be a route's.
struct RouteObjectives {
    std::vector<PlanObjective> objectives;
    QString error; // empty when the text reads as a route's objectives
};
RouteObjectives readRouteObjectives(const QString& typed);

// A step's levels ("2-354", or "12" for one level) and its points ("Spirit +706, Power +78";
// "nothing placed" for a run of levels that gains none).
QString stepLevels(const RouteStep& step);
QString stepGains(const RouteStep& step);

} // namespace vsc::ui
