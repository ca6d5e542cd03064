// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progression_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "storage/character_file.h"
#include "storage/progression_csv.h"
#include "ui/error_display.h"
#include "ui/gear_timeline.h"
#include "ui/latin1.h"
#include "ui/main_window.h"
#include "ui/plot_interface.h"

namespace vsc {

namespace ui {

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

ProgressionPage::ProgressionPage(const StatCalc& calc, FileChooser chooser, QWidget* parent)
    : QWidget(parent), calc_(calc), chooser_(std::move(chooser)) {
    setObjectName(QStringLiteral("ProgressionPage"));
    worker_.setMaxThreadCount(1);

    auto* controls = new QHBoxLayout;
    controls->setSpacing(8);
    for (size_t i = 0; i < kPlottedFields.size(); ++i) {
        const FieldInfo& field = fieldInfo(kPlottedFields[i]);
        auto* box = new QCheckBox(latin1(field.label), this);
        box->setObjectName(QStringLiteral("Show%1").arg(latin1(field.name)));
        box->setIcon(swatch(plotColour(field.id)));
        box->setIconSize(QSize(10, 10));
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

    plot_ = makeProgressionPlot(this);
    figures_ = new QLabel(levelText(0), this);
    figures_->setObjectName(QStringLiteral("LevelFigures"));
    figures_->setTextFormat(Qt::PlainText);
    timeline_ = new GearTimeline(calc_.pictures(), this);
    plot_->setLeftInset(timeline_->labelColumnWidth());
    // The rows' names take more room at a larger font (the zoom): the plot's levels move right.
    connect(timeline_, &GearTimeline::labelColumnChanged, this,
            [this] { plot_->setLeftInset(timeline_->labelColumnWidth()); });

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 2);
    page->setSpacing(2);
    page->addLayout(controls);
    page->addWidget(plot_->widget(), 1);
    page->addWidget(figures_);
    page->addWidget(timeline_);

    pending_ = new QTimer(this);
    pending_->setSingleShot(true);
    pending_->setInterval(0);
    connect(pending_, &QTimer::timeout, this, [this] { recompute(); });

    for (size_t i = 0; i < kPlottedFields.size(); ++i)
        connect(seriesBoxes_[i], &QCheckBox::toggled, this,
                [this, i](bool on) { plot_->setSeriesShown(kPlottedFields[i], on); });
    connect(logarithmic_, &QCheckBox::toggled, this, [this](bool on) { plot_->setLogarithmic(on); });
    connect(export_, &QPushButton::clicked, this, [this] { guarded([this] { exportCsv(); }); });
    plot_->levelHovered = [this](int level) {
        hoverLevel_ = level;
        figures_->setText(levelText(level));
        timeline_->setHoverLevel(level);
    };
    plot_->levelClicked = [this](int level) { emit levelChosen(level); };
    plot_->plotSpanChanged = [this] { lineUpTimeline(); };
}

ProgressionPage::~ProgressionPage() {
    ++requested_; // a job under way stops at its next level
    worker_.clear();
    worker_.waitForDone();
}

QCheckBox* ProgressionPage::seriesBox(FieldId field) const {
    for (size_t i = 0; i < kPlottedFields.size(); ++i)
        if (kPlottedFields[i] == field)
            return seriesBoxes_[i];
    return nullptr;
}

void ProgressionPage::sheetChanged() {
    if (!pending_->isActive())
        pending_->start();
}

bool ProgressionPage::busy() const { return pending_->isActive() || requested_.load() != shown_; }

void ProgressionPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (stale_)
        sheetChanged();
    lineUpTimeline();
}

void ProgressionPage::recompute() {
    const int level = calc_.number(FieldId::Level);
    plot_->setSheetLevel(level);
    timeline_->setSheetLevel(level);
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    stale_ = false;
    const uint64_t job = ++requested_;
    worker_.start([this, job, sheet = calc_.snapshot()] {
        Result result{job, sheet, {}, {}};
        try {
            result.levels.reserve(kLastLevel - kFirstLevel + 1);
            for (int level = kFirstLevel; level <= kLastLevel; ++level) {
                if (requested_.load() != job)
                    return; // the sheet has changed again: a newer job follows
                result.levels.push_back(levelOf(sheet, level));
            }
        } catch (const std::exception& e) {
            result.levels.clear();
            result.error = QString::fromLatin1(e.what());
        }
        QMetaObject::invokeMethod(
            this, [this, result = std::move(result)]() mutable { showResult(std::move(result)); },
            Qt::QueuedConnection);
    });
}

void ProgressionPage::showResult(Result result) {
    if (result.job != requested_.load())
        return; // a newer job is under way
    shown_ = result.job;
    levels_ = std::move(result.levels);
    error_ = std::move(result.error);
    plot_->setLevels(levels_);
    timeline_->setRuns(gearRuns(levels_), kFirstLevel, kLastLevel, std::move(result.sheet));
    lineUpTimeline();
    figures_->setText(error_.isEmpty() ? levelText(hoverLevel_) : error_);
    emit progressionShown();
}

// The timeline's levels stand under the plot's.
void ProgressionPage::lineUpTimeline() {
    const auto [left, right] = plot_->plotSpan();
    const int offset =
        plot_->area()->mapTo(this, QPoint(0, 0)).x() - timeline_->mapTo(this, QPoint(0, 0)).x();
    timeline_->setSpan(left + offset, right + offset);
}

QString ProgressionPage::levelText(int level) const {
    if (levels_.empty() || level < levels_.front().level || level > levels_.back().level)
        return QStringLiteral("Shaded: bonus points run short.  Red ticks: not settled.  Dashed line: the "
                              "sheet's level.  Click a level to choose it.");
    const LevelFigures& l = levels_[static_cast<size_t>(level - levels_.front().level)];
    QStringList parts;
    for (FieldId field : kPlottedFields)
        parts
            << QStringLiteral("%1 %2").arg(latin1(fieldInfo(field).label)).arg(l.figures[figureIndex(field)]);
    parts << QStringLiteral("%1 %2")
                 .arg(latin1(fieldInfo(FieldId::BonusPointsLeft).label))
                 .arg(l.figures[figureIndex(FieldId::BonusPointsLeft)]);
    QString text = QStringLiteral("Level %1:  %2").arg(level).arg(parts.join(QStringLiteral(", ")));
    if (!l.settled)
        text += QStringLiteral("  (not settled)");
    return text;
}

QFileDialog& ProgressionPage::exportDialog() {
    if (!exportDialog_) {
        exportDialog_ = new QFileDialog(this);
        exportDialog_->setObjectName(QStringLiteral("ExportDialog"));
        exportDialog_->setAcceptMode(QFileDialog::AcceptSave); // asks before replacing a file
        exportDialog_->setFileMode(QFileDialog::AnyFile);
        exportDialog_->setNameFilters({QStringLiteral("CSV files (*.csv)"), QStringLiteral("All files (*)")});
        exportDialog_->setDefaultSuffix(QStringLiteral("csv"));
        exportDialog_->setDirectory(QStringLiteral("."));
        exportDialog_->selectFile(QStringLiteral("progression.csv"));
    }
    return *exportDialog_;
}

void ProgressionPage::exportCsv() {
    QString path;
    if (chooser_)
        path = chooser_(exportDialog());
    else if (exportDialog().exec() == QDialog::Accepted && !exportDialog().selectedFiles().isEmpty())
        path = exportDialog().selectedFiles().constFirst();
    if (path.isEmpty())
        return;
    // The sheet as it stands, whatever is on show: a rare action, and a few milliseconds.
    const std::string csv = progressionCsv(progression(calc_, kFirstLevel, kLastLevel));
    if (!writeFileAtomically(QFile::encodeName(path).toStdString(), csv))
        showFileError(latin1(kFileErrorCaption), latin1(kWriteError));
}

} // namespace ui

