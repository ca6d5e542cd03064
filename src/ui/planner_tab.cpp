// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner_tab.h"

#include <QAction>
#include <QMenu>
#include <QProgressBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "chart/hit_chart.h"
#include "engine/stat_calc.h"
#include "ui/error_display.h"
#include "ui/latin1.h"
#include "ui/planner_page.h"

namespace vsc::ui {

// Creates the Planner page on first need and links the tab, the sheet and the chart bars to it.
// Entering the tab and planning from a bar both go through page(), which builds once and
// afterwards returns the same object. Sheet changes are passed on only once that object exists.
PlannerTab::PlannerTab(QTabWidget* pages, QWidget* tab, const StatCalc& calc, Apply apply, Zoomed zoomed,
                       QObject* parent)
    : QObject(parent), pages_(pages), tab_(tab), calc_(calc), apply_(std::move(apply)),
      zoomed_(std::move(zoomed)) {
    connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
        if (pages_->widget(page) != tab_ || page_)
            return;
        guarded([this] { this->page(); });
    });
}

PlannerPage* PlannerTab::page() {
    if (page_)
        return page_;
    page_ = new PlannerPage(calc_, apply_, tab_);
    auto* layout = new QVBoxLayout(tab_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page_);
    // The tab may already be on screen, and a child added to a visible parent is not shown at once
    // by itself.
    page_->show();
    if (zoomed_)
        zoomed_();
    return page_;
}

void PlannerTab::sheetChanged() {
    if (page_)
        page_->sheetChanged();
}

void PlannerTab::offerPlansOn(const std::array<QProgressBar*, kMonsterCount>& bars, QWidget* window) {
    auto* menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("PopupPlan"));
    QAction* plan = menu->addAction(QString());
    plan->setObjectName(QStringLiteral("PlanOneHit1"));
    for (size_t i = 0; i < bars.size(); ++i) {
        QProgressBar* bar = bars[i];
        bar->setContextMenuPolicy(Qt::CustomContextMenu);
        // All bars share one menu and one action, so the caption and monster index are set just
        // before the popup: the bar at index 3 stores 3, which the triggered handler reads back.
        connect(bar, &QWidget::customContextMenuRequested, this, [menu, plan, bar, i](const QPoint& at) {
            plan->setText(QStringLiteral("Plan to one-hit %1").arg(latin1(kMonsters[i].name)));
            plan->setData(int(i));
            menu->popup(bar->mapToGlobal(at));
        });
    }
    connect(plan, &QAction::triggered, this,
            [this, plan] { guarded([this, plan] { planOneHit(size_t(plan->data().toInt())); }); });
}

void PlannerTab::planOneHit(size_t monster) {
    const std::string& skill = checkedCaption(calc_.chart());
    // Switching normally builds the page through currentChanged; page() still covers a tab that
    // was already current, where no signal comes. The goal must be set before find(), which
    // searches for it.
    pages_->setCurrentWidget(tab_);
    PlannerPage* planner = page();
    planner->setGoalText(QStringLiteral("max BonusPointsLeft, kill %1 with %2, keep")
                             .arg(latin1(kMonsters[monster].name), latin1(skill)));
    planner->find();
}

} // namespace vsc::ui
