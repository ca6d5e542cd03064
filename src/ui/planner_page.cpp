// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planner_page.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSizePolicy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "chart/hit_chart.h"
#include "chart/monsters.h"
#include "chart/skills.h"
#include "engine/comparison.h"
#include "engine/stat_calc.h"
#include "rules/field_text.h"
#include "ui/error_display.h"
#include "ui/latin1.h"
#include "ui/main_window.h"

namespace vsc {

namespace ui {

namespace {

// A search that has not answered by then shows that it is working, and can be cancelled.
constexpr int kSlowSearchMs = 100;
// The goal the page opens with.
constexpr std::string_view kFirstGoal = "max BonusPointsLeft";

constexpr std::array<const char*, 5> kRingChoiceNames{"", "Str", "Spr", "Dex", "Pow"};

const QColor kGain(0, 128, 0);
const QColor kLoss(192, 0, 0);

QString signedText(int64_t v) { return v > 0 ? QStringLiteral("+%1").arg(v) : QString::number(v); }

QString text(const std::string& s) { return QString::fromLatin1(s); }

QString constraintLine(const PlanConstraint& c) { return text(constraintText(c)); }

// The combo box's item with this text is chosen, if there is one.
void choose(QComboBox* box, const QString& item) {
    const int at = box->findText(item);
    if (at >= 0)
        box->setCurrentIndex(at);
}

} // namespace

PlannerPage::PlannerPage(const StatCalc& calc, Apply apply, QWidget* parent)
    : QWidget(parent), calc_(calc), apply_(std::move(apply)) {
    setObjectName(QStringLiteral("PlannerPage"));
    worker_.setMaxThreadCount(1);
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
    connect(goal_, &QLineEdit::returnPressed, this, [this] { guarded([this] { find(); }); });
    connect(cancel_, &QPushButton::clicked, this, [this] { cancel(); });
    connect(applyButton_, &QPushButton::clicked, this, [this] { guarded([this] { applyAnswer(); }); });
    connect(goal_, &QLineEdit::textChanged, this, [this] { goalEdited(); });
    connect(objective_, &QComboBox::currentIndexChanged, this, [this] { pickersChanged(); });
    connect(target_, &QComboBox::currentIndexChanged, this, [this] { pickersChanged(); });
    connect(addBound_, &QPushButton::clicked, this, [this] { addFigureConstraint(); });
    connect(bound_, &QLineEdit::returnPressed, this, [this] { addFigureConstraint(); });
    connect(addKill_, &QPushButton::clicked, this, [this] { addKillConstraint(); });
    connect(remove_, &QPushButton::clicked, this, [this] { removeConstraint(); });
    connect(constraints_, &QListWidget::currentRowChanged, this,
            [this](int row) { remove_->setEnabled(row >= 0); });

    goal_->setText(latin1(kFirstGoal));
    showAnswer(); // none yet
}

PlannerPage::~PlannerPage() {
    ++requested_; // a search under way is forgotten
    worker_.clear();
    worker_.waitForDone();
}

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

    goal_ = new QLineEdit(this);
    named(goal_, "PlannerGoal", QStringLiteral("Goal"));
    goal_->setToolTip(QStringLiteral("The goal as vanthir-sheet --optimize takes it, e.g. max kills GW, "
                                     "HP>=30000. Return finds the best allocation."));
    goal_->setClearButtonEnabled(true);
    find_ = new QPushButton(QStringLiteral("&Find"), this);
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

    status_ = new QLabel(this);
    named(status_, "PlannerStatus", QStringLiteral("Planner's answer"));
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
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
    newKills_ = new QLabel(this);
    named(newKills_, "PlannerNewKills", QStringLiteral("Monsters newly one-hit"));
    newKills_->setTextFormat(Qt::PlainText);
    newKills_->setWordWrap(true);
    newKills_->hide();
    applyButton_ = new QPushButton(QStringLiteral("A&pply"), this);
    named(applyButton_, "PlannerApply", QStringLiteral("Apply the answer to the sheet"));
    applyButton_->setEnabled(false);

    auto* goalRow = new QHBoxLayout;
    goalRow->addWidget(label(QStringLiteral("&Goal:"), goal_));
    goalRow->addWidget(goal_, 1);
    goalRow->addWidget(find_);
    goalRow->addWidget(progress_);
    goalRow->addWidget(cancel_);

