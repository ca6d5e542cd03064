// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progression_page.h"

#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/comparison.h"
#include "storage/character_file.h"
#include "storage/progression_csv.h"
#include "storage/route_csv.h"
#include "ui/error_display.h"
#include "ui/gear_timeline.h"
#include "ui/latin1.h"
#include "ui/plot_interface.h"
#include "ui/route_text.h"

namespace vsc::ui {

namespace {

// A file that could not be written: in the words File > Save uses.
constexpr std::string_view kWriteError = "Error writing to file";
constexpr std::string_view kFileErrorCaption = "File Error";

// Drawn large and shown at 10 x 10 px at 100%: the zoom scales the icon's size, and a larger
// picture scales down cleanly where a small one would not grow at all.
QIcon swatch(const QColor& colour) {
    QPixmap square(40, 40);
    square.fill(colour);
    return QIcon(square);
}

} // namespace

// The page keeps references to the calculator and the comparison, so both must outlive it. Widgets
// and the timer are made first and connected afterwards, because the handlers use them without
// checking for null.
ProgressionPage::ProgressionPage(const StatCalc& calc, const Comparison& comparison, FileChooser chooser,
                                 QWidget* parent)
    : QWidget(parent), calc_(calc), comparison_(comparison), chooser_(std::move(chooser)), job_(this) {
    setObjectName(QStringLiteral("ProgressionPage"));

    auto* controls = new QHBoxLayout;
    controls->setSpacing(8);
    // Box i belongs to kPlottedFields[i]; seriesBox() and the toggled handlers rely on that shared
    // index. The array behind it holds six boxes, so a seventh plotted field needs a larger one.
    for (size_t i = 0; i < kPlottedFields.size(); ++i) {
        const FieldInfo& field = fieldInfo(kPlottedFields[i]);
        auto* box = new QCheckBox(latin1(field.label), this);
        box->setObjectName(QStringLiteral("Show%1").arg(latin1(field.name)));
        box->setIcon(swatch(plotColour(field.id)));
        box->setIconSize(QSize(10, 10));
        // Checked before the toggled signal is connected, so the plot hears nothing of it. The two
        // agree because the plot's lines start out visible.
        box->setChecked(true);
        controls->addWidget(box);
        seriesBoxes_[i] = box;
    }
    controls->addStretch(1);
    logarithmic_ = new QCheckBox(QStringLiteral("Logarithmic scale"), this);
    logarithmic_->setObjectName(QStringLiteral("LogarithmicScale"));
    controls->addWidget(logarithmic_);
    export_ = new QPushButton(QStringLiteral("Export CSV..."), this);
    export_->setObjectName(QStringLiteral("ExportCsv"));
    controls->addWidget(export_);

    auto* routeControls = new QHBoxLayout;
    routeControls->setSpacing(8);
    route_ = new QCheckBox(QStringLiteral("Route from the reference"), this);
    route_->setObjectName(QStringLiteral("RouteFromReference"));
    routeControls->addWidget(route_);
    objectivesLabel_ = new QLabel(QStringLiteral("Objectives:"), this);
    objectivesLabel_->setObjectName(QStringLiteral("RouteObjectivesLabel"));
    routeControls->addWidget(objectivesLabel_);
    objectives_ = new QLineEdit(QStringLiteral("max HP"), this);
    objectives_->setObjectName(QStringLiteral("RouteObjectives"));
    objectives_->setAccessibleName(QStringLiteral("Route objectives"));
    objectives_->setPlaceholderText(QStringLiteral("max kills GW then max HP"));
    objectives_->setMinimumWidth(160);
    objectivesLabel_->setBuddy(objectives_);
    routeControls->addWidget(objectives_, 2);
    routeMessage_ = new QLabel(this);
    routeMessage_->setObjectName(QStringLiteral("RouteMessage"));
    // Plain text, so that a "<" in a message is shown as it stands and not read as markup.
    routeMessage_->setTextFormat(Qt::PlainText);
    // A parser's message can be long: it takes the page's width, on as many lines as it needs, and
    // only while there is one (an empty label's remembered size would outlast a zoom).
    routeMessage_->setWordWrap(true);
    routeMessage_->hide();
    routeControls->addStretch(1);

    steps_ = new QTableView(this);
    steps_->setObjectName(QStringLiteral("RouteSteps"));
    steps_->setAccessibleName(QStringLiteral("Route steps"));
    stepRows_ = new QStandardItemModel(this);
    steps_->setModel(stepRows_);
    // The empty call puts the two column headings in place before there is any route.
    setSteps({});
    steps_->verticalHeader()->hide();
    steps_->horizontalHeader()->setStretchLastSection(true);
    steps_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    steps_->setSelectionBehavior(QAbstractItemView::SelectRows);
    steps_->setTabKeyNavigation(false); // Tab leaves the table: the arrows go through its rows
    steps_->setWordWrap(false);

    plot_ = makeProgressionPlot(this);
    figures_ = new QLabel(levelText(0), this);
    figures_->setObjectName(QStringLiteral("LevelFigures"));
    figures_->setTextFormat(Qt::PlainText);
    timeline_ = new GearTimeline(calc_.pictures(), this);
    // The first inset is set by hand, since the signal connected next only tells of later changes.
    plot_->setLeftInset(timeline_->labelColumnWidth());
    // The rows' names take more room at a larger font (the zoom): the plot's levels move right.
    connect(timeline_, &GearTimeline::labelColumnChanged, this,
            [this] { plot_->setLeftInset(timeline_->labelColumnWidth()); });

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 2);
    page->setSpacing(2);
    page->addLayout(controls);
    page->addLayout(routeControls);
    page->addWidget(routeMessage_);
    auto* plotAndSteps = new QHBoxLayout;
    plotAndSteps->setSpacing(4);
    plotAndSteps->addWidget(plot_->widget(), 1);
    plotAndSteps->addWidget(steps_);
    page->addLayout(plotAndSteps, 1);
    page->addWidget(figures_);
    page->addWidget(timeline_);

