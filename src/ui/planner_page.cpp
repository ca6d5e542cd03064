// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSizePolicy>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "chart/monsters.h"
#include "chart/skills.h"
#include "engine/plan_report.h"
#include "engine/stat_calc.h"
#include "ui/error_display.h"
#include "ui/latin1.h"
#include "ui/planner/answer_text.h"
#include "ui/planner/next_points_table.h"
#include "ui/planner/plan_with_reasons.h"
#include "ui/planner/readable_label.h"
#include "ui/planner/reasons_text.h"
#include "ui/planner/then_objectives.h"

namespace vsc::ui {

namespace {

// A search that has not answered by then shows that it is working, and can be cancelled.
constexpr int kSlowSearchMs = 100;

const QColor kGain(0, 128, 0);
const QColor kLoss(192, 0, 0);

QString text(const std::string& s) { return QString::fromLatin1(s); }

QString constraintLine(const PlanConstraint& c) { return text(constraintText(c)); }

// A goal's message with the term it quotes as the player typed it: `read` is the Latin-1 text that
// was parsed, one character for each of `typed`'s, which may hold characters Latin-1 has not.
QString goalMessage(const GoalError& e, const std::string& read, const QString& typed) {
    const std::string_view term = e.term;
    if (term.data() < read.data() || term.data() + term.size() > read.data() + read.size())
        return text(e.what());
    const auto first = static_cast<qsizetype>(term.data() - read.data());
    return "'" + typed.mid(first, static_cast<qsizetype>(term.size())) + "'" +
           text(std::string(e.what()).substr(term.size() + 2));
}

// A message as the page shows it: a sentence, ending with its full stop.
QString sentence(QString words) {
    if (!words.isEmpty() && !words.endsWith(u'.') && !words.endsWith(u'?') && !words.endsWith(u'!'))
        words += u'.';
    return words;
}

const QString kSheetChanged = QStringLiteral(" The sheet has changed since: Find again to plan for it.");

// The same sheet for the planner: the same inputs and the same skill checked on the chart. The
// hint and the chart's status follow the mouse and change no answer.
bool samePlanningSheet(const SheetState& a, const SheetState& b) {
    return a.fields == b.fields && a.characterId == b.characterId && a.weaponType == b.weaponType &&
           a.allocatedTotal == b.allocatedTotal && a.weaponOption == b.weaponOption &&
           a.weaponVariantCount == b.weaponVariantCount && a.options == b.options && a.worn == b.worn &&
           a.items == b.items && a.ringStats == b.ringStats && a.boosters == b.boosters &&
           a.chart.checked == b.chart.checked && a.chart.captions == b.chart.captions;
}

// The combo box's item with this text is chosen, if there is one.
void choose(QComboBox* box, const QString& item) {
    const int at = box->findText(item);
    if (at >= 0)
        box->setCurrentIndex(at);
}

bool isKeep(const PlanConstraint& c) { return c.kind == PlanConstraint::Keep; }

PlanConstraint keepTerm() {
    PlanConstraint keep;
    keep.kind = PlanConstraint::Keep;
    return keep;
}

} // namespace

PlannerPage::PlannerPage(const StatCalc& calc, Apply apply, QWidget* parent)
    : QWidget(parent), calc_(calc), apply_(std::move(apply)), search_(this) {
    setObjectName(QStringLiteral("PlannerPage"));
    buildPickers();

    slow_ = new QTimer(this);
    slow_->setSingleShot(true);
    slow_->setInterval(kSlowSearchMs);
    connect(slow_, &QTimer::timeout, this, [this] {
        if (!busy())
            return;
        progress_->show();
        cancel_->show();
    });
    connect(find_, &QPushButton::clicked, this, [this] { guarded([this] { find(); }); });
    connect(goalField_, &QLineEdit::returnPressed, this, [this] { guarded([this] { find(); }); });
    connect(cancel_, &QPushButton::clicked, this, [this] { cancel(); });
    connect(applyButton_, &QPushButton::clicked, this, [this] { guarded([this] { applyAnswer(); }); });
    connect(goalField_, &QLineEdit::textChanged, this, [this] {
        if (!writingText_)
            goalTyped();
    });
    connect(objective_, &QComboBox::currentIndexChanged, this, [this] { pickersChanged(); });
    connect(target_, &QComboBox::currentIndexChanged, this, [this] { pickersChanged(); });
    connect(then_, &ThenObjectives::edited, this, [this] { pickersChanged(); });
    connect(keep_, &QCheckBox::toggled, this, [this](bool keep) { keepToggled(keep); });
    connect(addBound_, &QPushButton::clicked, this, [this] { addFigureConstraint(); });
    connect(bound_, &QLineEdit::returnPressed, this, [this] { addFigureConstraint(); });
    connect(addKill_, &QPushButton::clicked, this, [this] { addKillConstraint(); });
    connect(remove_, &QPushButton::clicked, this, [this] { removeConstraint(); });
    connect(constraints_, &QListWidget::currentRowChanged, this,
            [this](int row) { remove_->setEnabled(row >= 0); });

    PlanGoal start; // max BonusPointsLeft, keep
    start.objectives.emplace_back();
    start.constraints.push_back(keepTerm());
    writeGoal(start);
    showAnswer(); // none yet
}

PlannerPage::~PlannerPage() = default;

void PlannerPage::buildPickers() {
    const auto named = [](QWidget* w, const char* object, const QString& accessible) {
        w->setObjectName(QString::fromLatin1(object));
        w->setAccessibleName(accessible);
        return w;
    };
    const auto label = [this](const QString& words, QWidget* buddy) {
        auto* l = new QLabel(words, this);
        l->setBuddy(buddy);
        return l;
    };

    goalField_ = new QLineEdit(this);
    named(goalField_, "PlannerGoal", QStringLiteral("Goal"));
    goalField_->setToolTip(QStringLiteral("The goal as vanthir-sheet --optimize takes it, e.g. max kills GW, "
                                          "HP>=30000. Return finds the best allocation."));
    goalField_->setClearButtonEnabled(true);
    find_ = new QPushButton(QStringLiteral("F&ind"), this);
    named(find_, "PlannerFind", QStringLiteral("Find"));
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    named(cancel_, "PlannerCancel", QStringLiteral("Cancel the search"));
    cancel_->hide();
    progress_ = new QProgressBar(this);
    named(progress_, "PlannerProgress", QStringLiteral("Searching"));
    progress_->setRange(0, 0); // working, for as long as it takes
    progress_->setTextVisible(false);
    progress_->setMaximumWidth(120);
    progress_->hide();

    objective_ = new QComboBox(this);
    named(objective_, "PlannerObjective", QStringLiteral("Objective"));
    objective_->addItems({QStringLiteral("max"), QStringLiteral("min"), QStringLiteral("min Level")});
    target_ = new QComboBox(this);
    named(target_, "PlannerTarget", QStringLiteral("Objective's target"));
    target_->setMaxVisibleItems(16);
    then_ = new ThenObjectives(this, objective_, target_);
    keep_ = new QCheckBox(QStringLiteral("Keep the points a&lready placed"), this);
    named(keep_, "PlannerKeep", QStringLiteral("Keep the points already placed"));
    keep_->setToolTip(QStringLiteral("The goal's keep: each attribute gets at least the points the sheet has "
                                     "placed in it"));
    keep_->setChecked(true);

    constraints_ = new QListWidget(this);
    named(constraints_, "PlannerConstraints", QStringLiteral("Constraints"));
    constraints_->setMaximumHeight(constraints_->fontMetrics().height() * 3 + 8);
    remove_ = new QPushButton(QStringLiteral("&Remove"), this);
    named(remove_, "PlannerRemove", QStringLiteral("Remove the chosen constraint"));
    remove_->setEnabled(false);

    boundTerm_ = new QComboBox(this);
    named(boundTerm_, "PlannerBoundTerm", QStringLiteral("Constraint's figure"));
    boundTerm_->setMaxVisibleItems(16);
    boundKind_ = new QComboBox(this);
    named(boundKind_, "PlannerBoundKind", QStringLiteral("At least or at most"));
    boundKind_->addItems({QStringLiteral(">="), QStringLiteral("<=")});
    bound_ = new QLineEdit(this);
    named(bound_, "PlannerBound", QStringLiteral("Constraint's number"));
    bound_->setPlaceholderText(QStringLiteral("number"));
    addBound_ = new QPushButton(QStringLiteral("&Add"), this);
    named(addBound_, "PlannerAddBound", QStringLiteral("Add the figure constraint"));
    monster_ = new QComboBox(this);
    named(monster_, "PlannerMonster", QStringLiteral("Monster to kill"));
    monster_->setMaxVisibleItems(16);
    for (const Monster& m : kMonsters)
        monster_->addItem(latin1(m.name));
    killSkill_ = new QComboBox(this);
    named(killSkill_, "PlannerKillSkill", QStringLiteral("Skill to kill it with"));
    addKill_ = new QPushButton(QStringLiteral("Add &kill"), this);
    named(addKill_, "PlannerAddKill", QStringLiteral("Add the kill constraint"));

    status_ = new ReadableLabel(this);
    named(status_, "PlannerStatus", QStringLiteral("Planner's answer"));
    table_ = new QTableWidget(0, 4, this);
    named(table_, "PlannerFigures", QStringLiteral("Figures now and planned"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Figure"), QStringLiteral("Now"),
                                       QStringLiteral("Planned"), QStringLiteral("Change")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setTabKeyNavigation(false); // Tab goes on to Apply
    // As wide as its columns, as tall as the page allows.
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // The zoom changes the table's and its header's fonts and the scroll bars' style one by one:
    // the columns and the table's width follow each.
    table_->installEventFilter(this);
    table_->horizontalHeader()->installEventFilter(this);
    table_->verticalScrollBar()->installEventFilter(this);
    explained_ = new ReadableLabel(this);
    named(explained_, "PlannerExplanation", QStringLiteral("What the answer changes"));
    explained_->hide();
    newKills_ = new ReadableLabel(this);
    named(newKills_, "PlannerNewKills", QStringLiteral("Monsters newly one-hit"));
    newKills_->hide();
    nextPoints_ = new NextPointsTable(this);
    applyButton_ = new QPushButton(QStringLiteral("A&pply"), this);
    named(applyButton_, "PlannerApply", QStringLiteral("Apply the answer to the sheet"));
    applyButton_->setEnabled(false);

    auto* goalRow = new QHBoxLayout;
    goalRow->addWidget(label(QStringLiteral("&Goal:"), goalField_));
    goalRow->addWidget(goalField_, 1);
    goalRow->addWidget(find_);
    goalRow->addWidget(progress_);
    goalRow->addWidget(cancel_);

    auto* grid = new QGridLayout;
    grid->addWidget(label(QStringLiteral("&Objective:"), objective_), 0, 0);
    auto* objectiveRow = new QHBoxLayout;
    objectiveRow->addWidget(objective_);
    objectiveRow->addWidget(target_);
    objectiveRow->addWidget(then_->addButton());
    objectiveRow->addSpacing(12);
    objectiveRow->addWidget(keep_);
    objectiveRow->addStretch(1);
    grid->addLayout(objectiveRow, 0, 1);
    for (int r = 0; r < ThenObjectives::kMostRows; ++r) {
        grid->addWidget(then_->rowLabel(r), r + 1, 0, Qt::AlignRight);
        grid->addWidget(then_->rowLine(r), r + 1, 1);
    }
    constexpr int kListRow = ThenObjectives::kMostRows + 1;
    grid->addWidget(label(QStringLiteral("Constraints:"), constraints_), kListRow, 0, Qt::AlignTop);
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(constraints_, 1);
    listRow->addWidget(remove_, 0, Qt::AlignTop);
    grid->addLayout(listRow, kListRow, 1);
    grid->addWidget(label(QStringLiteral("Add:"), boundTerm_), kListRow + 1, 0);
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(boundTerm_);
    addRow->addWidget(boundKind_);
    addRow->addWidget(bound_);
    addRow->addWidget(addBound_);
    addRow->addSpacing(12);
    addRow->addWidget(label(QStringLiteral("kill"), monster_));
    addRow->addWidget(monster_);
    addRow->addWidget(label(QStringLiteral("with"), killSkill_));
    addRow->addWidget(killSkill_);
    addRow->addWidget(addKill_);
    addRow->addStretch(1);
    grid->addLayout(addRow, kListRow + 1, 1);
    grid->setColumnStretch(1, 1);

    // The answer: the table at the width its texts need, what it newly one-hits and Apply beside it.
    auto* aside = new QVBoxLayout;
    aside->addWidget(explained_);
    aside->addWidget(newKills_);
    aside->addWidget(nextPoints_);
    aside->addStretch(1);
    aside->addWidget(applyButton_, 0, Qt::AlignLeft);
    auto* answer = new QHBoxLayout;
    answer->addWidget(table_, 0);
    answer->addLayout(aside, 1);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 4);
    page->setSpacing(4);
    page->addLayout(goalRow);
    page->addLayout(grid);
    page->addWidget(status_);
    page->addLayout(answer, 1);

    // The keys go through the page as it reads: the goal, then the pickers, then the answer.
    // The answer's words are reached too, so that a screen reader reads them where they stand.
    std::vector<QWidget*> order{goalField_, find_, cancel_, objective_, target_};
    for (QWidget* w : then_->focusOrder())
        order.push_back(w);
    for (QWidget* w : std::initializer_list<QWidget*>{keep_, constraints_, remove_, boundTerm_, boundKind_,
                                                      bound_, addBound_, monster_, killSkill_, addKill_,
                                                      status_, table_, explained_, newKills_})
        order.push_back(w);
    for (QWidget* w : nextPoints_->focusOrder())
        order.push_back(w);
    order.push_back(applyButton_);
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    fillTargetLists();
}

// The terms a goal can name: the figures, then each skill's damage and kills, the character's own
// skills first.
void PlannerPage::fillTargetLists() {
    std::vector<int> skills;
    const SkillCaptions& own = skillCaptionsFor(calc_.state().characterId);
    for (size_t i = 0; i < own.captions.size(); ++i)
        if (own.visible[i])
            if (const int s = planSkillIndex(own.captions[i]);
                s >= 0 && std::find(skills.begin(), skills.end(), s) == skills.end())
                skills.push_back(s);
    if (skills.empty())
        skills.push_back(planSkillIndex("NULL")); // a character without skills hits with half the Attack
    QStringList ownNames;
    for (int s : skills)
        ownNames << latin1(kPlanSkills[size_t(s)].name);
    for (int s = 0; s < int(kPlanSkills.size()); ++s)
        if (std::find(skills.begin(), skills.end(), s) == skills.end())
            skills.push_back(s);

    terms_.clear();
    for (FieldId f : planTargets())
        terms_.push_back({PlanTerm::Figure, f, 0});
    for (PlanTerm::Kind kind : {PlanTerm::Damage, PlanTerm::Kills})
        for (int s : skills)
            terms_.push_back({kind, FieldId::BonusPointsLeft, s});
    QStringList terms;
    for (const PlanTerm& t : terms_)
        terms << text(termText(t));
    then_->setTerms(terms);
    QStringList skillNames;
    for (int s : skills)
        skillNames << latin1(kPlanSkills[size_t(s)].name);

    const bool writing = writing_;
    writing_ = true;
    for (QComboBox* box : {target_, boundTerm_, killSkill_}) {
        QString was = box->currentText();
        const QStringList& items = box == killSkill_ ? skillNames : terms;
        bool same = box->count() == items.size();
        for (int i = 0; same && i < items.size(); ++i)
            same = box->itemText(i) == items[i];
        if (same)
            continue;
        // The skill pickers follow the character: a skill that is not the new one's own gives way to
        // its first. The objective's target is the goal's and stays.
        if (box == killSkill_ && !ownNames.contains(was))
            was = ownNames.front();
        if (box == boundTerm_)
            for (const QString& kind : {QStringLiteral("damage "), QStringLiteral("kills ")})
                if (was.startsWith(kind) && !ownNames.contains(was.mid(kind.size())))
                    was = kind + ownNames.front();
        box->clear();
        box->addItems(items);
        choose(box, was);
    }
    writing_ = writing;
}

QString PlannerPage::goalText() const { return goalField_->text(); }

void PlannerPage::setGoalText(const QString& goal) { goalField_->setText(goal); }

// The player's text is read whenever it changes; the pickers follow it whenever it reads as a goal.
// While it does not, they show the last goal that read whole, less a constraint the player was
// still typing on: the text runs on from that goal's own without a blank before the part that does
// not read ("HP>=30" on the way to "HP>=30,000", "HP>=5" before "HP>=5x"), so it was half read.
void PlannerPage::goalTyped() {
    const QString typed = goalField_->text();
    const std::string read = toLatin1(typed);
    try {
        goal_ = parseGoal(read);
    } catch (const GoalError& e) {
        goal_.reset();
        goalError_ = goalMessage(e, read, typed);
        PlanGoal shown = lastRead_;
        const std::string_view term = e.term;
        if (!shown.constraints.empty() && typed.startsWith(lastReadText_) && term.data() >= read.data() &&
            term.data() <= read.data() + read.size()) {
            const auto at = static_cast<qsizetype>(term.data() - read.data());
            const QString between = typed.mid(lastReadText_.size(), at - lastReadText_.size());
            if (at < lastReadText_.size() ||
                std::none_of(between.begin(), between.end(), [](QChar c) { return c.isSpace(); }))
                shown.constraints.pop_back();
        }
        showGoal(shown);
        return;
    }
    lastRead_ = *goal_;
    lastReadText_ = typed;
    showGoal(*goal_);
}

void PlannerPage::showGoal(const PlanGoal& goal) {
    const PlanObjective first = goal.objectives.empty() ? PlanObjective{} : goal.objectives.front();
    writing_ = true;
    objective_->setCurrentIndex(first.kind == PlanObjective::Max   ? 0
                                : first.kind == PlanObjective::Min ? 1
                                                                   : 2);
    target_->setEnabled(first.kind != PlanObjective::MinLevel);
    if (first.kind != PlanObjective::MinLevel)
        choose(target_, text(termText(first.target)));
    std::vector<ThenObjectives::Then> then;
    for (size_t i = 1; i < goal.objectives.size(); ++i) {
        const auto at = std::find(terms_.begin(), terms_.end(), goal.objectives[i].target);
        then.push_back({goal.objectives[i].kind == PlanObjective::Max,
                        int(std::max<ptrdiff_t>(0, at - terms_.begin()))});
    }
    then_->setObjectives(then);
    keep_->setChecked(std::any_of(goal.constraints.begin(), goal.constraints.end(), isKeep));
    // keep is the box's; the list holds the others.
    const int row = constraints_->currentRow();
    constraints_->clear();
    for (const PlanConstraint& c : goal.constraints)
        if (!isKeep(c))
            constraints_->addItem(constraintLine(c));
    constraints_->setCurrentRow(std::min(row, constraints_->count() - 1));
    remove_->setEnabled(constraints_->currentRow() >= 0);
    writing_ = false;
}

// The objective chosen from the lists, the constraints kept: the text follows.
void PlannerPage::pickersChanged() {
    if (writing_)
        return;
    PlanGoal goal = goal_.value_or(PlanGoal{}); // the text was no goal: the objective starts one
    if (!goal_ && keep_->isChecked())
        goal.constraints.push_back(keepTerm());
    goal.objectives.resize(1);
    PlanObjective& first = goal.objectives.front();
    const int objective = objective_->currentIndex();
    first.kind = objective == 0   ? PlanObjective::Max
                 : objective == 1 ? PlanObjective::Min
                                  : PlanObjective::MinLevel;
    target_->setEnabled(first.kind != PlanObjective::MinLevel);
    if (first.kind != PlanObjective::MinLevel)
        first.target = terms_.at(size_t(target_->currentIndex()));
    for (const ThenObjectives::Then& then : then_->objectives())
        goal.objectives.push_back(
            {then.max ? PlanObjective::Max : PlanObjective::Min, terms_.at(size_t(then.term))});
    writeGoal(goal);
}

// The box is the goal's keep: checked, the goal gains it; unchecked, it has none.
void PlannerPage::keepToggled(bool keep) {
    if (writing_)
        return;
    if (!goal_) { // the box stays as the goal last read, and what is wrong with the text is said
        writing_ = true;
        keep_->setChecked(!keep);
        writing_ = false;
        setStatus(goalError_, true);
        return;
    }
    PlanGoal goal = *goal_;
    std::erase_if(goal.constraints, isKeep);
    if (keep)
        goal.constraints.push_back(keepTerm());
    writeGoal(goal);
}

// The goal is the pickers' now: its text is written out once, the pickers set from it.
void PlannerPage::writeGoal(const PlanGoal& picked) {
    // keep, the box's, is written last, so the constraints the pickers add stand before it.
    PlanGoal goal = picked;
    std::stable_partition(goal.constraints.begin(), goal.constraints.end(),
                          [](const PlanConstraint& c) { return !isKeep(c); });
    goal_ = goal;
    lastRead_ = goal;
    const QString written = text(vsc::goalText(goal));
    lastReadText_ = written;
    if (goalField_->text() == written)
        return;
    writingText_ = true;
    goalField_->setText(written);
    writingText_ = false;
    showGoal(goal);
}

// A constraint from the pickers, read as the goal's next term. A goal text that does not read
// gets nothing added: what is wrong with it is said instead.
bool PlannerPage::addConstraint(const QString& added) {
    if (!goal_) {
        setStatus(goalError_, true);
        return false;
    }
    const QString typed = text(vsc::goalText(*goal_)) + ", " + added;
    const std::string read = toLatin1(typed);
    try {
        writeGoal(parseGoal(read));
    } catch (const GoalError& e) {
        setStatus(goalMessage(e, read, typed), true);
        return false;
    }
    return true;
}

void PlannerPage::addFigureConstraint() {
    if (addConstraint(boundTerm_->currentText() + boundKind_->currentText() + bound_->text().trimmed()))
        bound_->clear();
}

void PlannerPage::addKillConstraint() {
    addConstraint(QStringLiteral("kill ") + monster_->currentText() + QStringLiteral(" with ") +
                  killSkill_->currentText());
}

void PlannerPage::removeConstraint() {
    if (!goal_) {
        setStatus(goalError_, true);
        return;
    }
    // The list's rows are the goal's constraints but keep.
    std::vector<size_t> listed;
    for (size_t i = 0; i < goal_->constraints.size(); ++i)
        if (!isKeep(goal_->constraints[i]))
            listed.push_back(i);
    const int row = constraints_->currentRow();
    if (row < 0 || row >= int(listed.size()))
        return;
    PlanGoal goal = *goal_;
    goal.constraints.erase(goal.constraints.begin() + ptrdiff_t(listed[size_t(row)]));
    writeGoal(goal);
}

void PlannerPage::find() {
    if (!goal_) {
        cancel();
        shown_.reset();
        showAnswer();
        setStatus(sentence(goalError_), true);
        emit outcomeShown();
        return;
    }
    setStatus(QStringLiteral("Searching..."), false);
    applyButton_->setEnabled(false); // the answer on show is an older goal's
    slow_->start();
    const QString about =
        goal_->minLevel() ? QStringLiteral("Level") : text(termText(goal_->objectives.front().target));
    search_.start(
        [goal = *goal_, sheet = calc_.snapshot(), about](const NewestJob::Wanted& wanted) {
            Outcome outcome{{}, {}, {}, sheet, about};
            try {
                PlanWithReasons found = planWithReasons(sheet, goal, wanted);
                outcome.report = std::move(found.report);
                outcome.explained = std::move(found.explained);
            } catch (const PlanStopped&) {
                return std::optional<Outcome>(); // Cancel, or a newer search: the worker is free
            } catch (const std::exception& e) {
                outcome.error = QString::fromLatin1(e.what());
            }
            return std::optional<Outcome>(std::move(outcome));
        },
        [this](Outcome outcome) { showOutcome(std::move(outcome)); });
}

void PlannerPage::cancel() {
    if (busy()) {
        // What is on show answered an older goal than the one cancelled.
        shown_.reset();
        showAnswer();
        setStatus(QStringLiteral("Cancelled."), false);
    }
    search_.forget();
    slow_->stop();
    progress_->hide();
    cancel_->hide();
}

bool PlannerPage::busy() const { return search_.busy(); }

void PlannerPage::showOutcome(Outcome outcome) {
    slow_->stop();
    progress_->hide();
    cancel_->hide();
    shown_ = std::move(outcome);
    applied_.reset();
    showAnswer();
    emit outcomeShown();
}

// The outcome on show, laid out: the summary, the table of the report's rows, and beside it what
// the report says of the kills or of each constraint alone.
void PlannerPage::showAnswer() {
    table_->setRowCount(0);
    table_->setVisible(false);
    newKills_->say({});
    newKills_->setVisible(false);
    explained_->say({});
    explained_->setVisible(false);
    nextPoints_->showPoints(std::nullopt);
    applyButton_->setEnabled(false);
    if (!shown_)
        return;
    showCurrency(true);
    const Outcome& o = *shown_;
    if (!o.error.isEmpty())
        return;
    const PlanReport& report = o.report;
    const bool found = report.status == PlanAnswer::Found;
    // Beside the table the monsters newly one-hit; with no answer, why not.
    const QString aside = found ? text(planAside(report)) : unmetReasons(o.explained).join(QLatin1Char('\n'));
    newKills_->setAccessibleName(found ? QStringLiteral("Monsters newly one-hit")
                                       : QStringLiteral("Why no allocation meets the goal"));
    const auto showAside = [this, &aside] {
        if (aside.isEmpty())
            return;
        newKills_->say(aside);
        newKills_->show();
    };
    nextPoints_->showPoints(o.explained.nextPoints); // the sheet as it stands, found or not
    if (!found) {
        showAside();
        return;
    }

    for (const AnswerRow& row : answerRows(report)) {
        // The figure the goal is about comes first, in bold: in view whatever the table's height.
        const int r = row.key == o.about ? 0 : table_->rowCount();
        table_->insertRow(r);
        table_->setItem(r, 0, new QTableWidgetItem(row.name));
        table_->item(r, 0)->setData(Qt::UserRole, row.key);
        int col = 1;
        for (const QString& cell : {row.now, row.planned, row.change}) {
            auto* item = new QTableWidgetItem(cell);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(r, col++, item);
        }
        if (row.direction != 0)
            table_->item(r, 3)->setForeground(row.direction > 0 ? kGain : kLoss);
    }
    if (const QStringList sentences = answerSentences(report) + foundReasons(o.explained);
        !sentences.isEmpty()) {
        explained_->say(sentences.join(QLatin1Char('\n')));
        explained_->show();
    }
    table_->show();
    fitTable();
    showAside();
}

// The outcome was found for the sheet as it stands.
bool PlannerPage::answerCurrent() const { return shown_ && samePlanningSheet(shown_->sheet, calc_.state()); }

// What the outcome on show is to the sheet as it stands: its answer can be applied to it, was
// applied, or was found for a sheet that has changed since. With `tell`, the status line says so.
void PlannerPage::showCurrency(bool tell) {
    const bool found = shown_ && shown_->error.isEmpty() && shown_->report.status == PlanAnswer::Found;
    const bool current = answerCurrent();
    applyButton_->setEnabled(found && current && !busy());
    if (!shown_ || !tell)
        return;
    if (!shown_->error.isEmpty()) {
        setStatus(sentence(shown_->error), true);
    } else {
        QString status = sentence(text(planSummary(shown_->report)));
        if (!current)
            status += found && applied_ && samePlanningSheet(*applied_, calc_.state())
                          ? QStringLiteral(" Applied.")
                          : kSheetChanged;
        setStatus(status, !found);
    }
    outcomeStatus_ = true;
}

void PlannerPage::setStatus(const QString& words, bool problem) {
    outcomeStatus_ = false;
    status_->say(words);
    // A problem reads in the colour the sheet marks a shortfall with.
    QPalette palette = status_->palette();
    palette.setColor(QPalette::WindowText, problem ? kLoss : this->palette().color(QPalette::WindowText));
    status_->setPalette(palette);
}

QString PlannerPage::statusText() const { return status_->text(); }

void PlannerPage::applyAnswer() {
    if (!shown_ || !shown_->error.isEmpty() || shown_->report.status != PlanAnswer::Found ||
        !answerCurrent() || busy() || !apply_)
        return;
    const PlanCandidate candidate = shown_->report.candidate;
    const bool minLevel = shown_->report.minLevel;
    applying_ = true;
    apply_(candidate, minLevel);
    applying_ = false;
    applied_ = calc_.state();
    showCurrency(true);
}

void PlannerPage::sheetChanged() {
    if (isVisible())
        fillTargetLists(); // another character has other skills
    if (!applying_)
        showCurrency(outcomeStatus_);
}

void PlannerPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fillTargetLists();
}

void PlannerPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        constraints_->setMaximumHeight(constraints_->fontMetrics().height() * 3 + 8);
        fitTable();
    }
}

bool PlannerPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fitTable();
        // Once every part has its new font and style, again.
        QMetaObject::invokeMethod(
            this, [this] { fitTable(); }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

// The table's rows and columns take the room their texts need at the font on show; the goal's row
// is in bold of that font.
void PlannerPage::fitTable() {
    if (shown_ && table_->rowCount() > 0 && table_->item(0, 0) &&
        table_->item(0, 0)->data(Qt::UserRole).toString() == shown_->about) {
        QFont bold = table_->font();
        bold.setBold(true);
        for (int col = 0; col < table_->columnCount(); ++col)
            table_->item(0, col)->setFont(bold);
    }
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    table_->updateGeometry();
}

} // namespace vsc::ui