    auto* grid = new QGridLayout;
    grid->addWidget(label(QStringLiteral("&Objective:"), objective_), 0, 0);
    auto* objectiveRow = new QHBoxLayout;
    objectiveRow->addWidget(objective_);
    objectiveRow->addWidget(target_);
    objectiveRow->addStretch(1);
    grid->addLayout(objectiveRow, 0, 1);
    grid->addWidget(label(QStringLiteral("Constraints:"), constraints_), 1, 0, Qt::AlignTop);
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(constraints_, 1);
    listRow->addWidget(remove_, 0, Qt::AlignTop);
    grid->addLayout(listRow, 1, 1);
    grid->addWidget(label(QStringLiteral("Add:"), boundTerm_), 2, 0);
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
    grid->addLayout(addRow, 2, 1);
    grid->setColumnStretch(1, 1);

    // The answer: the table at the width its texts need, what it newly one-hits and Apply beside it.
    auto* aside = new QVBoxLayout;
    aside->addWidget(newKills_);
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
    const QWidget* order[] = {goal_,      find_,      cancel_,    objective_,  target_,   constraints_,
                              remove_,    boundTerm_, boundKind_, bound_,      addBound_, monster_,
                              killSkill_, addKill_,   table_,     applyButton_};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));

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
    for (int s = 0; s < int(kPlanSkills.size()); ++s)
        if (std::find(skills.begin(), skills.end(), s) == skills.end())
            skills.push_back(s);

    QStringList terms;
    for (FieldId f : planFigures())
        terms << latin1(fieldInfo(f).name);
    for (const char* kind : {"damage ", "kills "})
        for (int s : skills)
            terms << QString::fromLatin1(kind) + latin1(kPlanSkills[size_t(s)].name);
    QStringList skillNames;
    for (int s : skills)
        skillNames << latin1(kPlanSkills[size_t(s)].name);

    const bool writing = writing_;
    writing_ = true;
    for (QComboBox* box : {target_, boundTerm_, killSkill_}) {
        const QString was = box->currentText();
        const QStringList& items = box == killSkill_ ? skillNames : terms;
        bool same = box->count() == items.size();
        for (int i = 0; same && i < items.size(); ++i)
            same = box->itemText(i) == items[i];
        if (same)
            continue;
        box->clear();
        box->addItems(items);
        choose(box, was);
    }
    writing_ = writing;
}

QString PlannerPage::goalText() const { return goal_->text(); }

void PlannerPage::setGoalText(const QString& goal) { goal_->setText(goal); }

// The pickers follow the text whenever it reads as a goal.
void PlannerPage::goalEdited() {
    PlanGoal goal;
    try {
        goal = parseGoal(toLatin1(goal_->text()));
    } catch (const GoalError&) {
        return; // being typed: the pickers stay as they were
    }
    writing_ = true;
    objective_->setCurrentIndex(goal.objective == PlanGoal::Max   ? 0
                                : goal.objective == PlanGoal::Min ? 1
                                                                  : 2);
    target_->setEnabled(goal.objective != PlanGoal::MinLevel);
    if (goal.objective != PlanGoal::MinLevel)
        choose(target_, text(termText(goal.target)));
    const int row = constraints_->currentRow();
    constraints_->clear();
    for (const PlanConstraint& c : goal.constraints)
        constraints_->addItem(constraintLine(c));
    constraints_->setCurrentRow(std::min(row, constraints_->count() - 1));
    remove_->setEnabled(constraints_->currentRow() >= 0);
    writing_ = false;
}

// The objective chosen from the lists, the constraints kept: the text follows.
void PlannerPage::pickersChanged() {
    if (writing_)
        return;
    PlanGoal goal;
    try {
        goal = parseGoal(toLatin1(goal_->text()));
    } catch (const GoalError&) {
        goal = parseGoal(kFirstGoal); // the text was no goal: the objective starts one
    }
    const int objective = objective_->currentIndex();
    goal.objective = objective == 0 ? PlanGoal::Max : objective == 1 ? PlanGoal::Min : PlanGoal::MinLevel;
    target_->setEnabled(goal.objective != PlanGoal::MinLevel);
    if (goal.objective != PlanGoal::MinLevel)
        goal.target = parseGoal("max " + toLatin1(target_->currentText())).target;
    writeGoal(goal);
}

void PlannerPage::writeGoal(const PlanGoal& goal) { goal_->setText(text(vsc::goalText(goal))); }

