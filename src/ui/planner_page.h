// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Planner" page: where the bonus points should go for a goal. The goal is a value that the
// pickers edit (the objective, and constraints added one by one and listed) and that the text field
// shows as `vanthir-sheet --optimize` takes it; the text the player types is read into it. "Find"
// runs the planner on a worker thread, on a copy of the sheet, so the window never waits for it; a
// newer Find replaces an older one, and a search that takes a while shows that it is working and
// can be cancelled. The answer is the planner's report laid out: the allocations, ring choices and
// level, every figure now and planned, and the monsters it newly one-hits; "Apply" types it into
// the sheet as one step.
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/plan_reasons.h"
#include "engine/plan_report.h"
#include "engine/sheet_state.h"
#include "ui/newest_job.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

namespace vsc {

class StatCalc;

namespace ui {

class NextPointsTable;
class ReadableLabel;
class ThenObjectives;

class PlannerPage : public QWidget {
    Q_OBJECT
public:
    // How the page's answer is applied to the sheet: the window does it as one undo step.
    using Apply = std::function<void(const PlanCandidate& candidate, bool typeLevel)>;
    PlannerPage(const StatCalc& calc, Apply apply, QWidget* parent = nullptr);
    ~PlannerPage() override;

    // The goal in the text field; a text set here is read as the player's (the pickers follow it).
    QString goalText() const;
    void setGoalText(const QString& text);
    // "Find": a goal that cannot be read is reported on the page.
    void find();
    // "Cancel": the search under way is forgotten, and with it the older goal's outcome on show.
    void cancel();
    // A search is under way.
    bool busy() const;
    // "Apply": the answer on show goes into the sheet; not while a search for a newer goal runs.
    void applyAnswer();
    // The sheet changed: an answer on show was found for the sheet as it was, unless the change
    // (an Undo) gave that sheet back.
    void sheetChanged();
    // The text the page shows about the search: the answer's summary, or why there is none.
    QString statusText() const;

signals:
    // A search's outcome (answer, none, or an error) is on show.
    void outcomeShown();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Outcome {
        PlanReport report;
        PlanExplanation explained; // the same answer's reasons
        QString error;             // the search failed: why
        SheetState sheet;          // the sheet it was found for
        QString about;             // the table's row of the figure the goal is about: "kills GW", "Level"
    };
    void buildPickers();
    void fillTargetLists();
    void goalTyped();
    void showGoal(const PlanGoal& goal);
    void pickersChanged();
    bool addConstraint(const QString& added);
    void addFigureConstraint();
    void addKillConstraint();
    void removeConstraint();
    void writeGoal(const PlanGoal& goal);
    void keepToggled(bool keep);
    void showOutcome(Outcome outcome);
    void showAnswer();
    void showCurrency(bool tell);
    bool answerCurrent() const;
    void setStatus(const QString& text, bool problem);
    void fitTable();

    const StatCalc& calc_;
    Apply apply_;

    QLineEdit* goalField_ = nullptr;
    QComboBox* objective_ = nullptr;
    QComboBox* target_ = nullptr;
    ThenObjectives* then_ = nullptr;
    QCheckBox* keep_ = nullptr;
    QListWidget* constraints_ = nullptr;
    QPushButton* remove_ = nullptr;
    QComboBox* boundTerm_ = nullptr;
    QComboBox* boundKind_ = nullptr;
    QLineEdit* bound_ = nullptr;
    QPushButton* addBound_ = nullptr;
    QComboBox* monster_ = nullptr;
    QComboBox* killSkill_ = nullptr;
    QPushButton* addKill_ = nullptr;
    QPushButton* find_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTimer* slow_ = nullptr;
    ReadableLabel* status_ = nullptr;
    QTableWidget* table_ = nullptr;
    ReadableLabel* explained_ = nullptr;
    ReadableLabel* newKills_ = nullptr; // or, with no answer, why not
    NextPointsTable* nextPoints_ = nullptr;
    QPushButton* applyButton_ = nullptr;

    // The goal as last read or picked; none while the text does not read as one, and why not.
    std::optional<PlanGoal> goal_;
    QString goalError_;
    PlanGoal lastRead_;           // the last goal that read whole (the pickers' while the text does not)
    QString lastReadText_;        // and its text as it stood
    std::vector<PlanTerm> terms_; // the terms the target lists offer, in their order

    std::optional<Outcome> shown_;      // the outcome on show
    std::optional<SheetState> applied_; // the sheet as Apply left it with the answer on show
    bool outcomeStatus_ = false;        // the status line tells the outcome on show
    bool writing_ = false;              // the pickers are being set from the goal
    bool writingText_ = false;          // the goal's text is being written out
    bool applying_ = false;             // the answer on show is going into the sheet
    NewestJob search_;                  // last: the search under way stops before the page goes
};

} // namespace ui
} // namespace vsc