    // A single shot at interval 0 fires once control is back in the event loop, so the handlers of
    // the current event have all made their changes by the time recompute() reads the sheet.
    pending_ = new QTimer(this);
    pending_->setSingleShot(true);
    pending_->setInterval(0);
    connect(pending_, &QTimer::timeout, this, [this] { recompute(); });

    // Each handler copies i, as the loop variable is gone by the time a box is clicked.
    for (size_t i = 0; i < kPlottedFields.size(); ++i)
        connect(seriesBoxes_[i], &QCheckBox::toggled, this,
                [this, i](bool on) { plot_->setSeriesShown(kPlottedFields[i], on); });
    connect(route_, &QCheckBox::toggled, this, [this](bool on) { routeToggled(on); });
    // textEdited comes from the user's typing only. Code that calls setText() on this field has to
    // call sheetChanged() itself if the route is to follow.
    connect(objectives_, &QLineEdit::textEdited, this, [this] { sheetChanged(); });
    // The route box starts unchecked, so no signal would set this first state: the objectives
    // disabled and the table hidden. The call ends in sheetChanged(), which needs the timer made
    // above.
    routeToggled(false);
    connect(logarithmic_, &QCheckBox::toggled, this, [this](bool on) { plot_->setLogarithmic(on); });
    connect(export_, &QPushButton::clicked, this, [this] { guarded([this] { exportCsv(); }); });
    // The hovered level is remembered as well as shown, so that showResult() can write the label
    // again from new figures while the pointer stays still. Level 0 means that no level is
    // hovered.
    plot_->levelHovered = [this](int level) {
        hoverLevel_ = level;
        figures_->setText(levelText(level));
        timeline_->setHoverLevel(level);
    };
    plot_->levelClicked = [this](int level) { emit levelChosen(level); };
    plot_->plotSpanChanged = [this] { lineUpTimeline(); };
}