void PlannerPage::addFigureConstraint() {
    const QString added = boundTerm_->currentText() + boundKind_->currentText() + bound_->text().trimmed();
    const QString goal = goal_->text().trimmed() + QStringLiteral(", ") + added;
    try {
        writeGoal(parseGoal(toLatin1(goal)));
    } catch (const GoalError& e) {
        setStatus(text(e.what()), true);
        return;
    }
    bound_->clear();
}

void PlannerPage::addKillConstraint() {
    const QString goal = goal_->text().trimmed() + QStringLiteral(", kill ") + monster_->currentText() +
                         QStringLiteral(" with ") + killSkill_->currentText();
    try {
        writeGoal(parseGoal(toLatin1(goal)));
    } catch (const GoalError& e) {
        setStatus(text(e.what()), true);
    }
}

void PlannerPage::removeConstraint() {
    const int row = constraints_->currentRow();
    try {
        PlanGoal goal = parseGoal(toLatin1(goal_->text()));
        if (row < 0 || row >= int(goal.constraints.size()))
            return;
        goal.constraints.erase(goal.constraints.begin() + row);
        writeGoal(goal);
    } catch (const GoalError& e) {
        setStatus(text(e.what()), true);
    }
}

void PlannerPage::find() {
    PlanGoal goal;
    try {
        goal = parseGoal(toLatin1(goal_->text()));
    } catch (const GoalError& e) {
        cancel();
        shown_.reset();
        showAnswer();
        setStatus(text(e.what()), true);
        emit outcomeShown();
        return;
    }
    const uint64_t job = ++requested_;
    worker_.clear(); // a search still waiting to start is not wanted any more
    setStatus(QStringLiteral("Searching..."), false);
    slow_->start();
    worker_.start([this, job, goal, sheet = calc_.snapshot(), version = sheetVersion_] {
        Outcome outcome{job, sheet, goal, {}, {}, {}, version};
        try {
            outcome.answer = planFor(sheet, goal);
            // With no answer: how far each constraint alone gets, so the player sees which one is out of
            // reach. (For the lowest level, that would be a search of every level again.)
            if (outcome.answer.status == PlanAnswer::NoneMeets && goal.objective != PlanGoal::MinLevel)
                for (const PlanConstraint& c : goal.constraints) {
                    if (requested_.load() != job)
                        return;
                    PlanGoal alone;
                    alone.objective = c.kind == PlanConstraint::AtMost ? PlanGoal::Min : PlanGoal::Max;
                    alone.target = c.term;
                    const PlanAnswer best = planFor(sheet, alone);
                    if (best.status != PlanAnswer::Found)
                        continue;
                    outcome.reach << QStringLiteral("%1: %2 %3 at best.")
                                         .arg(constraintLine(c), text(termText(c.term)))
                                         .arg(best.objective);
                }
        } catch (const std::exception& e) {
            outcome.error = QString::fromLatin1(e.what());
        }
        if (requested_.load() != job)
            return; // a newer search, or Cancel
        QMetaObject::invokeMethod(
            this, [this, outcome = std::move(outcome)]() mutable { showOutcome(std::move(outcome)); },
            Qt::QueuedConnection);
    });
}

void PlannerPage::cancel() {
    if (busy())
        setStatus(QStringLiteral("Cancelled."), false);
    finished_ = ++requested_;
    slow_->stop();
    progress_->hide();
    cancel_->hide();
}

bool PlannerPage::busy() const { return requested_.load() != finished_; }

void PlannerPage::showOutcome(Outcome outcome) {
    if (outcome.job != requested_.load())
        return; // a newer search is under way
    finished_ = outcome.job;
    slow_->stop();
    progress_->hide();
    cancel_->hide();
    answerCurrent_ = outcome.sheetVersion == sheetVersion_;
    shown_ = std::move(outcome);
    showAnswer();
    emit outcomeShown();
}

