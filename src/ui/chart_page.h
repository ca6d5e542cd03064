// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "1 Hit Chart" page: four skill buttons (Panel4), fifty monster bars with their names, and its
// status bar (StatusBar2). The page is built the first time it is entered: its fifty bars cost
// start-up time that a session spent on the first page never uses. Entering the page and clicking a
// skill run the chart; the mouse over a bar, or the keyboard's focus on it, shows its hint.
#include <QObject>
#include <array>
#include <functional>

#include "chart/monsters.h"
#include "chart/skills.h"
#include "engine/stat_calc.h"
#include "ui/user_step.h"

class QProgressBar;
class QRadioButton;
class QWidget;

namespace vsc::ui {

class StatusPanels;

class ChartPage : public QObject {
    Q_OBJECT
public:
    using Bars = std::array<QProgressBar*, kMonsterCount>;
    using Skills = std::array<QRadioButton*, kSkillButtonCount>;

    // The controls go on `page` when it is first entered; `built` runs then, once they stand and
    // before they first show the chart.
    ChartPage(QWidget& page, StatCalc& calc, UserStep step, std::function<void()> built);

    // The player entered the page.
    void enter();
    // The page's controls, built now if they were not yet.
    void ensureBuilt();
    // Empty (all nullptr) until the page is built.
    const Bars& bars() const { return bars_; }
    // What the calculator's chart holds; nothing before the page is built, which shows it then.
    void showChart();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createLayout();
    void connectLayout();
    // A chart bar taking the focus or a key: the keyboard's way to the bars' hints.
    bool barKey(QObject* watched, QEvent* event);

    QWidget& page_;
    StatCalc& calc_;
    UserStep step_;
    std::function<void()> built_;
    Skills skillButtons_{};
    Bars bars_{};
    StatusPanels* StatusBar2 = nullptr;
};

} // namespace vsc::ui