ProgressionPage::~ProgressionPage() = default;

// Null for a field that the plot does not draw.
QCheckBox* ProgressionPage::seriesBox(FieldId field) const {
    for (size_t i = 0; i < kPlottedFields.size(); ++i)
        if (kPlottedFields[i] == field)
            return seriesBoxes_[i];
    return nullptr;
}

// The message and the steps of the former mode go at once, while the plot and the timeline keep
// their levels until the new result arrives through showResult().
void ProgressionPage::routeToggled(bool on) {
    objectivesLabel_->setEnabled(on);
    objectives_->setEnabled(on);
    steps_->setVisible(on);
    showRouteMessage({});
    setSteps({});
    sheetChanged();
}

// The rows are made anew for each route: a reset tells a screen reader that every cell it knew is
// gone.
void ProgressionPage::setSteps(const std::vector<RouteStep>& steps) {
    // clear() drops the headings along with the rows, so they are set again each time.
    stepRows_->clear();
    stepRows_->setHorizontalHeaderLabels({QStringLiteral("Levels"), QStringLiteral("Points placed")});
    for (const RouteStep& step : steps) {
        QList<QStandardItem*> row{new QStandardItem(stepLevels(step)), new QStandardItem(stepGains(step))};
        for (QStandardItem* cell : row)
            cell->setEditable(false);
        // The model takes ownership of the cells here. Their order in the row has to match the
        // headings: levels first, then points.
        stepRows_->appendRow(row);
    }
}

void ProgressionPage::showRouteMessage(const QString& message) {
    routeMessage_->setText(message);
    routeMessage_->setVisible(!message.isEmpty());
}

// A timer already running is left alone. Ten changes within one event give one timeout, and a
// steady stream of changes cannot keep putting it off.
void ProgressionPage::sheetChanged() {
    if (!pending_->isActive())
        pending_->start();
}

// The timer counts too, as between a change and its timeout no job has been started yet. A hidden
// page with a stale result is not busy: nothing runs until it is shown.
bool ProgressionPage::busy() const { return pending_->isActive() || job_.busy(); }

void ProgressionPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // stale_ starts out true, so the first showing computes a progression even if the sheet never
    // changed.
    if (stale_)
        sheetChanged();
    lineUpTimeline();
}

void ProgressionPage::recompute() {
    const int level = calc_.number(FieldId::Level);
    plot_->setSheetLevel(level);
    timeline_->setSheetLevel(level);
    // The sheet's level is passed on even while hidden, as it needs no progression. The costly
    // part waits: showEvent() finds the flag and asks again.
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    stale_ = false;
    if (route_->isChecked()) {
        startRoute();
        return;
    }
    // The work function captures a snapshot and not the page, so the worker thread touches neither
    // widgets nor the live calculator. Only the second function, which shows the result, uses the
    // page.
    job_.start(
        [sheet = calc_.snapshot()](const NewestJob::Wanted& wanted) -> std::optional<Result> {
            Result result;
            result.sheet = sheet;
            try {
                result.levels.reserve(kLastLevel - kFirstLevel + 1);
                for (int level = kFirstLevel; level <= kLastLevel; ++level) {
                    // Asked before each level, so an outdated job stops after at most one more
                    // level of the 600.
                    if (!wanted())
                        return std::nullopt; // the sheet has changed again: a newer job follows
                    result.levels.push_back(levelOf(sheet, level));
                }
            } catch (const std::exception& e) {
                // A progression broken off half way is not shown: the levels go, and the error's
                // text takes the place of the figures under the plot.
                result.levels.clear();
                result.error = QString::fromLatin1(e.what());
            }
            return result;
        },
        [this](Result result) { showResult(std::move(result)); });
}

