// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Progression" page: how the sheet develops from level 1 to 600, everything else kept as
// it is. A plot of six figures (each shown or hidden by its check box, on a linear or a
// logarithmic axis), the figures of the level under the pointer, the gear timeline, and
// "Export CSV...". The window builds the page the first time it is entered.
//
// "Route from the reference" shows the levelling route instead: from the pinned reference (or from
// nothing placed) to the sheet, each level's new points placed by the objectives typed beside it.
// The plot and the timeline then show the route's levels, a table its folded steps, and the export
// writes the route's CSV.
//
// The page follows the sheet while it is shown: the changes of one event (a keystroke changes
// many fields) start one recomputation once the event is through. A recomputation runs on a
// worker thread, on a copy of the sheet, level by level; a newer change makes an older one stop
// and only the newest result is shown, so typing never waits for it.
#include <QFileDialog>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/progression.h"
#include "engine/route.h"
#include "ui/newest_job.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QTimer;

namespace vsc {
class Comparison;
}

namespace vsc::ui {

class GearTimeline;
class PlotInterface;

class ProgressionPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFirstLevel = 1;
    static constexpr int kLastLevel = 600;

    // How the export's file dialog is run: the chosen file, or an empty string when cancelled.
    using FileChooser = std::function<QString(QFileDialog& dialog)>;
    ProgressionPage(const StatCalc& calc, const Comparison& comparison, FileChooser chooser,
                    QWidget* parent = nullptr);
    ~ProgressionPage() override;

    // The sheet changed: recomputed once the current event is through, if the page is shown;
    // otherwise when it is shown next.
    void sheetChanged();
    // A recomputation is waiting or under way.
    bool busy() const;
    // How many recomputations have been started since the page was built.
    uint64_t recomputationsStarted() const { return job_.started(); }
    // The levels on show and the sheet they were computed from.
    const std::vector<LevelFigures>& levels() const { return levels_; }

    PlotInterface* plot() const { return plot_; }
    GearTimeline* timeline() const { return timeline_; }
    QCheckBox* seriesBox(FieldId field) const;
    QLabel* figuresLabel() const { return figures_; }
    QCheckBox* routeBox() const { return route_; }
    QLineEdit* objectivesField() const { return objectives_; }
    // Why the route cannot be shown (the objectives or the route itself); empty when it is.
    QLabel* routeMessage() const { return routeMessage_; }
    QTableView* stepsTable() const { return steps_; }

    // "Export CSV...": the progression (or the route) of the sheet as it stands, to a file the user
    // chooses.
    void exportCsv();
    // The export's file dialog, built the first time it is wanted.
    QFileDialog& exportDialog();
    // What the label under the plot says about a level; for no level (0), how to read the plot.
    QString levelText(int level) const;

signals:
    // A click on the plot chose a level.
    void levelChosen(int level);
    // A recomputation's result is on show.
    void progressionShown();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Result {
        SheetState sheet;
        std::vector<LevelFigures> levels;
        QString error;
        bool route = false;
        std::vector<RouteLevel> routeLevels; // the route's, beside `levels`
        std::vector<RouteStep> steps;
        QString routeMessage; // why there is no route
    };
    void recompute();
    void startRoute();
    void showResult(Result result);
    void routeToggled(bool on);
    void showRouteMessage(const QString& message);
    void setSteps(const std::vector<RouteStep>& steps);
    void lineUpTimeline();

    const StatCalc& calc_;
    const Comparison& comparison_;
    FileChooser chooser_;
    PlotInterface* plot_ = nullptr;
    GearTimeline* timeline_ = nullptr;
    std::array<QCheckBox*, 6> seriesBoxes_{};
    QCheckBox* logarithmic_ = nullptr;
    QPushButton* export_ = nullptr;
    QCheckBox* route_ = nullptr;
    QLabel* objectivesLabel_ = nullptr;
    QLineEdit* objectives_ = nullptr;
    QLabel* routeMessage_ = nullptr;
    QTableView* steps_ = nullptr;
    QStandardItemModel* stepRows_ = nullptr;
    QLabel* figures_ = nullptr;
    QFileDialog* exportDialog_ = nullptr;
    QTimer* pending_ = nullptr;

    bool stale_ = true;  // the sheet changed while the page was hidden
    int hoverLevel_ = 0; // the level under the pointer on the plot, 0 for none
    std::vector<LevelFigures> levels_;
    std::vector<RouteLevel> routeLevels_; // when the route is on show
    QString error_;
    NewestJob job_; // last: the job under way stops before the page goes
};

} // namespace vsc::ui