// The outcome on show, in words and figures.
void PlannerPage::showAnswer() {
    table_->setRowCount(0);
    table_->setVisible(false);
    newKills_->clear();
    newKills_->setVisible(false);
    applyButton_->setEnabled(false);
    if (!shown_)
        return;
    const Outcome& o = *shown_;
    if (!o.error.isEmpty()) {
        setStatus(o.error, true);
        return;
    }
    if (o.answer.status == PlanAnswer::TooManyPoints) {
        setStatus(latin1(kTooManyPoints), true);
        return;
    }
    if (o.answer.status != PlanAnswer::Found) {
        setStatus(latin1(kNoAllocation), true);
        if (!o.reach.isEmpty()) {
            newKills_->setText(QStringLiteral("Each constraint alone:\n") + o.reach.join(u'\n'));
            newKills_->show();
        }
        return;
    }

    const PlanCandidate& c = o.answer.candidate;
    const bool minLevel = o.goal.objective == PlanGoal::MinLevel;
    const PlanFigures now = planFiguresOf(o.sheet);
    const PlanFigures& planned = o.answer.figures;

    QStringList summary;
    if (minLevel)
        summary << QStringLiteral("Level %1").arg(c.level);
    const std::array<FieldId, 4> allocs{FieldId::AllocStr, FieldId::AllocSpr, FieldId::AllocDex,
                                        FieldId::AllocPow};
    const std::array<const char*, 4> short_{"Str", "Spr", "Dex", "Pow"};
    for (size_t a = 0; a < allocs.size(); ++a)
        summary << QStringLiteral("%1 %2").arg(QLatin1String(short_[a])).arg(c.alloc[a]);
    for (size_t r = 0; r < c.rings.size(); ++r)
        if (c.rings[r] != 0)
            summary << QStringLiteral("Ring %1 %2")
                           .arg(r + 1)
                           .arg(QLatin1String(kRingChoiceNames[size_t(c.rings[r])]));
    const int32_t left = planned[FigBonusPointsLeft];
    QString status = QStringLiteral("Best for %1: %2; %3 bonus point%4 left.")
                         .arg(text(vsc::goalText(o.goal)), summary.join(QStringLiteral(", ")))
                         .arg(left)
                         .arg(left == 1 ? QString() : QStringLiteral("s"));
    if (!answerCurrent_)
        status += QStringLiteral(" The sheet has changed since: Find again to plan for it.");
    setStatus(status, false);

    const auto row = [this](const QString& what, const QString& before, const QString& after,
                            std::optional<int64_t> change) {
        const int r = table_->rowCount();
        table_->insertRow(r);
        table_->setItem(r, 0, new QTableWidgetItem(what));
        for (int col : {1, 2}) {
            auto* item = new QTableWidgetItem(col == 1 ? before : after);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(r, col, item);
        }
        auto* diff = new QTableWidgetItem(change ? signedText(*change) : QString());
        diff->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (change && *change != 0)
            diff->setForeground(*change > 0 ? kGain : kLoss);
        table_->setItem(r, 3, diff);
    };
    if (minLevel) {
        const int32_t level = readNumber(o.sheet.fields[index(FieldId::Level)]);
        row(QStringLiteral("Level"), QString::number(level), QString::number(c.level),
            int64_t(c.level) - level);
    }
    for (size_t a = 0; a < allocs.size(); ++a) {
        const std::string& was = o.sheet.fields[index(allocs[a])];
        row(latin1(fieldInfo(allocs[a]).name), text(was), QString::number(c.alloc[a]),
            int64_t(c.alloc[a]) - readNumber(was));
    }
    for (size_t r = 0; r < c.rings.size(); ++r)
        if (c.rings[r] != 0)
            row(QStringLiteral("Ring %1").arg(r + 1),
                QLatin1String(kRingChoiceNames[size_t(std::clamp(o.sheet.ringStats[r], 0, 4))]),
                QLatin1String(kRingChoiceNames[size_t(c.rings[r])]), std::nullopt);
    for (size_t i = 0; i < kComparedFields.size(); ++i)
        row(latin1(fieldInfo(kComparedFields[i]).name), QString::number(now[i]), QString::number(planned[i]),
            int64_t(planned[i]) - now[i]);

    // Kills: of the skills the goal names, or else of the one the chart has checked.
    std::vector<int> skills = skillsNamed(o.goal);
    if (skills.empty()) {
        const size_t checked = size_t(std::clamp(o.sheet.chart.checked - 13, 0, 3));
        if (const int s = planSkillIndex(o.sheet.chart.captions[checked]); s >= 0)
            skills.push_back(s);
    }
    QStringList newly;
    for (int s : skills) {
        const PlanTerm kills{PlanTerm::Kills, FieldId::BonusPointsLeft, s};
        const PlanTerm damage{PlanTerm::Damage, FieldId::BonusPointsLeft, s};
        const int64_t before = termValue(kills, now), after = termValue(kills, planned);
        const QString name = latin1(kPlanSkills[size_t(s)].name);
        row(QStringLiteral("kills ") + name, QString::number(before), QString::number(after), after - before);
        const int64_t hitBefore = termValue(damage, now), hitAfter = termValue(damage, planned);
        QStringList monsters;
        for (const Monster& m : kMonsters)
            if (hitAfter >= m.hitPoints && hitBefore < m.hitPoints)
                monsters << latin1(m.name);
        newly << (monsters.isEmpty() ? QStringLiteral("%1 one-hits no monster it did not before.").arg(name)
                                     : QStringLiteral("Newly one-hit with %1: %2.")
                                           .arg(name, monsters.join(QStringLiteral(", "))));
    }
    table_->show();
    fitTable();
    if (!newly.isEmpty()) {
        newKills_->setText(newly.join(u'\n'));
        newKills_->show();
    }
    applyButton_->setEnabled(answerCurrent_);
}