// The route of the sheet as it stands, from the reference pinned now, by the objectives typed.
void ProgressionPage::startRoute() {
    // The objectives are parsed here, before any job. Text that cannot be read gives a result
    // without levels, which empties the plot and shows the parser's message.
    RouteObjectives read = readRouteObjectives(objectives_->text());
    if (!read.error.isEmpty()) {
        job_.forget(); // what an older text would show is no longer wanted
        Result result;
        result.sheet = calc_.snapshot();
        result.route = true;
        result.routeMessage = std::move(read.error);
        showResult(std::move(result));
        return;
    }
    job_.start(
        [sheet = calc_.snapshot(), reference = comparison_.reference(),
         objectives = std::move(read.objectives)](const NewestJob::Wanted& wanted) -> std::optional<Result> {
            Result result;
            result.sheet = sheet;
            result.route = true;
            try {
                Route route = routeFor(sheet, reference, objectives, wanted);
                // Asked before the status is looked at, since a route stopped part way says
                // nothing about whether one exists.
                if (!wanted())
                    return std::nullopt; // stopped part way: a newer job follows
                if (route.status != Route::Found) {
                    result.routeMessage = latin1(routeError(route.status));
                    return result;
                }
                // The steps and the rows are taken from the route before its levels are moved away
                // below. Both vectors keep the same order, so one index finds a level in either,
                // as levelText() expects.
                result.steps = routeSteps(route);
                result.levels.reserve(route.levels.size());
                for (const RouteLevel& l : route.levels)
                    result.levels.push_back(l.row);
                result.routeLevels = std::move(route.levels);
            } catch (const std::exception& e) {
                result.levels.clear();
                result.routeLevels.clear();
                result.error = QString::fromLatin1(e.what());
            }
            return result;
        },
        [this](Result result) { showResult(std::move(result)); });
}

void ProgressionPage::showResult(Result result) {
    // The members are replaced first, because levelText() and gearRuns() below read them.
    levels_ = std::move(result.levels);
    routeLevels_ = std::move(result.routeLevels);
    error_ = std::move(result.error);
    plot_->setLevels(levels_);
    // A route covers its own levels only: one from 120 to 300 gives the timeline 120 and 300.
    // Without levels, or for the plain progression, it spans 1 to 600.
    const int first = result.route && !levels_.empty() ? levels_.front().level : kFirstLevel;
    const int last = result.route && !levels_.empty() ? levels_.back().level : kLastLevel;
    timeline_->setRuns(gearRuns(levels_), first, last, std::move(result.sheet));
    lineUpTimeline();
    figures_->setText(error_.isEmpty() ? levelText(hoverLevel_) : error_);
    showRouteMessage(result.routeMessage);
    setSteps(result.steps);
    // Sent last, so that a listener finds the plot, timeline, label and table already up to date.
    emit progressionShown();
}

// The timeline's levels stand under the plot's.
void ProgressionPage::lineUpTimeline() {
    const auto [left, right] = plot_->plotSpan();
    // The plot's span is counted from its own area, the timeline's from its own left edge; the
    // page's coordinates join the two. With the area at x 10 and the timeline at 4, the offset is
    // 6, and a span of 60 to 800 becomes 66 to 806.
    const int offset =
        plot_->area()->mapTo(this, QPoint(0, 0)).x() - timeline_->mapTo(this, QPoint(0, 0)).x();
    timeline_->setSpan(left + offset, right + offset);
}

