// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's "Planner" tab: the page is built the first time the tab is entered (until then the
// tab stands empty), follows the sheet's changes, and applies its answer through the window as
// one step. Each chart bar's context menu plans from here to one-hit its monster.
#include <QObject>
#include <array>
#include <cstddef>
#include <functional>

#include "chart/monsters.h"
#include "engine/planner.h"

class QProgressBar;
class QTabWidget;
class QWidget;

namespace vsc {

class StatCalc;

namespace ui {

class PlannerPage;

class PlannerTab : public QObject {
    Q_OBJECT
public:
    // How the window (the parent) takes part: the answer applied as one of its steps, and a page just built
    // set to the window's zoom.
    using Apply = std::function<void(const PlanCandidate& candidate, bool typeLevel)>;
    using Zoomed = std::function<void()>;
    PlannerTab(QTabWidget* pages, QWidget* tab, const StatCalc& calc, Apply apply, Zoomed zoomed,
               QObject* parent);

    // The page, built now if it was not yet.
    PlannerPage* page();
    // The sheet changed.
    void sheetChanged();
    // Each bar's context menu offers to plan to one-hit its monster; the menu is the window's.
    void offerPlansOn(const std::array<QProgressBar*, kMonsterCount>& bars, QWidget* window);
    // The Planner on show, finding the fewest points that one-hit the chart's monster (0..49) with
    // the skill the chart has checked.
    void planOneHit(size_t monster);

private:
    QTabWidget* pages_;
    QWidget* tab_;
    const StatCalc& calc_;
    Apply apply_;
    Zoomed zoomed_;
    PlannerPage* page_ = nullptr; // built when the tab is first entered
};

} // namespace ui
} // namespace vsc