// The page is built the first time it is entered; until then TabSheet3 stands empty.
void TForm1::wireProgressionPage() {
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
        if (PageControl1->widget(page) != TabSheet3 || progressionPage_)
            return;
        ui::guarded([this] {
            progressionPage_ = new ui::ProgressionPage(
                calc(), [this](QFileDialog& dialog) { return chooseFile(dialog); }, TabSheet3);
            auto* layout = new QVBoxLayout(TabSheet3);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(progressionPage_);
            connect(progressionPage_, &ui::ProgressionPage::levelChosen, this, [this](int level) {
                ++changesSent_;
                session_.step([this, level] { calc().typeText(FieldId::Level, std::to_string(level)); });
            });
            progressionPage_->show();
            applyZoom();
            // The focus was on the page left and went with it: the keyboard goes on in this page.
            if (isActiveWindow() &&
                (!QApplication::focusWidget() || !QApplication::focusWidget()->isVisible()))
                for (QWidget* w = progressionPage_->nextInFocusChain(); w != progressionPage_;
                     w = w->nextInFocusChain())
                    if (progressionPage_->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) &&
                        w->isVisibleTo(this) && w->isEnabled()) {
                        w->setFocus(Qt::TabFocusReason);
                        break;
                    }
        });
    });
}

} // namespace vsc