QString ProgressionPage::levelText(int level) const {
    if (levels_.empty() || level < levels_.front().level || level > levels_.back().level)
        return QStringLiteral("Shaded: bonus points run short.  Red ticks: not settled.  Dashed line: the "
                              "sheet's level.  Click a level to choose it.");
    // Levels follow one another without gaps, so the distance from the first is the index: in a
    // route starting at 120, level 125 is entry 5. The check above keeps the index in range and
    // also catches level 0.
    const LevelFigures& l = levels_[static_cast<size_t>(level - levels_.front().level)];
    QStringList parts;
    for (FieldId field : kPlottedFields)
        parts
            << QStringLiteral("%1 %2").arg(latin1(fieldInfo(field).label)).arg(l.figures[figureIndex(field)]);
    // The bonus points left have no check box; on the plot they appear only as shading where they
    // fall below 0, so the label gives their number.
    parts << QStringLiteral("%1 %2")
                 .arg(latin1(fieldInfo(FieldId::BonusPointsLeft).label))
                 .arg(l.figures[figureIndex(FieldId::BonusPointsLeft)]);
    QString text = QStringLiteral("Level %1:  %2").arg(level).arg(parts.join(QStringLiteral(", ")));
    if (!routeLevels_.empty()) {
        const std::array<int32_t, 4>& a =
            routeLevels_[static_cast<size_t>(level - levels_.front().level)].alloc;
        text += QStringLiteral(";  placed: Strength %1, Spirit %2, Dex %3, Power %4")
                    .arg(a[0])
                    .arg(a[1])
                    .arg(a[2])
                    .arg(a[3]);
    }
    if (!l.settled)
        text += QStringLiteral("  (not settled)");
    return text;
}

QFileDialog& ProgressionPage::exportDialog() {
    // Built once and kept as the page's child, so a later export meets the same dialog as it was
    // left.
    if (!exportDialog_) {
        exportDialog_ = new QFileDialog(this);
        exportDialog_->setObjectName(QStringLiteral("ExportDialog"));
        exportDialog_->setAcceptMode(QFileDialog::AcceptSave); // asks before replacing a file
        exportDialog_->setFileMode(QFileDialog::AnyFile);
        exportDialog_->setNameFilters({QStringLiteral("CSV files (*.csv)"), QStringLiteral("All files (*)")});
        // A name typed without an ending gets this one: "route" is saved as "route.csv".
        exportDialog_->setDefaultSuffix(QStringLiteral("csv"));
        exportDialog_->setDirectory(QStringLiteral("."));
        exportDialog_->selectFile(QStringLiteral("progression.csv"));
    }
    return *exportDialog_;
}

// The whole text is made before a file is asked for, so a route that cannot be found never opens
// the dialog. It is computed here and not by the job, so the caller waits for it.
void ProgressionPage::exportCsv() {
    // The sheet as it stands, whatever is on show: a rare action, and a few milliseconds (a route
    // over hundreds of levels takes a few hundred).
    std::string csv;
    if (route_->isChecked()) {
        const RouteObjectives read = readRouteObjectives(objectives_->text());
        QString message = read.error;
        if (message.isEmpty()) {
            // No stop check is passed: this route runs to its end.
            const Route route = routeFor(calc_.state(), comparison_.reference(), read.objectives);
            if (route.status == Route::Found)
                csv = routeCsv(route, read.objectives);
            else
                message = latin1(routeError(route.status));
        }
        if (!message.isEmpty()) { // nothing to write: the page says why
            showRouteMessage(message);
            return;
        }
    } else {
        csv = progressionCsv(progression(calc_, kFirstLevel, kLastLevel));
    }
    // A chooser given to the constructor decides how the dialog is run; without one it opens
    // modally. Either way an empty path means cancelled, and nothing is written or reported.
    QString path;
    if (chooser_)
        path = chooser_(exportDialog());
    else if (exportDialog().exec() == QDialog::Accepted && !exportDialog().selectedFiles().isEmpty())
        path = exportDialog().selectedFiles().constFirst();
    if (path.isEmpty())
        return;
    // The path is converted to the platform's encoding for file names, since the writer takes a
    // plain byte string.
    if (!writeFileAtomically(QFile::encodeName(path).toStdString(), csv))
        showFileError(latin1(kFileErrorCaption), latin1(kWriteError));
}

} // namespace vsc::ui