void PlannerPage::setStatus(const QString& words, bool problem) {
    status_->setText(words);
    // A problem reads in the colour the sheet marks a shortfall with.
    QPalette palette = status_->palette();
    palette.setColor(QPalette::WindowText, problem ? kLoss : this->palette().color(QPalette::WindowText));
    status_->setPalette(palette);
}

QString PlannerPage::statusText() const { return status_->text(); }

void PlannerPage::applyAnswer() {
    if (!shown_ || shown_->answer.status != PlanAnswer::Found || !answerCurrent_ || !apply_)
        return;
    const PlanCandidate candidate = shown_->answer.candidate;
    const bool minLevel = shown_->goal.objective == PlanGoal::MinLevel;
    applying_ = true;
    apply_(candidate, minLevel);
    applying_ = false;
    answerCurrent_ = false;
    applyButton_->setEnabled(false);
    setStatus(status_->text() + QStringLiteral(" Applied."), false);
}

void PlannerPage::sheetChanged() {
    ++sheetVersion_;
    if (isVisible())
        fillTargetLists(); // another character has other skills
    if (!answerCurrent_)
        return;
    answerCurrent_ = false;
    applyButton_->setEnabled(false);
    if (!applying_)
        setStatus(status_->text() +
                      QStringLiteral(" The sheet has changed since: Find again to plan for it."),
                  false);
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

// The table's rows and columns take the room their texts need at the font on show.
void PlannerPage::fitTable() {
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    table_->updateGeometry();
}

} // namespace ui

// The page is built the first time it is entered; until then TabSheet4 stands empty.
void TForm1::wirePlannerPage() {
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
        if (PageControl1->widget(page) != TabSheet4 || plannerPage_)
            return;
        ui::guarded([this] { plannerPage(); });
    });
}

ui::PlannerPage* TForm1::plannerPage() {
    if (plannerPage_)
        return plannerPage_;
    plannerPage_ = new ui::PlannerPage(
        calc(),
        [this](const PlanCandidate& candidate, bool typeLevel) {
            ++changesSent_;
            session_.step([this, &candidate, typeLevel] { applyCandidate(calc(), candidate, typeLevel); });
        },
        TabSheet4);
    auto* layout = new QVBoxLayout(TabSheet4);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(plannerPage_);
    plannerPage_->show();
    applyZoom();
    return plannerPage_;
}

void TForm1::offerPlansOnChart() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupPlan"));
    QAction* plan = menu->addAction(QString());
    plan->setObjectName(QStringLiteral("PlanOneHit1"));
    for (size_t i = 0; i < bars_.size(); ++i) {
        QProgressBar* bar = bars_[i];
        bar->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(bar, &QWidget::customContextMenuRequested, this, [menu, plan, bar, i](const QPoint& at) {
            plan->setText(QStringLiteral("Plan to one-hit %1").arg(ui::latin1(kMonsters[i].name)));
            plan->setData(int(i));
            menu->popup(bar->mapToGlobal(at));
        });
    }
    connect(plan, &QAction::triggered, this,
            [this, plan] { ui::guarded([this, plan] { planOneHit(size_t(plan->data().toInt())); }); });
}

void TForm1::planOneHit(size_t monster) {
    const HitChartState& chart = calc().chart();
    const std::string& skill = chart.captions[size_t(std::clamp(chart.checked - kFirstSkillButton, 0, 3))];
    PageControl1->setCurrentWidget(TabSheet4);
    ui::PlannerPage* page = plannerPage();
    page->setGoalText(QStringLiteral("max BonusPointsLeft, kill %1 with %2")
                          .arg(ui::latin1(kMonsters[monster].name), ui::latin1(skill)));
    page->find();
}

} // namespace vsc
